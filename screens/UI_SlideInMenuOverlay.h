#pragma once
// UI_SlideInMenuOverlay: what the two slide-in menus share — the panel that
// eases in from its off-screen marker and out again (closing once it is
// off), the tap area beside it, the close button taken over from the
// standard controls, and the settings, awards, credits and help entries.
// UI_OptionsMenuOverlay (the title's menu) and UI_PauseScreenOverlay (the
// paused round's) differ in their entries, where the panel's positions
// come from and which clock moves it.
//
// Ownership: a component of the overlay scene's root; its buttons and
// markers are parts of that scene.
#include "core/ui/Button.h"
#include "screens/SlideInMenuLayout.h"
#include "screens/SlideInPanel.h"
#include "ui/UI_Generic_BackButtons.h"
#include "ui/UI_Overlay_Base.h"

class UI_SlideInMenuOverlay : public UI_Overlay_Base {
public:
    core::GameObject* sliderMarkerGO = nullptr;
    core::GameObject* sliderGO = nullptr;
    UI_Generic_Overlay_BackButton* buttonBack = nullptr;
    core::ui::Button* buttonBackground = nullptr;
    core::ui::Button* buttonHelp = nullptr;
    core::ui::Button* buttonControls = nullptr;
    core::ui::Button* buttonAwards = nullptr;
    core::ui::Button* buttonCredits = nullptr;
    SlideInPanel slide;

    void InitScreen() override { DoInit(); }
    void InitOverlay() override;
    void DoInit() override;
    void BackPressed(core::GameObject* go);
    void ControlsPresed(core::GameObject* go);
    void AwardsPressed(core::GameObject* go);
    void CreditsPressed(core::GameObject* go);
    void HelpPressed(core::GameObject* go);

    void update(float dt) override;

protected:
    // Takes the layout's shared parts, and the entry buttons by their names.
    void TakeParts(const SlideInMenuLayout::Parts& parts);
    // The menu's own entries and positions.
    virtual void WireOwnButtons() {}
    virtual void TakePositions() = 0;
    // Called each frame before the panel moves.
    virtual void FollowLayout() {}
    virtual float FrameTime(float dt) const { return dt; }
};
