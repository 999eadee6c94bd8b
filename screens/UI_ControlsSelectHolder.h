#pragma once
// UI_ControlsSelectHolder: the three volume sliders of the settings overlay
// (music, effects, caller voice, 0 ... 1). Each change goes into the saved
// record and to the mixer at once, so the music is heard changing while the
// slider moves; letting go of the effects or voice slider plays a short
// sample at the new level. The record is saved when the overlay closes.
//
// Ownership: a component in the settings overlay's scene; the sliders, the
// percent labels and the preview players are parts of that scene.
#include "core/Component.h"
#include "core/ui/Slider.h"
#include "core/ui/Text.h"

class AudioPlayerGroup;

class UI_ControlsSelectHolder : public core::Component {
public:
    core::ui::Slider* musicSlider = nullptr;
    core::ui::Slider* sfxSlider = nullptr;
    core::ui::Slider* voSlider = nullptr;
    core::ui::Text* musicPercent = nullptr;
    core::ui::Text* sfxPercent = nullptr;
    core::ui::Text* voPercent = nullptr;
    AudioPlayerGroup* previews = nullptr;  // "PreviewSfx", "PreviewVoice"

    void DoInit();
    void musicSliderChanged(float value);
    void sfxSliderChanged(float value);
    void voSliderChanged(float value);
    void ControlPressed(core::GameObject* go);
    void UpdateSelected() {}

    void start() override { DoInit(); }
    void update(float dt) override;
    void onDestroy() override;

private:
    void ShowPercents();
    void PlayPreview(bool voice);
    bool sfxHeld_ = false;
    bool voHeld_ = false;
};
