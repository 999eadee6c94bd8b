// The game's entry: command line, engine, scenes, run.
#include "core/App.h"
#include "core/main/GameStartup.h"

int main(int argc, char** argv) {
    core::App app("bingo");
    game::AddCommandLineOptions(app);
    if (auto code = app.parse(argc, argv)) return *code;
    if (!app.init()) return app.alreadyRunning() ? 0 : 1;
    game::InstallStartup(app);
    return app.run();
}
