/*
 * Holds the table of scenes and looks rows up in it, both to register builders with the scene
 * manager and to start one scene by itself. RegisterAll passes the table to Register, which
 * callers can also use for tables of their own. StartAlone finds the scene's row, lets its kind
 * decide how the scene is opened, and takes the way back from HomeOf. For a scene of kind Added it
 * also leaves a watcher behind, which waits for the scene to load and then gives it a back control
 * if it has no screen component.
 */
#include "screens/ScreenList.h"

#include <array>

#include "round/LevelScenes.h"
#include "round/RoundZoneScenes.h"
#include "screens/UI_ArtSet.h"
#include "screens/UI_Daubers.h"
#include "screens/UI_Gallery.h"
#include "screens/UI_HelpOverlay.h"
#include "screens/UI_TutorialOverlay.h"
#include "screens/UI_LevelOver.h"
#include "screens/UI_LevelSelect.h"
#include "screens/UI_NotificationOverlay.h"
#include "screens/UI_Paused.h"
#include "screens/UI_Powerups.h"
#include "screens/UI_QuestSelection.h"
#include "screens/UI_WheelOfFortune.h"
#include "screens/UI_AwardsOverlay.h"
#include "screens/UI_ClearSaveGame.h"
#include "screens/UI_ControlsSelectOverlay.h"
#include "screens/UI_Credits.h"
#include "screens/UI_Languages.h"
#include "screens/UI_Options.h"
#include "screens/UI_OptionsMenuOverlay.h"
#include "screens/UI_RateApp.h"
#include "screens/UI_SplashScreen.h"
#include "screens/UI_ViewUnlocks.h"
#include "screens/UI_TitleScreen.h"
#include "ui/GlobalUIController.h"
#include "ui/MenuScene.h"
#include "ui/ScreenFramework.h"
#include "ui/SceneNames.h"

namespace {
using K = SceneKind;
namespace SN = SceneNames;

// The round's HUD with the pause panel over it.
void BuildHud(core::Scene& scene) { UI_Paused::Build(scene, LevelScenes::BuildHudScene(scene)); }

// Keep the rows in the order a player meets the scenes.
constexpr std::array kEntries{
    ScreenListEntry{SN::kBackgroundScene, K::Added, ScreenFramework::BuildBackgroundScene, false},
    ScreenListEntry{SN::kRequiredObjects, K::Added, ScreenFramework::BuildRequiredObjects, false},
    ScreenListEntry{SN::kSplash, K::Screen, UI_SplashScreen::Build, false},
    ScreenListEntry{SN::kTitle, K::Screen, UI_TitleScreen::Build, true},
    ScreenListEntry{SN::kControlsOverlay, K::Overlay, UI_OptionsMenuOverlay::BuildControlsOverlayScene, true},
    ScreenListEntry{SN::kControlsSelectOverlay, K::Overlay, UI_ControlsSelectOverlay::Build, true},
    ScreenListEntry{SN::kAwardsOverlay, K::Overlay, UI_AwardsOverlay::Build, true},
    ScreenListEntry{SN::kCreditsOverlay, K::Overlay, UI_Credits::Build, true},
    ScreenListEntry{SN::kClearSaveGameOverlay, K::Overlay, UI_ClearSaveGame::Build, true},
    ScreenListEntry{SN::kLanguages, K::Screen, UI_Languages::Build, true},
    ScreenListEntry{SN::kOptions, K::Screen, UI_Options::Build, true},
    ScreenListEntry{SN::kRateApp, K::Screen, UI_RateApp::BuildScreen, true},
    ScreenListEntry{SN::kViewUnlocks, K::Screen, UI_ViewUnlocks::Build, true},
    ScreenListEntry{SN::kWheelOfFortune, K::Screen, UI_WheelOfFortune::Build, true},
    ScreenListEntry{SN::kLandSelection, K::Screen, UI_QuestSelection::Build, true},
    ScreenListEntry{SN::kLevelSelect, K::Screen, UI_LevelSelect::Build, true},
    ScreenListEntry{SN::kPowerups, K::Screen, UI_Powerups::Build, true},
    ScreenListEntry{SN::kRound, K::Screen, LevelScenes::BuildRoundScene, false},
    ScreenListEntry{SN::kRound4Cards, K::Screen, LevelScenes::BuildRoundScene4Cards, false},
    ScreenListEntry{SN::kHud, K::Added, BuildHud, false},
    ScreenListEntry{SN::kRequiredLevelStuff, K::Added, LevelScenes::BuildRequiredLevelStuff, false},
    ScreenListEntry{SN::kRoundZone1, K::Added, RoundZoneScenes::BuildZone1, false},
    ScreenListEntry{SN::kZoneOverlayMegaBingo, K::Added, RoundZoneScenes::BuildMegaBingoOverlay, false},
    ScreenListEntry{SN::kLevelOver, K::Screen, UI_LevelOver::Build, true},
    ScreenListEntry{SN::kGallery, K::Screen, UI_Gallery::Build, true},
    ScreenListEntry{SN::kArtSet, K::Screen, UI_ArtSet::Build, true},
    ScreenListEntry{SN::kDaubers, K::Screen, UI_Daubers::Build, true},
    ScreenListEntry{SN::kHelpOverlay, K::Overlay, UI_HelpOverlay::Build, true},
    ScreenListEntry{SN::kTutorialOverlay, K::Overlay, UI_TutorialOverlay::Build, true},
    ScreenListEntry{SN::kArtLoadingTest, K::Screen, UI_ArtSet::BuildLoadingTest, true},
    ScreenListEntry{SN::kNotificationOverlay, K::Overlay, UI_NotificationOverlay::Build, true},
};

// Lays the standard back control over a part of a screen opened on its own,
// once the part is loaded, unless something in it answers the back key
// already (the round's HUD pauses). Then goes: the control lives and dies
// with the part's scene.
class PartBackLayerWhenLoaded : public core::Component {
public:
    // Name of the scene to wait for, set by StartAlone right after it adds the component.
    std::string part;
    void update(float) override {
        core::Scene* scene = core::engine().scenes().getScene(part);
        // Not loaded yet, so look again next frame.
        if (!scene) return;
        std::vector<UI_Screen_Base*> screens;
        for (const auto& root : scene->roots()) root->getComponentsInChildren(screens, true);
        if (screens.empty()) MenuScene::BackLayer(*scene, "UI_PartBack");
        // The watcher sits in the persistent scene, so it has to remove itself. If it stayed, it
        // would search the part every frame and lay another back control each time it found no
        // screen.
        gameObject().destroy();
    }
};

// Compares the text of the names and returns the first match, or null when there is none. The
// pointer leads into the caller's table, so it is good only as long as that table is.
const ScreenListEntry* Find(const std::string& name, std::span<const ScreenListEntry> list) {
    for (const ScreenListEntry& e : list)
        if (name == e.name) return &e;
    return nullptr;
}
}  // namespace

