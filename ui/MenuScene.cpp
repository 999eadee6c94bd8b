/*
 * Builds the common object tree of menu scenes in two halves around the caller's content. A Begin
 * function makes the root, canvas and safe area and returns them as a Frame; the caller fills the
 * safe area, and a Finish function then adds the scene-level helpers. Screens end up with a loader
 * and its cover, overlays with a fader, in-scene overlays with neither. The back and close buttons
 * can be added at any point, and each registers itself with the screen component it is given.
 */
#include "ui/MenuScene.h"

#include "core/ui/Button.h"
#include "core/ui/Canvas.h"
#include "core/ui/CanvasGroup.h"
#include "localization/Localization_SceneAutoReplacer.h"
#include "ui/ButtonAnimator.h"
#include "ui/TransitionCover.h"
#include "ui/UILoader.h"
#include "ui/UI_Generic_BackButtons.h"
#include "ui/UI_OverlayFader.h"
#include "ui/UI_ScreenSafeArea.h"
#include "ui/UI_Screen_Base.h"

using namespace core::ui;

namespace MenuScene {
namespace {
// Overlays draw above every screen canvas and below the screen cover.
constexpr int kOverlaySortingOrder = 100;
constexpr float kControlSide = 150;  // tap targets stay above 120 design pixels
// A back layer draws above the page it is laid over, below the overlays.
constexpr int kBackLayerSortingOrder = 50;

core::GameObject& SafeArea(core::GameObject& canvas) {
    auto& safe = build::element(canvas, "SafeArea", Place::fill());
    safe.addComponent<UI_ScreenSafeArea>().Panel = safe.getComponent<RectTransform>();
    return safe;
}

core::GameObject& CanvasUnder(core::GameObject& root, int sortingOrder) {
    auto& canvas = root.addChild("Canvas");
    canvas.addComponent<RectTransform>();
    canvas.addComponent<Canvas>().sortingOrder = sortingOrder;
    return canvas;
}

void AddReplacer(core::Scene& scene) {
    scene.createRoot("LocalizationReplacer").addComponent<Localization_SceneAutoReplacer>();
}
}  // namespace

Frame BeginScreen(core::Scene& scene, const Def& def) {
    auto& root = scene.createRoot(def.rootName);
    auto& canvas = CanvasUnder(root, def.sortingOrder);
    return {root, canvas, SafeArea(canvas)};
}

void FinishScreen(core::Scene& scene, const Def& def) {
    auto& loader = scene.createRoot("UILoader").addComponent<UILoader>();
    loader.loadBackgroundScene = def.loadBackgroundScene;
    // The cover is built into the same scene as the loader that holds the pointer to it.
    loader.fadeOverlay = &TransitionCover::Build(scene);
    AddReplacer(scene);
}

Frame BeginOverlay(core::Scene& scene, const Def& def) {
    auto& root = scene.createRoot(def.rootName);
    // Zero counts as "not set" here, so an overlay cannot ask for order 0: 0 becomes 100, while
    // 120 stays 120. BeginScreen takes the value as it is.
    auto& canvas = CanvasUnder(root, def.sortingOrder != 0 ? def.sortingOrder : kOverlaySortingOrder);
    auto& group = canvas.addComponent<CanvasGroup>();
    // Starts invisible, so nothing shows until the fader raises the alpha.
    group.alpha = 0;
    canvas.addComponent<UI_OverlayFader>().canvasGroup = &group;
    if (def.dimAlpha > 0) build::rect(canvas, "dim", Place::fill(), core::Color(0.08f, 0.04f, 0.2f, def.dimAlpha));
    return {root, canvas, SafeArea(canvas)};
}

Frame BeginInSceneOverlay(core::Scene& scene, const Def& def) {
    auto& root = scene.createRoot(def.rootName);
    auto& canvas = CanvasUnder(root, def.sortingOrder != 0 ? def.sortingOrder : kOverlaySortingOrder);
    // Made even when dimAlpha is 0, unlike in BeginOverlay: an invisible wash must still take the
    // taps.
    build::rect(canvas, "dim", Place::fill(), core::Color(0.08f, 0.04f, 0.2f, def.dimAlpha)).raycastTarget = true;
    return {root, canvas, SafeArea(canvas)};
}

void FinishOverlay(core::Scene& scene) { AddReplacer(scene); }

UI_Screen_Base& BackLayer(core::Scene& scene, const char* rootName, Corner corner) {
    auto& root = scene.createRoot(rootName);
    auto& screen = root.addComponent<UI_Screen_Base>();
    auto& safe = SafeArea(CanvasUnder(root, kBackLayerSortingOrder));
    if (corner == Corner::TopLeft) BackButton(safe, screen);
    else BackButton(safe, screen, {{0, 1}, {0, 1}, {0, 1}, {36, -48}, {kControlSide, kControlSide}});
    return screen;
}

Button& BackButton(core::GameObject& parent, UI_Screen_Base& screen) {
    return BackButton(parent, screen, Place::topLeft({36, 48}, {kControlSide, kControlSide}));
}

Button& BackButton(core::GameObject& parent, UI_Screen_Base& screen, const Place& place) {
    auto& back = build::button(parent, "buttonBack", "sprites/ui/back_arrow.svg", place);
    back.gameObject().addComponent<UI_Generic_Screen_BackButton>();
    back.gameObject().addComponent<ButtonAnimator>();
    // A screen holds one device-back button, so a second call for the same screen replaces the
    // first.
    screen.controllerBackButtonGO = &back.gameObject();
    return back;
}

Button& CloseButton(core::GameObject& parent, UI_Screen_Base& overlay, const Place& place) {
    auto& close = build::button(parent, "closeButton", "sprites/ui/close_x.svg", place);
    close.gameObject().addComponent<UI_Generic_Overlay_BackButton>();
    close.gameObject().addComponent<ButtonAnimator>();
    overlay.controllerBackButtonGO = &close.gameObject();
    return close;
}

}  // namespace MenuScene
