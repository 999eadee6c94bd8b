/*
 * Builds the congratulation panel in code and runs it from hidden to shown to closed. Build puts
 * the tree together first and adds the component last, pointing it at the parts it needs. awake
 * hides the root, InitFromController shows it and starts the pop-ins, and CloseButtonPressed hides
 * it again and clears UI_LevelOver::nextState, which the results screen's Next task is waiting
 * for.
 */
#include "screens/UI_GameComplete.h"

#include "core/anim/AnimationCurve.h"
#include "core/ui/Button.h"
#include "core/ui/CanvasGroup.h"
#include "core/ui/UiBuild.h"
#include "localization/LocalizationDatabase.h"
#include "screens/UI_LevelOver.h"
#include "ui/ButtonAnimator.h"
#include "ui/UIHelper.h"
#include "ui/UI_Animator.h"
#include "ui/UI_ScreenSafeArea.h"

using namespace core::ui;

namespace {
// Translated when built: the panel is built hidden, where the scene's text
// replacer may not reach.
std::string Tr(const char* key) { return LocalizationDatabase::TranslateString(key); }

// Above every screen canvas and overlay, below the screen cover.
constexpr int kSortingOrder = 180;

// The scale starts at 0.2, overshoots to 1.08, dips to 0.97 and ends at exactly 1, so the element
// settles at its built size. The id comes from the object's name, as in star_1_in.
void AddPopIn(core::GameObject& go, float delay) {
    auto& a = go.addComponent<UI_Animator>();
    a.id = go.name() + "_in";
    a.usingScale = true;
    a.scaleIsAdditive = false;
    a.scaleCurve = core::AnimationCurve::smooth({{0.f, 0.2f}, {0.55f, 1.08f}, {0.8f, 0.97f}, {1.f, 1.f}});
    a.scaleTimeOptions.totalTime = 0.5f;
    a.delayTime = delay;
}
}  // namespace

UI_GameComplete& UI_GameComplete::Build(core::Scene& scene) {
    auto& root = scene.createRoot("UI_GameComplete");
    auto& canvas = build::element(root, "Canvas", Place::fill());
    canvas.addComponent<Canvas>().sortingOrder = kSortingOrder;
    // The dim hangs on the canvas rather than on SafeArea, so it also covers the screen edges that
    // the safe area leaves out.
    build::rect(canvas, "dim", Place::fill(), core::Color(0.08f, 0.04f, 0.2f, 0.7f));
    auto& safe = build::element(canvas, "SafeArea", Place::fill());
    safe.addComponent<UI_ScreenSafeArea>().Panel = safe.getComponent<RectTransform>();

    auto& panel = build::image(safe, "panel", "sprites/ui/panel.svg", Place::at({0.5f, 0.52f}, {860, 1160}));
    AddPopIn(panel.gameObject(), 0.f);
    auto& header = build::image(panel.gameObject(), "header", "sprites/ui/panel_header.svg",
                                Place::top(-70, {740, 175}));
    header.raycastTarget = false;
    auto& title = build::text(header.gameObject(), "title", Tr("loctxt_congrats"), 60,
                              Place::at({0.5f, 0.45f}, {560, 110}));
    title.shrinkToFit = true;
    title.resizeTextMinSize = 34;

    // Three gold stars over the whole of both lands' quests.
    for (int i = 0; i < 3; ++i) {
        // The stars stand at x 0.28, 0.50 and 0.72, even about the middle; the centre one is
        // larger and a little higher.
        const float x = 0.28f + 0.22f * static_cast<float>(i);
        const float side = i == 1 ? 230.f : 180.f;
        auto& star = build::image(panel.gameObject(), "star_" + std::to_string(i + 1), "sprites/ui/star.svg",
                                  Place::at({x, i == 1 ? 0.22f : 0.25f}, {side, side}));
        star.raycastTarget = false;
        // Delays of 0.3, 0.45 and 0.6 s bring the stars in from left to right, the last together
        // with the Continue button.
        AddPopIn(star.gameObject(), 0.3f + 0.15f * static_cast<float>(i));
    }
    auto& headline = build::text(panel.gameObject(), "headline", Tr("loctxt_game_complete"), 62,
                                 Place::at({0.5f, 0.42f}, {740, 180}), core::Color::hex(0x3B2A5A));
    headline.shrinkToFit = true;
    headline.resizeTextMinSize = 36;
    auto& info = build::text(panel.gameObject(), "textInfo", Tr("loctxt_game_complete_info"), 46,
                             Place::at({0.5f, 0.61f}, {720, 260}), core::Color::hex(0x6B5A8A));
    info.shrinkToFit = true;
    info.resizeTextMinSize = 28;
    info.fontStyle = 0;
    auto& cont = build::button(panel.gameObject(), "buttonContinue", "sprites/ui/button_green.svg",
                               Place::at({0.5f, 0.85f}, {420, 150}), Tr("loctxt_continue"));
    cont.gameObject().addComponent<ButtonAnimator>();
    AddPopIn(cont.gameObject(), 0.6f);

    auto& gc = root.addComponent<UI_GameComplete>();
    gc.textInfo = &info;
    gc.buttonContinue = &cont;
    gc.controllerBackButtonGO = &cont.gameObject();
    return gc;
}

void UI_GameComplete::awake() {
    gameObject().setLocalPosition({0, 0});
    gameObject().setActive(false);
}

void UI_GameComplete::InitFromController() {
    gameObject().setActive(true);
    // The panel can be opened again, but the click handler is added just once.
    if (!wired_) {
        UIHelper::AddButton(buttonContinue, [this](core::GameObject* go) { CloseButtonPressed(go); });
        wired_ = true;
    }
    UI_Animator::StartAllRecursive(gameObject());
}

void UI_GameComplete::CloseButtonPressed(core::GameObject*) {
    // NextPressedCR checks this value once a frame; without the reset it would go on waiting
    // behind a closed panel.
    UI_LevelOver::nextState = UI_LevelOver::NextState::None;
    gameObject().setActive(false);
}
