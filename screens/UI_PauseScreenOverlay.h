#pragma once
// UI_PauseScreenOverlay: the options menu of the paused round (scene
// "pop_scene_controls_overlay" opened from the round's pause panel):
// settings, awards, help and credits, sliding in from the right like the
// title's menu. Its on-screen position is where the panel was built; it
// keeps the positions it took when it opened.
//
// The round is paused (time scale 0) the whole time this menu is up, so it
// moves with the unscaled frame time; on scaled time it would never arrive.
//
// Ownership: a component of the overlay scene's root.
#include "core/Scene.h"
#include "core/ui/Button.h"
#include "screens/SlideInPanel.h"
#include "ui/UI_Generic_BackButtons.h"
#include "ui/UI_Overlay_Base.h"

class UI_PauseScreenOverlay : public UI_Overlay_Base {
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

    static void Build(core::Scene& scene);

    void InitScreen() override { DoInit(); }
    void InitOverlay() override;
    void DoInit();
    void BackPressed(core::GameObject* go);
    void ControlsPresed(core::GameObject* go);
    void AwardsPressed(core::GameObject* go);
    void CreditsPressed(core::GameObject* go);
    void HelpPressed(core::GameObject* go);

    void update(float dt) override;
};
