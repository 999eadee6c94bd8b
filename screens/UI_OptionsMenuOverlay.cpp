#include "screens/UI_OptionsMenuOverlay.h"

#include "core/Engine.h"
#include "round/GameControllerScript.h"
#include "screens/SlideInMenuLayout.h"
#include "screens/UI_PauseScreenOverlay.h"
#include "screens/UI_ViewUnlocks.h"
#include "services/ZvAnalytics.h"
#include "ui/GlobalUIController.h"
#include "ui/SceneNames.h"
#include "ui/UIHelper.h"

namespace {
bool Registered(const char* scene) { return core::hasEngine() && core::engine().scenes().isRegistered(scene); }

void Wire(core::ui::Button* b, UIHelper::ButtonFunctionDelegate fn) {
    if (b) UIHelper::AddButton(b, std::move(fn));
}
}  // namespace

void UI_OptionsMenuOverlay::InitOverlay() {
    if (overlayHasBeenInitialised) return;
    DoInit();
    overlayHasBeenInitialised = true;
}

void UI_OptionsMenuOverlay::DoInit() {
    if (slide.state != SlideInPanel::kCreated) return;  // once per overlay
    ResetPosition();
    Wire(buttonBackground, [this](core::GameObject* go) { BackPressed(go); });
    Wire(buttonControls, [this](core::GameObject* go) { ControlsPresed(go); });
    Wire(buttonAwards, [this](core::GameObject* go) { AwardsPressed(go); });
    Wire(buttonCredits, [this](core::GameObject* go) { CreditsPressed(go); });
    Wire(buttonHelp, [this](core::GameObject* go) { HelpPressed(go); });
    Wire(buttonClearSave, [this](core::GameObject* go) { ClearLevelsPressed(go); });
    Wire(buttonLanguage, [this](core::GameObject* go) { LanguagePressed(go); });
    if (buttonBack) {
        buttonBack->DisableStandardControls();
        Wire(buttonBack->GetButton(), [this](core::GameObject* go) { BackPressed(go); });
    }
    if (sliderOnMarkerGO) slide.onPosition = sliderOnMarkerGO->localPosition();
    if (sliderMarkerGO) slide.offPosition = sliderMarkerGO->localPosition();
    if (sliderGO) sliderGO->setLocalPosition(slide.offPosition);
    slide.state = SlideInPanel::kSlidingIn;
    ZvAnalytics::LogScreen(gameObject().name());
}

void UI_OptionsMenuOverlay::update(float dt) {
    UI_Overlay_Base::update(dt);
    if (!sliderGO) return;
    // Follow the markers, so the panel keeps to a changed layout.
    if (sliderOnMarkerGO) slide.onPosition = sliderOnMarkerGO->localPosition();
    if (sliderMarkerGO) slide.offPosition = sliderMarkerGO->localPosition();
    bool closeNow = false;
    sliderGO->setLocalPosition(slide.Step(sliderGO->localPosition(), dt, closeNow));
    if (closeNow) PopOverlayPressed(nullptr);
}

void UI_OptionsMenuOverlay::BackPressed(core::GameObject*) {
    if (slide.state == SlideInPanel::kSlidingIn) slide.state = SlideInPanel::kSlidingOut;
}

void UI_OptionsMenuOverlay::ControlsPresed(core::GameObject*) { StartOverlay(SceneNames::kControlsSelectOverlay); }
void UI_OptionsMenuOverlay::AwardsPressed(core::GameObject*) { StartOverlay(SceneNames::kAwardsOverlay); }
void UI_OptionsMenuOverlay::CreditsPressed(core::GameObject*) { StartOverlay(SceneNames::kCreditsOverlay); }
void UI_OptionsMenuOverlay::HelpPressed(core::GameObject*) { StartOverlay(SceneNames::kHelpOverlay); }
void UI_OptionsMenuOverlay::ClearLevelsPressed(core::GameObject*) { StartOverlay(SceneNames::kClearSaveGameOverlay); }

// The languages screen replaces the current one (the back key or a choice
// comes back to it); the menu closes first, so no overlay is left on the
// navigator's stack.
void UI_OptionsMenuOverlay::LanguagePressed(core::GameObject*) {
    if (!GlobalUIController::canPressButton) return;
    PopOverlayPressed(nullptr);
    slide.state = SlideInPanel::kClosed;
    GlobalUIController::StartScreen(SceneNames::kLanguages, 0.3f, true);
}

void UI_OptionsMenuOverlay::BuildControlsOverlayScene(core::Scene& scene) {
    if (GameControllerScript::isPaused) UI_PauseScreenOverlay::Build(scene);
    else Build(scene);
}

void UI_OptionsMenuOverlay::Build(core::Scene& scene) {
    using Row = SlideInMenuLayout::Row;
    using D = MenuLook::Disc;
    MenuScene::Overlay<UI_OptionsMenuOverlay>(scene, {"UI_OptionsMenuOverlay"}, [](UI_OptionsMenuOverlay& o, const MenuScene::Frame& f) {
        std::vector<Row> rows{{"buttonControls", "sprites/ui/icon_settings.svg", D::Blue, "loctxt_settings"}};
        if (Registered(SceneNames::kLanguages)) rows.push_back({"buttonLanguage", "sprites/ui/icon_language.svg", D::Teal, "loctxt_language"});
        rows.push_back({"buttonAwards", "sprites/ui/icon_awards.svg", D::Orange, "loctxt_awards"});
        if (Registered(SceneNames::kHelpOverlay)) rows.push_back({"buttonHelp", "sprites/ui/icon_help.svg", D::Green, "loctxt_help"});
        rows.push_back({"buttonCredits", "sprites/ui/icon_credits.svg", D::Purple, "loctxt_credits"});
        rows.push_back({"buttonClearSave", "sprites/ui/icon_trash.svg", D::Red, "loctxt_clear_save"});
        auto parts = SlideInMenuLayout::Build(f, o, "loctxt_options", rows);
        // Development builds: the progress page, in the corner facing the close button.
        auto& unlocks = MenuLook::RoundButton(*parts.sliderGO, "buttonUnlocks", "sprites/ui/icon_gallery.svg",
                                              {{0, 0}, {0, 0}, {0.5f, 0.5f}, {30, 30}, {130, 130}});
        unlocks.gameObject().addComponent<UI_UnlocksButton>().buttonUnlocks = &unlocks;
        o.sliderGO = parts.sliderGO;
        o.sliderMarkerGO = parts.sliderMarkerGO;
        o.sliderOnMarkerGO = parts.sliderOnMarkerGO;
        o.buttonBackground = parts.buttonBackground;
        o.buttonBack = parts.buttonBack->gameObject().getComponent<UI_Generic_Overlay_BackButton>();
        for (core::ui::Button* b : parts.rows) {
            const std::string& n = b->gameObject().name();
            if (n == "buttonControls") o.buttonControls = b;
            else if (n == "buttonLanguage") o.buttonLanguage = b;
            else if (n == "buttonAwards") o.buttonAwards = b;
            else if (n == "buttonHelp") o.buttonHelp = b;
            else if (n == "buttonCredits") o.buttonCredits = b;
            else if (n == "buttonClearSave") o.buttonClearSave = b;
        }
    });
}
