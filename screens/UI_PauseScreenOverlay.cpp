#include "screens/UI_PauseScreenOverlay.h"

#include "core/Engine.h"
#include "core/Time.h"
#include "screens/SlideInMenuLayout.h"
#include "services/ZvAnalytics.h"
#include "ui/SceneNames.h"
#include "ui/UIHelper.h"

namespace {
bool Registered(const char* scene) { return core::hasEngine() && core::engine().scenes().isRegistered(scene); }

void Wire(core::ui::Button* b, UIHelper::ButtonFunctionDelegate fn) {
    if (b) UIHelper::AddButton(b, std::move(fn));
}
}  // namespace

void UI_PauseScreenOverlay::InitOverlay() {
    if (overlayHasBeenInitialised) return;
    DoInit();
    overlayHasBeenInitialised = true;
}

void UI_PauseScreenOverlay::DoInit() {
    if (slide.state != SlideInPanel::kCreated) return;
    ResetPosition();
    Wire(buttonBackground, [this](core::GameObject* go) { BackPressed(go); });
    Wire(buttonControls, [this](core::GameObject* go) { ControlsPresed(go); });
    Wire(buttonAwards, [this](core::GameObject* go) { AwardsPressed(go); });
    Wire(buttonCredits, [this](core::GameObject* go) { CreditsPressed(go); });
    Wire(buttonHelp, [this](core::GameObject* go) { HelpPressed(go); });
    if (buttonBack) {
        buttonBack->DisableStandardControls();
        Wire(buttonBack->GetButton(), [this](core::GameObject* go) { BackPressed(go); });
    }
    if (sliderGO) slide.onPosition = sliderGO->localPosition();
    if (sliderMarkerGO) slide.offPosition = sliderMarkerGO->localPosition();
    if (sliderGO) sliderGO->setLocalPosition(slide.offPosition);
    slide.state = SlideInPanel::kSlidingIn;
    ZvAnalytics::LogScreen(gameObject().name());
}

void UI_PauseScreenOverlay::update(float dt) {
    UI_Overlay_Base::update(dt);
    if (!sliderGO) return;
    bool closeNow = false;
    const float frame = core::hasEngine() ? core::time().unscaledDeltaTime : dt;
    sliderGO->setLocalPosition(slide.Step(sliderGO->localPosition(), frame, closeNow));
    if (closeNow) PopOverlayPressed(nullptr);
}

void UI_PauseScreenOverlay::BackPressed(core::GameObject*) {
    if (slide.state == SlideInPanel::kSlidingIn) slide.state = SlideInPanel::kSlidingOut;
}

void UI_PauseScreenOverlay::ControlsPresed(core::GameObject*) { StartOverlay(SceneNames::kControlsSelectOverlay); }
void UI_PauseScreenOverlay::AwardsPressed(core::GameObject*) { StartOverlay(SceneNames::kAwardsOverlay); }
void UI_PauseScreenOverlay::CreditsPressed(core::GameObject*) { StartOverlay(SceneNames::kCreditsOverlay); }
void UI_PauseScreenOverlay::HelpPressed(core::GameObject*) { StartOverlay(SceneNames::kHelpOverlay); }

void UI_PauseScreenOverlay::Build(core::Scene& scene) {
    using Row = SlideInMenuLayout::Row;
    using D = MenuLook::Disc;
    MenuScene::Overlay<UI_PauseScreenOverlay>(scene, {"UI_PauseScreenOverlay"}, [](UI_PauseScreenOverlay& o, const MenuScene::Frame& f) {
        std::vector<Row> rows{{"buttonControls", "sprites/ui/icon_settings.svg", D::Blue, "loctxt_settings"},
                              {"buttonAwards", "sprites/ui/icon_awards.svg", D::Orange, "loctxt_awards"}};
        if (Registered(SceneNames::kHelpOverlay)) rows.push_back({"buttonHelp", "sprites/ui/icon_help.svg", D::Green, "loctxt_help"});
        rows.push_back({"buttonCredits", "sprites/ui/icon_credits.svg", D::Purple, "loctxt_credits"});
        auto parts = SlideInMenuLayout::Build(f, o, "loctxt_options", rows);
        o.sliderGO = parts.sliderGO;
        o.sliderMarkerGO = parts.sliderMarkerGO;
        o.buttonBackground = parts.buttonBackground;
        o.buttonBack = parts.buttonBack->gameObject().getComponent<UI_Generic_Overlay_BackButton>();
        for (core::ui::Button* b : parts.rows) {
            const std::string& n = b->gameObject().name();
            if (n == "buttonControls") o.buttonControls = b;
            else if (n == "buttonAwards") o.buttonAwards = b;
            else if (n == "buttonHelp") o.buttonHelp = b;
            else if (n == "buttonCredits") o.buttonCredits = b;
        }
    });
}
