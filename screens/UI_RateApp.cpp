// The prompt's look: a dimmed screen, a cream panel with five gold stars
// over the question, Rate now (green) and Not now (blue).
#include "screens/UI_RateApp.h"

#include <algorithm>

#include "localization/LocalizationDatabase.h"
#include "progress/GameVars.h"
#include "progress/SaveData.h"
#include "screens/MenuLook.h"
#include "services/ZvAnalytics.h"
#include "services/ZvLinks.h"
#include "ui/GlobalUIController.h"
#include "ui/MenuScene.h"
#include "ui/SceneNames.h"
#include "ui/SKUHelper.h"
#include "ui/UIHelper.h"

using namespace core::ui;

// Matches the count exactly, not as a threshold: 12 gives index 1, while 11 and 13 give -1.
int UI_RateApp::ShownIndexFor(int count) {
    for (size_t i = 0; i < showAtStarts.size(); ++i)
        if (showAtStarts[i] == count) return static_cast<int>(i);
    return -1;
}

// Ends either in Show(), once the body exists, or in NoShow(), which destroys the object. The
// player's own request returns before the saved state is touched, so it works even when beenRated
// is set.
void UI_RateApp::start() {
    if (askedByPlayer) {
        if (!innerGO) BuildLook();
        Show(0);
        return;
    }
    SaveState_GameVars& s = GameVars::bingo.saveState;
    if (SKUHelper::IsIOS() || s.beenRated) {
        NoShow();
        return;
    }
    // Counted before the lookup and saved before the branch, so visits that show no prompt also
    // move the stored count on. A saved 2 becomes 3 here and gets index 0.
    s.numRatingStarts += 1;
    const int index = ShownIndexFor(s.numRatingStarts);
    SaveData::LocalSaveAll();
    if (index < 0) {
        NoShow();
        return;
    }
    if (!innerGO) BuildLook();
    Show(index);
}

void UI_RateApp::Show(int shownTimeIndex) { startTask(AppearCR(shownTimeIndex)); }

void UI_RateApp::NoShow() { gameObject().destroy(); }

// Fills in the texts and wires the buttons, waits with everything hidden, then grows the panel.
// BuildLook() has to come first, since the parts used here are made there.
core::Task UI_RateApp::AppearCR(int index) {
    // Keeps both text tables in range: 5 becomes 2, and -1 becomes 0.
    index = std::clamp(index, 0, static_cast<int>(showAtStarts.size()) - 1);
    if (textTitle) textTitle->text = LocalizationDatabase::TranslateString(loctxt_rateapp_titles[static_cast<size_t>(index)]);
    if (textInfo) textInfo->text = LocalizationDatabase::TranslateString(loctxt_rateapp_infos[static_cast<size_t>(index)]);
    UIHelper::AddButton(buttonNo, [this](core::GameObject* go) { NoPressed(go); });
    UIHelper::AddButton(buttonYes, [this](core::GameObject* go) { YesPressed(go); });
    gameObject().setLocalPosition({0, 0});
    gameObject().setAsLastSibling();
    if (backgroundGO) backgroundGO->setActive(false);
    if (innerGO) innerGO->setActive(false);
    if (!askedByPlayer) co_await core::waitSeconds(kAppearDelay);
    if (backgroundGO) backgroundGO->setActive(true);
    // The panel first shows at a tenth of its size and gains 0.1 per fixed step. The test for full
    // size follows the wait, so scale 1 is applied before the loop ends; testing right after the
    // increment would leave the panel slightly small.
    float scale = 0.1f;
    for (;;) {
        if (innerGO) {
            innerGO->setLocalScale(scale);
            innerGO->setActive(true);
        }
        co_await core::nextFixedStep();
        if (scale >= 1) break;
        scale = std::min(scale + 0.1f, 1.f);
    }
}

void UI_RateApp::NoPressed(core::GameObject*) { Leave(); }

// The title's prompt is only hidden, as the screen under it stays; the rate screen is popped as a
// whole.
void UI_RateApp::Leave() {
    if (!askedByPlayer) {
        gameObject().setActive(false);
        return;
    }
    if (GlobalUIController::screenStack.empty()) gameObject().setActive(false);  // opened by --scene: nowhere to go back to
    else GlobalUIController::PopScreen(0.3f);
}

