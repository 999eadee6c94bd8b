/*
 * Holds the table of development scenes and hands it to the scene manager through ScreenList, so
 * that a scene becomes reachable by adding one row. It also installs the aids for a running game:
 * automatic rounds, and a hook object that the script runner asks for later.
 */
#include "dev/DevScenes.h"

#include <array>

#include "core/Engine.h"
#include "core/ScriptRunner.h"
#include "dev/DevScreens.h"
#include "dev/EngineDemo.h"
#include "dev/LevelAutoPlay.h"
#include "dev/RoundPiecesTest.h"
#include "dev/RoundTestHook.h"
#include "dev/TestScene_AllText.h"
#include "dev/UI_DevGallery.h"
#include "dev/UI_DevLauncher.h"
#include "dev/UI_DevOverlayHost.h"
#include "ui/MenuScene.h"
#include "ui/SceneNames.h"

namespace {
using K = SceneKind;
namespace SN = SceneNames;

// The engine's demo and the round's pieces are drawn without the menu
// frame; a developer leaves them by the standard back control laid over them.
void BuildEngineDemo(core::Scene& scene) {
    // The scene's own content is built first and the back layer is added after it, in the same
    // scene.
    core::BuildEngineDemo(scene);
    MenuScene::BackLayer(scene, "UI_EngineDemoBack", MenuScene::Corner::BottomLeft);
}
void BuildRoundPiecesTest(core::Scene& scene) {
    BuildRoundPiecesTestScene(scene);
    MenuScene::BackLayer(scene, "UI_RoundPiecesBack", MenuScene::Corner::BottomLeft);
}

// A constexpr array with static storage, so the span from Entries() stays valid for the whole run.
constexpr std::array kEntries{
    ScreenListEntry{SN::kDevLauncher, K::Screen, UI_DevLauncher::Build, true},
    ScreenListEntry{SN::kDevScreenA, K::Screen, UI_DevScreen::BuildA, true},
    ScreenListEntry{SN::kDevScreenB, K::Screen, UI_DevScreen::BuildB, true},
    ScreenListEntry{SN::kDevOverlay, K::Overlay, UI_DevOverlay::Build, true},
    ScreenListEntry{SN::kDevGallery, K::Screen, UI_DevGallery::Build, true},
    ScreenListEntry{SN::kDevTreasures, K::Screen, UI_DevOverlayHost::BuildTreasures, true},
    ScreenListEntry{SN::kDevPicReveal, K::Screen, UI_DevOverlayHost::BuildPicReveal, true},
    ScreenListEntry{SN::kAllTexts, K::Screen, BuildTestScene_AllText, false},
    ScreenListEntry{SN::kRoundPiecesTest, K::Screen, BuildRoundPiecesTest, false},
    ScreenListEntry{SN::kEngineDemo, K::Screen, BuildEngineDemo, false},
};
}  // namespace

namespace DevScenes {

std::span<const ScreenListEntry> Entries() { return kEntries; }

void RegisterAll(core::SceneManager& scenes) { ScreenList::Register(scenes, kEntries); }

void InstallAids(core::Engine& engine, int32_t autoplayRounds) {
    // Does nothing when the round count is zero or negative; the script aids below are set either
    // way.
    LevelAutoPlay::Install(engine, autoplayRounds);
    core::ScriptRunner::setAutomationAids([](core::Engine& e) {
        // The hook is a root of the persistent scene, not of the scene that is current when the
        // callback runs.
        e.scenes().persistentScene().createRoot("roundTestHook").addComponent<RoundTestHook>();
    });
}

}  // namespace DevScenes
