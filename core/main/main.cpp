// The game's entry: command line, engine, scenes, run.
#include <cstdlib>  // defines __GLIBC__ on glibc
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "core/App.h"
#include "core/main/GameStartup.h"

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Pictures are decoded into blocks of a few MB. glibc serves blocks of
    // that size from its heap once one has been freed (its mmap threshold
    // follows the largest freed block) and seldom gives that heap back, so
    // a picture let go kept its memory. Blocks of 1 MB and up are mapped on
    // their own and returned to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    core::App app("bingo");
    game::AddCommandLineOptions(app);
    if (auto code = app.parse(argc, argv)) return *code;
    if (!app.init()) return app.alreadyRunning() ? 0 : 1;
    game::InstallStartup(app);
    return app.run();
}
