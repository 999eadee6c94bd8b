#pragma once
// UI_OptionsMenuOverlay: the options menu that slides in from the right
// over the title (scene "pop_scene_controls_overlay"): settings, language,
// sound and controls, awards, help, credits and clear saved game. A tap beside the panel, its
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
#include "screens/UI_SlideInMenuOverlay.h"

class UI_OptionsMenuOverlay : public UI_SlideInMenuOverlay {
public:
    core::GameObject* sliderOnMarkerGO = nullptr;
    core::ui::Button* buttonClearSave = nullptr;
    core::ui::Button* buttonLanguage = nullptr;
    core::ui::Button* buttonSoundControls = nullptr;

    // The scene "pop_scene_controls_overlay": this menu, or the pause
    // overlay while the round is paused.
    static void BuildControlsOverlayScene(core::Scene& scene);
    static void Build(core::Scene& scene);

    void ClearLevelsPressed(core::GameObject* go);
    void LanguagePressed(core::GameObject* go);
    void SoundControlsPressed(core::GameObject* go);

protected:
    void WireOwnButtons() override;
    void TakePositions() override;
    void FollowLayout() override { TakePositions(); }

private:
    void CloseAndStartScreen(const char* screen);
};
