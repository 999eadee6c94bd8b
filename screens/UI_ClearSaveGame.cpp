// "UI_ClearSaveGameOverlay": a cream panel with the warning, a red Yes and
// a green No; after Yes the confirmation takes the question's place.
#include "screens/UI_ClearSaveGame.h"

#include "localization/LocalizationDatabase.h"
#include "localization/Localization_SceneAutoReplacer.h"
#include "progress/SaveData.h"
#include "screens/MenuLook.h"
#include "services/ZvAnalytics.h"
#include "ui/GlobalUIController.h"
#include "ui/MenuScene.h"
#include "ui/SceneNames.h"
#include "ui/UIHelper.h"

using namespace core::ui;

// Both handlers capture this, so the buttons must not outlive the component; they sit in the same
// overlay scene.
void UI_ClearSaveGame::DoInit() {
    ResetPosition();
    UIHelper::AddButton(buttonYes, [this](core::GameObject* go) { YesPressed(go); });
    UIHelper::AddButton(buttonNo, [this](core::GameObject* go) { NoPressed(go); });
    ZvAnalytics::LogScreen("ClearSaveOverlay");
}

// The order matters: the reset comes first, then the buttons go, so that neither can be pressed
// during the delay, and only then are the texts redone and the closing task started.
void UI_ClearSaveGame::YesPressed(core::GameObject*) {
    SaveData::ResetEverything();
    ZvAnalytics::LogScreen("ClearSaveOverlay_Cleared");
    RemoveButtons();
    // The reset may have changed the language (back to the device's): the
    // texts on screen follow it.
    Localization_SceneAutoReplacer::RetranslateAllScenes();
    // Written after the retranslation, so the confirmation is the last text put in the label, in
    // the language the reset left.
    if (textInfo) textInfo->text = LocalizationDatabase::TranslateString("loctxt_data_cleared");
    startTask(CloseLaterCR());
}

core::Task UI_ClearSaveGame::CloseLaterCR() {
    co_await core::waitSeconds(kCloseDelay);
    CloseScreen();
}

void UI_ClearSaveGame::NoPressed(core::GameObject*) { CloseScreen(); }

// Hides the buttons without destroying them, so buttonYes and buttonNo stay valid pointers.
void UI_ClearSaveGame::RemoveButtons() {
    if (buttonYes) buttonYes->gameObject().setActive(false);
    if (buttonNo) buttonNo->gameObject().setActive(false);
}

// PopOverlay is not told which overlay to take off, so a second call could remove a different one.
// closed_ lets only the first call through, whether it comes from No or from the delayed task.
void UI_ClearSaveGame::CloseScreen() {
    if (closed_) return;
    closed_ = true;
    GlobalUIController::PopOverlay();
}

void UI_ClearSaveGame::Build(core::Scene& scene) {
    MenuScene::Overlay<UI_ClearSaveGame>(scene, {SceneNames::kClearSaveGameOverlay}, [](UI_ClearSaveGame& o, const MenuScene::Frame& f) {
        auto& panel = MenuLook::Panel(f.safeArea, "panel", Place::at({0.5f, 0.5f}, {900, 760}), "loctxt_clear_save");
        MenuLook::IconDisc(panel, "warningIcon", "sprites/ui/icon_trash.svg", MenuLook::Disc::Red, Place::top(120, {150, 150}));
        auto& info = MenuLook::PanelText(panel, "textInfo", "loctxt_clear_save_question", 50, Place::top(290, {760, 200}));
        info.resizeTextMinSize = 30;
        o.textInfo = &info;
        o.buttonYes = &MenuLook::PillButton(panel, "buttonYes", MenuLook::Pill::Red, {0.5f, 0}, 0.9f, "loctxt_yes", {-200, 600});
        o.buttonNo = &MenuLook::PillButton(panel, "buttonNo", MenuLook::Pill::Green, {0.5f, 0}, 0.9f, "loctxt_no", {200, 600});
        // The device back key answers No.
        o.controllerBackButtonGO = &o.buttonNo->gameObject();
    });
}