void UI_RateApp::YesPressed(core::GameObject*) {
    ZvLinks::DoRateAppLink();
    // Set and saved before the thanks appear, so closing the game during them doesn't bring the
    // prompt back.
    GameVars::bingo.saveState.beenRated = true;
    SaveData::LocalSaveAll();
    startTask(RemoveCR());
}

core::Task UI_RateApp::RemoveCR() {
    // With the buttons gone, neither answer can be pressed again while the thanks stay up. The
    // pointers are cleared so that they don't refer to destroyed objects.
    if (buttonNo) buttonNo->gameObject().destroy();
    if (buttonYes) buttonYes->gameObject().destroy();
    buttonNo = buttonYes = nullptr;
    if (textInfo) textInfo->text = LocalizationDatabase::TranslateString(loctxt_rateapp_thank_you);
    co_await core::waitSeconds(kThanksSeconds);
    Leave();
}

UI_RateApp& UI_RateApp::Build(core::GameObject& parent) {
    auto& root = build::element(parent, "UI_RateApp", Place::fill());
    return root.addComponent<UI_RateApp>();
}

// The prompt asks on three visits in all; its pictures are only made then,
// so the title comes up no slower on every other visit.
void UI_RateApp::BuildLook() {
    auto& root = gameObject();
    auto& bg = build::rect(root, "backgroundGO", Place::fill(-200, -200, -200, -200), core::Color(0.08f, 0.04f, 0.2f, 0.6f));
    backgroundGO = &bg.gameObject();
    auto& inner = MenuLook::Panel(root, "innerGO", Place::at({0.5f, 0.5f}, {880, 820}), "");
    innerGO = &inner;
    for (int i = 0; i < 5; ++i) {
        // The stars sit 128 apart around the centre: i = 0 gives x -256, i = 2 gives 0 and i = 4
        // gives 256. The lift bends the row into an arc, with top offsets of 70, 60, 46, 60 and
        // 70.
        const float x = static_cast<float>(i - 2) * 128.f;
        const float lift = (i == 2 ? 24.f : i == 1 || i == 3 ? 10.f : 0.f);
        Place p = Place::top(70 - lift, {120, 120});
        p.position.x = x;
        build::image(inner, "star_" + std::to_string(i + 1), "sprites/ui/star.svg", p).raycastTarget = false;
    }
    textTitle = &MenuLook::PanelText(inner, "textTitle", "", 60, Place::top(220, {760, 90}));
    textTitle->color = MenuLook::kBrand;
    textInfo = &MenuLook::PanelText(inner, "textInfo", "", 44, Place::top(320, {760, 200}));
    buttonYes = &MenuLook::PillButton(inner, "buttonYes", MenuLook::Pill::Green, {0.5f, 0}, 0.95f,
                                      LocalizationDatabase::TranslateString("loctxt_rate_now"), {-205, 650});
    buttonNo = &MenuLook::PillButton(inner, "buttonNo", MenuLook::Pill::Blue, {0.5f, 0}, 0.95f,
                                     LocalizationDatabase::TranslateString("loctxt_not_now"), {205, 650});
}

void UI_RateApp::BuildScreen(core::Scene& scene) {
    MenuScene::Screen<UI_RateAppScreen>(scene, {"UI_RateAppScreen"}, [](UI_RateAppScreen& screen, const MenuScene::Frame& f) {
        MenuScene::BackButton(f.safeArea, screen);
        // start() reads this flag to choose between asking at once and counting, so it must be set
        // before start() runs.
        UI_RateApp::Build(f.safeArea).askedByPlayer = true;
    });
}

void UI_RateAppScreen::InitScreen() {
    InitScreenBase();
    ZvAnalytics::LogScreen("RateApp");
}

void UI_RateAppButton::start() {
    UIHelper::AddButton(button, [this](core::GameObject* go) { ButtonPressed(go); });
}

// A screen change leaves no overlay behind: the ones this button sits in
// (the credits over the options menu) close first.
void UI_RateAppButton::ButtonPressed(core::GameObject*) {
    // While presses are blocked nothing happens, so the overlays stay open too.
    if (!GlobalUIController::canPressButton) return;
    while (!GlobalUIController::overlayStack.empty()) GlobalUIController::PopOverlay();
    GlobalUIController::StartScreen(SceneNames::kRateApp, 0.3f, true);
}
