/*
 * Runs a sliding panel through its states: DoInit wires the buttons, parks the panel at its off
 * position and starts the slide in, and update() moves it from then on. BackPressed only switches
 * the state; the overlay is popped later, by update(), when the slide's step asks for it. The
 * parts have to be in place before DoInit, as it wires only the buttons already set.
 */
#include "screens/UI_SlideInMenuOverlay.h"

#include "services/ZvAnalytics.h"
#include "ui/SceneNames.h"
#include "ui/UIHelper.h"

namespace {
// An absent button is skipped, so a menu may leave entries out.
void Wire(core::ui::Button* b, UIHelper::ButtonFunctionDelegate fn) {
    if (b) UIHelper::AddButton(b, std::move(fn));
}
}  // namespace

void UI_SlideInMenuOverlay::InitOverlay() {
    if (overlayHasBeenInitialised) return;
    DoInit();
    overlayHasBeenInitialised = true;
}

void UI_SlideInMenuOverlay::DoInit() {
    if (slide.state != SlideInPanel::kCreated) return;  // once per overlay
    ResetPosition();
    Wire(buttonBackground, [this](core::GameObject* go) { BackPressed(go); });
    Wire(buttonControls, [this](core::GameObject* go) { ControlsPresed(go); });
    Wire(buttonAwards, [this](core::GameObject* go) { AwardsPressed(go); });
    Wire(buttonCredits, [this](core::GameObject* go) { CreditsPressed(go); });
    Wire(buttonHelp, [this](core::GameObject* go) { HelpPressed(go); });
    WireOwnButtons();
    if (buttonBack) {
        buttonBack->DisableStandardControls();
        Wire(buttonBack->GetButton(), [this](core::GameObject* go) { BackPressed(go); });
    }
    // Has to come before the next line, which reads slide.offPosition.
    TakePositions();
    if (sliderGO) sliderGO->setLocalPosition(slide.offPosition);
    slide.state = SlideInPanel::kSlidingIn;
    ZvAnalytics::LogScreen(gameObject().name());
}

void UI_SlideInMenuOverlay::update(float dt) {
    UI_Overlay_Base::update(dt);
    if (!sliderGO) return;
    FollowLayout();
    bool closeNow = false;
    sliderGO->setLocalPosition(slide.Step(sliderGO->localPosition(), FrameTime(dt), closeNow));
    if (closeNow) PopOverlayPressed(nullptr);
}

void UI_SlideInMenuOverlay::BackPressed(core::GameObject*) {
    // Works only from the sliding-in state, so a second tap during the slide out changes nothing.
    if (slide.state == SlideInPanel::kSlidingIn) slide.state = SlideInPanel::kSlidingOut;
}

void UI_SlideInMenuOverlay::ControlsPresed(core::GameObject*) { StartOverlay(SceneNames::kControlsSelectOverlay); }
void UI_SlideInMenuOverlay::AwardsPressed(core::GameObject*) { StartOverlay(SceneNames::kAwardsOverlay); }
void UI_SlideInMenuOverlay::CreditsPressed(core::GameObject*) { StartOverlay(SceneNames::kCreditsOverlay); }
void UI_SlideInMenuOverlay::HelpPressed(core::GameObject*) { StartOverlay(SceneNames::kHelpOverlay); }

void UI_SlideInMenuOverlay::TakeParts(const SlideInMenuLayout::Parts& parts) {
    sliderGO = parts.sliderGO;
    sliderMarkerGO = parts.sliderMarkerGO;
    buttonBackground = parts.buttonBackground;
    // parts.buttonBack must not be null here, nor may any row below.
    buttonBack = parts.buttonBack->gameObject().getComponent<UI_Generic_Overlay_BackButton>();
    for (core::ui::Button* b : parts.rows) {
        // Rows are told apart by object name. One with another name sets no field here, and an
        // entry without its row keeps its field as it was.
        const std::string& n = b->gameObject().name();
        if (n == "buttonControls") buttonControls = b;
        else if (n == "buttonAwards") buttonAwards = b;
        else if (n == "buttonHelp") buttonHelp = b;
        else if (n == "buttonCredits") buttonCredits = b;
    }
}
