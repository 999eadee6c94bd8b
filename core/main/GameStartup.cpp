// Start-up wiring of the game: the game's flags, the engine hooks the game
// variables use, the scene registry and the first scene.
#include "core/main/GameStartup.h"

#include <optional>

#include "core/App.h"
#include "core/ScriptRunner.h"
#include "core/Time.h"
#include "core/main/ProcessObjects.h"
#include "core/main/WindowHabits.h"
#include "core/ui/Text.h"
#include "localization/LocalizationDatabase.h"
#include "localization/Localization_Fonts.h"
#include "localization/Localization_SceneAutoReplacer.h"
#include "progress/GameVars.h"
#include "round/LevelCompleteStats.h"
#include "round/LevelController_Bingo.h"
#include "round/SpriteLabel.h"
#include "screens/ScreenList.h"
#include "services/ZvAnalytics.h"
#include "ui/GlobalUIController.h"
#include "ui/SceneNames.h"
#include "util/ZvRandom.h"
#if BINGO_DEV_SCENES
#include "dev/DevScenes.h"
#endif

namespace game {
namespace {
struct GameOptions {
    int autoplay = 0;
    std::optional<int> questPath;  // unset: the round scene's own quick-start slot
    std::optional<int> land;
};
GameOptions& options() {
    static GameOptions o;
    return o;
}

// Scripts read what a player reads: UI labels and the round's world labels.
void InstallScriptTextReader() {
    core::ScriptRunner::setTextReader([](core::GameObject& o) -> std::optional<std::string> {
        if (auto* t = o.getComponentInChildren<core::ui::Text>()) return t->text;
        if (auto* l = o.getComponentInChildren<SpriteLabel>()) return l->text;
        return std::nullopt;
    });
}

// The scene a start without --scene opens.
std::string DefaultFirstScene() {
#if BINGO_DEV_SCENES
    // Auto-play drives rounds: without a round scene to start from it would
    // wait for ever, so it starts the two-card round by default.
    if (options().autoplay > 0) return SceneNames::kRound;
#endif
    return SceneNames::kSplash;
}

// The development pages, whose back leads to the launcher.
std::span<const ScreenListEntry> DevPages() {
#if BINGO_DEV_SCENES
    return DevScenes::Entries();
#else
    return {};
#endif
}

// The splash runs on its own; any other first scene starts alone in the
// navigator, with back leading to its home.
void LoadFirstScene(core::Engine& engine, const std::string& first) {
    if (first == SceneNames::kSplash) engine.scenes().loadScene(first);
    else ScreenList::StartAlone(engine, first, DevPages());
}

}  // namespace

void AddCommandLineOptions(core::App& app) {
    auto& o = options();
#if BINGO_DEV_SCENES
    app.cli().add_option("--autoplay", o.autoplay, "Play N rounds by themselves, then exit")->check(CLI::NonNegativeNumber);
#endif
    app.cli().add_option("--quest-path", o.questPath, "Quick-start quest path (0 two cards, 1 four cards)")->check(CLI::Range(0, 1));
    app.cli().add_option("--land", o.land, "Quick-start land (0 or 1)")->check(CLI::Range(0, 1));
    ZvAnalytics::AddCommandLineOption(app.cli());
}

void InstallStartup(core::App& app) {
    app.setShutdown([&app] { StoreWindow(app.engine()); });
    app.setStartup([&app](core::Engine& engine, const std::string& scene) {
        RestoreWindow(engine);
        if (app.options().seed) ZvRandom::SetSeed(*app.options().seed);
        GameVars::ConnectEngineClock();
        LocalizationDatabase::InstallTranslationHooks();
        Localization_InstallFontChoice();
        Localization_SceneAutoReplacer::worldLabelTexts = SpriteLabel::TextsOfLoadedScenes;
        InstallScriptTextReader();
        LevelCompleteStats::InstallAsCountupSource();
        ScreenList::RegisterAll(engine.scenes());
        LevelController_Bingo::commandLine = {options().autoplay, options().questPath, options().land};
#if BINGO_DEV_SCENES
        DevScenes::RegisterAll(engine.scenes());
        DevScenes::InstallAids(engine, options().autoplay);
#endif
        const std::string first = !scene.empty() ? scene : DefaultFirstScene();
        if (!engine.scenes().isRegistered(first)) {
            core::logError("unknown scene: " + first);
            core::App::requestExit(2);
            return;
        }
        // The splash is outside the navigator, whose first screen is the title.
        InstallProcessObjects(engine, first == SceneNames::kSplash ? std::string() : first);  // game state reset then loaded
        LoadFirstScene(engine, first);
    });
    // A quit in a storm leaves the navigator as the last screen had it (a
    // screen change half done, a back stack): a new start begins clean.
    app.setRestart([](core::Engine& engine, const std::string& first) {
        GlobalUIController::Reset();
        if (first != SceneNames::kSplash) GlobalUIController::screenName = first;
        LoadFirstScene(engine, first);
    });
}

}  // namespace game