namespace ScreenList {

// The launcher is a row of the development table too, so it is excluded by name; otherwise back
// from the launcher would lead to itself. A name found in no table also gets the title.
const char* HomeOf(const std::string& scene, std::span<const ScreenListEntry> devPages) {
    const bool devPage = Find(scene, devPages) && scene != SN::kDevLauncher;
    return devPage ? SN::kDevLauncher : SN::kTitle;
}

// The game's own table is searched first, so it wins if a name is in both. A name in neither is
// treated as a Screen and still handed on, leaving the navigator to deal with it.
void StartAlone(core::Engine& engine, const std::string& scene, std::span<const ScreenListEntry> devPages) {
    const ScreenListEntry* e = Find(scene, kEntries);
    if (!e) e = Find(scene, devPages);
    const SceneKind kind = e ? e->kind : SceneKind::Screen;
    // Only an Overlay sets the flag; an Added scene is started the same way as a Screen.
    GlobalUIController::StartAlone(scene, kind == SceneKind::Overlay, HomeOf(scene, devPages));
    if (kind == SceneKind::Added) {
        // The part may not be loaded yet at this point, so the back control cannot be laid here.
        // The watcher goes into the persistent scene so that it does not depend on the scenes
        // being swapped.
        auto& watcher = engine.scenes().persistentScene().createRoot("PartBackLayerWhenLoaded");
        watcher.addComponent<PartBackLayerWhenLoaded>().part = scene;
    }
}

// The span views a constant with static storage, so callers may keep it.
std::span<const ScreenListEntry> Entries() { return kEntries; }

void RegisterAll(core::SceneManager& scenes) { Register(scenes, kEntries); }

// Only the name and the builder are handed over, and no builder is called here; kind and menuScene
// stay in the table for those who read it.
void Register(core::SceneManager& scenes, std::span<const ScreenListEntry> entries) {
    for (const auto& e : entries) scenes.registerScene(e.name, e.build);
}

}  // namespace ScreenList
