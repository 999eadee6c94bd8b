/*
 * Builds two development screens and an overlay in code, and gives them just enough behaviour to
 * exercise navigation. RegisterDevScreens() ties each scene name to a builder; the builder creates
 * the object tree and fills in the component's fields, and InitScreen() later finds the buttons by
 * path and connects them. The object names used in the builders and in InitScreen() therefore have
 * to match.
 */
#include "ui/DevScreens.h"

#include "core/ui/CanvasGroup.h"
#include "core/ui/UiBuild.h"
#include "services/ZvAnalytics.h"
#include "ui/GlobalUIController.h"
#include "ui/ScreenFramework.h"
#include "ui/TransitionCover.h"
#include "ui/UIHelper.h"
#include "ui/UILoader.h"
#include "ui/UI_Generic_BackButtons.h"
#include "ui/UI_OverlayFader.h"
#include "ui/UI_ScreenSafeArea.h"

using namespace core::ui;

void UI_DevScreen::InitScreen() {
    InitScreenBase();
    ++initScreenCalls;
    auto* canvas = gameObject().find("Canvas/SafeArea");
    // A screen built without a next screen has neither button, so a failed lookup is normal and
    // simply connects nothing.
    if (auto* next = canvas ? canvas->find("buttonNext") : nullptr)
        UIHelper::AddButton(next->getComponent<Button>(), UIHelper::ButtonFunctionDelegate([this](core::GameObject*) {
                                // nextScreen is read at the click, not when the button is
                                // connected. Passing true pushes the current screen on the back
                                // stack, which lets PopScreen() return to it.
                                GlobalUIController::StartScreen(nextScreen, 0.3f, true);
                            }));
    if (auto* overlay = canvas ? canvas->find("buttonOverlay") : nullptr)
        UIHelper::AddButton(overlay->getComponent<Button>(), UIHelper::ButtonFunctionDelegate([this](core::GameObject*) {
                                StartOverlay("UI_DevOverlay");
                            }));
    ZvAnalytics::LogScreen(reportName);
}

// Keeps the names in closing order, so repeated closings of one overlay appear repeatedly. The
// status line is optional.
void UI_DevScreen::OverlayPopped(const std::string& overlayName) {
    poppedOverlays.push_back(overlayName);
    if (statusText) statusText->text = "Closed: " + overlayName;
}

void UI_DevOverlay::InitOverlay() {
    ++initOverlayCalls;
    // Calls are counted above this check and setups below it: three calls give initOverlayCalls 3
    // but add only one to setupRuns.
    if (overlayHasBeenInitialised) return;
    Setup();
    overlayHasBeenInitialised = true;
}

void UI_DevOverlay::Setup() {
    ++setupRuns;
    ZvAnalytics::LogScreen(gameObject().name());
}

namespace ScreenFramework {
namespace {
// Holds bare pointers, so the strings must outlive the look; the ones used here are literals.
struct DevScreenLook {
    const char* scene;
    const char* title;
    core::Color tint;
    const char* next;  // nullptr: a screen with a back button
};

// The sorting order decides what covers what: the overlay passes 10 to draw above the screens,
// which pass 0.
core::GameObject& ScreenCanvas(core::GameObject& root, int sortingOrder) {
    auto& canvasGo = root.addChild("Canvas");
    canvasGo.addComponent<RectTransform>();
    canvasGo.addComponent<Canvas>().sortingOrder = sortingOrder;
    return canvasGo;
}

void BuildDevScreen(core::Scene& scene, const DevScreenLook& look) {
    auto& root = scene.createRoot(look.scene);
    auto& screen = root.addComponent<UI_DevScreen>();
    screen.reportName = look.scene;
    auto& canvas = ScreenCanvas(root, 0);
    auto& safe = build::element(canvas, "SafeArea", Place::fill());
    safe.addComponent<UI_ScreenSafeArea>().Panel = safe.getComponent<RectTransform>();

    build::image(safe, "panel", "sprites/ui/panel.svg", Place::at({0.5f, 0.5f}, {920, 1240}), look.tint);
    const core::Color ink = core::Color::hex(0x40208F);
    build::text(safe, "title", look.title, 96, Place::at({0.5f, 0.3f}, {800, 140}), ink);
    // Starts empty; OverlayPopped() writes the name of the closed overlay here.
    screen.statusText = &build::text(safe, "status", "", 48, Place::at({0.5f, 0.42f}, {800, 80}), ink);
    // A look with a next screen gets the two forward buttons. One without gets a back button
    // instead, which is also stored as the screen's controller back button.
    if (look.next) {
        screen.nextScreen = look.next;
        build::button(safe, "buttonNext", "sprites/ui/button_green.svg", Place::at({0.5f, 0.55f}, {420, 150}), "Next");
        build::button(safe, "buttonOverlay", "sprites/ui/button_blue.svg", Place::at({0.5f, 0.65f}, {420, 150}), "Overlay");
    } else {
        auto& back = build::button(safe, "buttonBack", "sprites/ui/back_arrow.svg", Place::topLeft({40, 60}, {120, 120}));
        back.gameObject().addComponent<UI_Generic_Screen_BackButton>();
        screen.controllerBackButtonGO = &back.gameObject();
    }

    auto& loaderGo = scene.createRoot("UILoader");
    loaderGo.addComponent<UILoader>().fadeOverlay = &TransitionCover::Build(scene);
}

void BuildDevOverlay(core::Scene& scene) {
    auto& root = scene.createRoot("UI_DevOverlay");
    auto& overlay = root.addComponent<UI_DevOverlay>();
    auto& canvas = ScreenCanvas(root, 10);
    auto& group = canvas.addComponent<CanvasGroup>();
    // Starts invisible; the fader is handed this group.
    group.alpha = 0;
    auto& fader = canvas.addComponent<UI_OverlayFader>();
    fader.canvasGroup = &group;

    build::rect(canvas, "dim", Place::fill(), core::Color(0, 0, 0, 0.55f));
    build::image(canvas, "panel", "sprites/ui/panel.svg", Place::at({0.5f, 0.5f}, {760, 900}));
    build::text(canvas, "title", "Overlay", 80, Place::at({0.5f, 0.42f}, {640, 120}), core::Color::hex(0x40208F));
    auto& close = build::button(canvas, "buttonClose", "sprites/ui/close_x.svg", Place::at({0.5f, 0.6f}, {120, 120}));
    close.gameObject().addComponent<UI_Generic_Overlay_BackButton>();
    overlay.controllerBackButtonGO = &close.gameObject();
}
}  // namespace

// Has to run before navigation to these names, because StartScreen() and StartOverlay check that a
// scene is registered.
void RegisterDevScreens(core::SceneManager& scenes) {
    // Static because the builders below use a and b without capturing them, and may run long after
    // this function returns.
    static const DevScreenLook a{"UI_DevScreenA", "Screen A", core::Color::white(), "UI_DevScreenB"};
    static const DevScreenLook b{"UI_DevScreenB", "Screen B", core::Color::hex(0xFFE9B8), nullptr};
    scenes.registerScene(a.scene, [](core::Scene& s) { BuildDevScreen(s, a); });
    scenes.registerScene(b.scene, [](core::Scene& s) { BuildDevScreen(s, b); });
    scenes.registerScene("UI_DevOverlay", BuildDevOverlay);
}

}  // namespace ScreenFramework
