#pragma once
// UI_OptionsMenuOverlay: the options menu that slides in from the right
// over the title (scene "pop_scene_controls_overlay"): settings, language,
// awards, help, credits and clear saved game. A tap beside the panel, its
// close button or the device back key slides it out again; it closes once
// it is off the screen. The panel follows its two markers every frame, so
// it keeps to the layout when the safe area changes.
//
// The same scene opened from the paused round holds UI_PauseScreenOverlay
// instead (no clear save, no language screen: either would end the round).
//
// Ownership: a component of the overlay scene's root; its buttons and
// markers are parts of that scene.
#include "core/Scene.h"
#include "core/ui/Button.h"
#include "screens/SlideInPanel.h"
#include "ui/UI_Generic_BackButtons.h"
#include "ui/UI_Overlay_Base.h"

class UI_OptionsMenuOverlay : public UI_Overlay_Base {
public:
    core::GameObject* sliderMarkerGO = nullptr;
    core::GameObject* sliderOnMarkerGO = nullptr;
    core::GameObject* sliderGO = nullptr;
    UI_Generic_Overlay_BackButton* buttonBack = nullptr;
    core::ui::Button* buttonBackground = nullptr;
    core::ui::Button* buttonHelp = nullptr;
    core::ui::Button* buttonControls = nullptr;
    core::ui::Button* buttonClearSave = nullptr;
    core::ui::Button* buttonAwards = nullptr;
    core::ui::Button* buttonCredits = nullptr;
    core::ui::Button* buttonLanguage = nullptr;
    SlideInPanel slide;

    // The scene "pop_scene_controls_overlay": this menu, or the pause
    // overlay while the round is paused.
    static void BuildControlsOverlayScene(core::Scene& scene);
    static void Build(core::Scene& scene);

    void InitScreen() override { DoInit(); }
    void InitOverlay() override;
    void DoInit();
    void BackPressed(core::GameObject* go);
    void ControlsPresed(core::GameObject* go);
    void AwardsPressed(core::GameObject* go);
    void CreditsPressed(core::GameObject* go);
    void ClearLevelsPressed(core::GameObject* go);
    void HelpPressed(core::GameObject* go);
    void LanguagePressed(core::GameObject* go);

    void update(float dt) override;
};
