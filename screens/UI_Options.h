#pragma once
// UI_Options: the sound and controls screen ("UI_Options") — the app's
// master volume and the tilt sensitivity on two sliders with their percent,
// and the control method in use (tilt or joypad), shown, not chosen here.
// The values live in PreferencesScript; the screen writes them when it
// opens and when it goes, and the master volume is heard as it moves.
//
// Ownership: a component of the screen's root; the sliders, labels and
// method tiles are parts of its scene, found by name when it comes up.
#include <string>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "core/ui/Slider.h"
#include "core/ui/Text.h"
#include "ui/UI_Screen_Base.h"

class UI_Options : public UI_Screen_Base {
public:
    core::ui::Slider* sensitivitySlider = nullptr;
    core::ui::Slider* sfxSlider = nullptr;
    core::GameObject* sensitivitySliderGO = nullptr;
    core::GameObject* SFXSliderGO = nullptr;
    core::GameObject* joypad = nullptr;
    core::GameObject* tilt = nullptr;
    core::GameObject* joypadTick = nullptr;
    core::GameObject* tiltTick = nullptr;
    core::ui::Text* sensitivityPercentText = nullptr;
    core::ui::Text* sfxPercentText = nullptr;

    // 100 / max x value rounded to the nearest whole number, halves to the
    // even neighbour, then "%": 0.5 -> "50%", 0.125 -> "12%".
    static std::string GetPercentText(float value, float max);

    static void Build(core::Scene& scene);

    void InitScreen() override;
    void UpdateControlsButtons();
    void SensitivitySliderChanged(float value);
    void SFXSliderChanged(float value);

    void update(float dt) override;
    void onDestroy() override;

private:
    bool sfxHeld_ = false;
};
