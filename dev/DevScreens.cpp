/*
 * Builds two developer screens and an overlay, and gives them their behaviour. The builders lay
 * out named elements and fill the component's fields; the Init methods later find the buttons by
 * those names and attach the actions, so names must agree on both sides. Public counters and the
 * list of closed overlays record what the navigator called.
 */
#include "dev/DevScreens.h"

#include "core/ui/Button.h"
#include "core/ui/UiBuild.h"
#include "services/ZvAnalytics.h"
#include "ui/GlobalUIController.h"
#include "ui/MenuScene.h"
#include "ui/SceneNames.h"
#include "ui/UIHelper.h"

using namespace core::ui;

void UI_DevScreen::InitScreen() {
    InitScreenBase();
    ++initScreenCalls;
    auto* canvas = gameObject().find("Canvas/SafeArea");
    // Both lookups tolerate a missing canvas or button. Screen B has neither button, so this same
    // method serves it unchanged.
    if (auto* next = canvas ? canvas->find("buttonNext") : nullptr)
        UIHelper::AddButton(next->getComponent<Button>(), UIHelper::ButtonFunctionDelegate([this](core::GameObject*) {
                                GlobalUIController::StartScreen(nextScreen, 0.3f, true);
                            }));
    if (auto* overlay = canvas ? canvas->find("buttonOverlay") : nullptr)
        UIHelper::AddButton(overlay->getComponent<Button>(), UIHelper::ButtonFunctionDelegate([this](core::GameObject*) {
                                StartOverlay(SceneNames::kDevOverlay);
                            }));
    ZvAnalytics::LogScreen(reportName);
}

void UI_DevScreen::OverlayPopped(const std::string& overlayName) {
    poppedOverlays.push_back(overlayName);
    // The text is replaced each time, so it shows the last closed overlay, while poppedOverlays
    // keeps the full order, repeats included.
    if (statusText) statusText->text = "Closed: " + overlayName;
}

void UI_DevOverlay::InitOverlay() {
    // Counted before the guard, so repeated calls show up here even though Setup() runs from this
    // method just once. InitScreen() calls Setup() directly and neither reads nor sets the flag.
    ++initOverlayCalls;
    if (overlayHasBeenInitialised) return;
    Setup();
    overlayHasBeenInitialised = true;
}

void UI_DevOverlay::Setup() {
    ++setupRuns;
    ZvAnalytics::LogScreen(gameObject().name());
}

namespace {
struct DevScreenLook {
    const char* scene;
    const char* title;
    core::Color tint;
    const char* next;  // nullptr: the last screen, with the back button alone
};
constexpr DevScreenLook kScreenA{SceneNames::kDevScreenA, "Screen A", core::Color::white(), SceneNames::kDevScreenB};
constexpr DevScreenLook kScreenB{SceneNames::kDevScreenB, "Screen B", core::Color::hex(0xFFE9B8), nullptr};
const core::Color kInk = core::Color::hex(0x40208F);

void BuildDevScreen(core::Scene& scene, const DevScreenLook& look) {
    // `look` is captured by reference; both callers pass a constant of static storage, so it
    // outlives any use of the callback.
    MenuScene::Screen<UI_DevScreen>(scene, {look.scene}, [&look](UI_DevScreen& screen, const MenuScene::Frame& f) {
        screen.reportName = look.scene;
        build::image(f.safeArea, "panel", "sprites/ui/panel.svg", Place::at({0.5f, 0.5f}, {920, 1240}), look.tint);
        build::text(f.safeArea, "title", look.title, 96, Place::at({0.5f, 0.3f}, {800, 140}), kInk);
        screen.statusText = &build::text(f.safeArea, "status", "", 48, Place::at({0.5f, 0.42f}, {800, 80}), kInk);
        // Without a next screen both buttons are left out, the overlay one too, and nextScreen
        // stays empty.
        if (look.next) {
            screen.nextScreen = look.next;
            build::button(f.safeArea, "buttonNext", "sprites/ui/button_green.svg", Place::at({0.5f, 0.55f}, {420, 150}),
                          "Next");
            build::button(f.safeArea, "buttonOverlay", "sprites/ui/button_blue.svg",
                          Place::at({0.5f, 0.65f}, {420, 150}), "Overlay");
        }
        MenuScene::BackButton(f.safeArea, screen);
    });
}
}  // namespace

void UI_DevScreen::BuildA(core::Scene& scene) { BuildDevScreen(scene, kScreenA); }
void UI_DevScreen::BuildB(core::Scene& scene) { BuildDevScreen(scene, kScreenB); }

void UI_DevOverlay::Build(core::Scene& scene) {
    MenuScene::Overlay<UI_DevOverlay>(scene, {SceneNames::kDevOverlay}, [](UI_DevOverlay& overlay, const MenuScene::Frame& f) {
        build::image(f.safeArea, "panel", "sprites/ui/panel.svg", Place::at({0.5f, 0.5f}, {760, 900}));
        build::text(f.safeArea, "title", "Overlay", 80, Place::at({0.5f, 0.42f}, {640, 120}), kInk);
        auto& close = MenuScene::CloseButton(f.safeArea, overlay, Place::at({0.5f, 0.6f}, {150, 150}));
        close.gameObject().setName("buttonClose");  // the name automation scripts know it by
    });
}
