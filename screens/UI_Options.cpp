// The sound and controls screen's look: a cream panel under the back
// arrow with two slider rows (master volume, tilt sensitivity) and the two
// control methods as tiles, the one in use ticked.
#include "screens/UI_Options.h"

#include <cmath>

#include "audio_anim/MusicController.h"
#include "core/audio/AudioSystem.h"
#include "core/ui/UiBuild.h"
#include "progress/PreferencesScript.h"
#include "screens/MenuLook.h"
#include "services/ZvAnalytics.h"
#include "ui/MenuScene.h"
#include "ui/SceneNames.h"

using namespace core::ui;

std::string UI_Options::GetPercentText(float value, float max) {
    // A zero maximum would divide by zero, so it reads as 0%.
    if (max == 0) return "0%";
    // nearbyint rounds halves to even in the default rounding mode.
    const double percent = std::nearbyint(100.0 / static_cast<double>(max) * static_cast<double>(value));
    // The cast to a whole number keeps std::to_string from writing decimals, which would turn 50
    // into "50.000000%". A value of 0.375 with max 1 gives 37.5, which rounds to the even 38.
    return std::to_string(static_cast<long long>(percent)) + "%";
}

namespace {
// The two method tiles fit this width: 60 margin, 400 tile, 40 gap, 400 tile, 60 margin.
constexpr float kPanelWidth = 960;

// The slider and percent names must match the ones InitScreen looks up. A mismatch raises no
// error: the null checks there just leave that slider or label unconnected.
struct SliderRow {
    const char* slider;   // object names the screen finds
    const char* percent;
    const char* icon;
    MenuLook::Disc disc;
    const char* label;
};

// y is the row's top inside the panel, and each part is placed from it. For y = 120 the label
// covers 120 to 180 and the slider 194 to 250, which leaves 40 before the next row at 290.
void BuildSliderRow(core::GameObject& panel, const SliderRow& r, float y) {
    MenuLook::IconDisc(panel, std::string(r.slider) + "_icon", r.icon, r.disc, Place::topLeft({56, y + 14}, {112, 112}));
    auto& label = MenuLook::PanelText(panel, std::string(r.slider) + "_label", r.label, 44, Place::topLeft({190, y}, {540, 60}),
                                      TextAnchor::MiddleLeft);
    // A long translation shrinks to stay clear of the percent: the label ends at 190 + 540 = 730
    // and the percent starts at 740.
    label.shrinkToFit = true;
    label.resizeTextMinSize = 26;
    // The "100%" is only a first text; UpdateControlsButtons replaces it when the screen comes up.
    auto& percent = MenuLook::PanelText(panel, r.percent, "100%", 40, Place::topLeft({740, y}, {150, 60}), TextAnchor::MiddleRight);
    percent.color = MenuLook::kInkSoft;
    MenuLook::VolumeSlider(panel, r.slider, Place::topLeft({196, y + 74}, {690, 56}));
}

// A method tile: a plate with the method's icon and name, and the "Tick"
// badge shown on the method in use. Not a button: the method is only shown.
void BuildMethodTile(core::GameObject& panel, const char* name, const char* icon, MenuLook::Disc disc, const char* label,
                     float x, float y) {
    auto& tile = build::sliced(panel, name, "sprites/ui/row_button.svg", Place::topLeft({x, y}, {400, 140}), 70, 0.5f);
    MenuLook::IconDisc(tile.gameObject(), "disc", icon, disc, Place::topLeft({14, 10}, {108, 108}));
    auto& t = build::text(tile.gameObject(), "label", label, 46, Place::fill(136, 4, 24, 22), MenuLook::kInk, TextAnchor::MiddleLeft);
    t.shrinkToFit = true;
    t.resizeTextMinSize = 24;
    // The badge hangs over the tile's corner, reaching 330 + 86 = 416 on a tile 400 wide. It is no
    // raycast target, so it takes no pointer input.
    build::image(tile.gameObject(), "Tick", "sprites/ui/check_badge.svg", Place::topLeft({330, -22}, {86, 86})).raycastTarget = false;
}
}  // namespace

void UI_Options::Build(core::Scene& scene) {
    MenuScene::Screen<UI_Options>(scene, {SceneNames::kOptions}, [](UI_Options& o, const MenuScene::Frame& f) {
        MenuScene::BackButton(f.safeArea, o);
        auto& panel = MenuLook::Panel(f.safeArea, "panel", Place::top(330, {kPanelWidth, 860}), "loctxt_sound_controls");
        BuildSliderRow(panel, {"slider_sfx", "txt_sfxPercent", "sprites/ui/icon_sound.svg", MenuLook::Disc::Blue, "loctxt_master_volume"},
                       120);
        BuildSliderRow(panel, {"slider_sensitivity", "txt_SensitivityPercent", "sprites/ui/icon_tilt.svg", MenuLook::Disc::Teal,
                               "loctxt_sensitivity"},
                       290);
        auto& heading = MenuLook::PanelText(panel, "controlMethodLabel", "loctxt_control_method", 44,
                                            Place::topLeft({60, 480}, {840, 60}), TextAnchor::MiddleLeft);
        heading.color = MenuLook::kInkSoft;
        BuildMethodTile(panel, "btn_controls_tilt", "sprites/ui/icon_tilt.svg", MenuLook::Disc::Teal, "loctxt_control_tilt", 60, 570);
        BuildMethodTile(panel, "btn_controls_joypad", "sprites/ui/icon_joypad.svg", MenuLook::Disc::Purple, "loctxt_control_joypad",
                        500, 570);
    });
}

// Finds the parts by name, loads the stored values into the sliders, and only then refreshes the
// ticks and percents.
void UI_Options::InitScreen() {
    PreferencesScript::Save();
    InitScreenBase();
    ZvAnalytics::LogScreen("Options");
    core::GameObject* root = &gameObject();
    tilt = GetChildGO(root, "btn_controls_tilt");
    joypad = GetChildGO(root, "btn_controls_joypad");
    sensitivitySliderGO = GetChildGO(root, "slider_sensitivity");
    SFXSliderGO = GetChildGO(root, "slider_sfx");
    // Both tiles name their badge "Tick", so each is searched for below its own tile; a search
    // from the root could not tell them apart.
    joypadTick = GetChildGO(joypad, "Tick");
    tiltTick = GetChildGO(tilt, "Tick");
    auto text = [root](const char* name) {
        core::GameObject* go = GetChildGO(root, name);
        return go ? go->getComponent<Text>() : nullptr;
    };
    sensitivityPercentText = text("txt_SensitivityPercent");
    sfxPercentText = text("txt_sfxPercent");
    sensitivitySlider = sensitivitySliderGO ? sensitivitySliderGO->getComponent<Slider>() : nullptr;
    sfxSlider = SFXSliderGO ? SFXSliderGO->getComponent<Slider>() : nullptr;
    if (sensitivitySlider) {
        // Set without notifying, so showing the stored value does not count as a change by the
        // player.
        sensitivitySlider->setValueWithoutNotify(PreferencesScript::sensitivity);
        sensitivitySlider->onValueChanged.addListener([this](float v) { SensitivitySliderChanged(v); });
    }
    if (sfxSlider) {
        sfxSlider->setValueWithoutNotify(PreferencesScript::sfxVolume);
        sfxSlider->onValueChanged.addListener([this](float v) { SFXSliderChanged(v); });
    }
    UpdateControlsButtons();
}

// Brings ticks and percents in line with PreferencesScript; it runs on opening and after each
// slider change. Both ticks go off before one goes on, so two are never shown together.
void UI_Options::UpdateControlsButtons() {
    for (core::GameObject* tick : {joypadTick, tiltTick})
        if (tick) tick->setActive(false);
    // Any method other than Joypad is shown as tilt.
    const bool joypadInUse = PreferencesScript::controlMethod == PreferencesScript::ControlMethod::Joypad;
    if (core::GameObject* tick = joypadInUse ? joypadTick : tiltTick) tick->setActive(true);
    // The preferences are read as fractions of 1, so 0.25 shows as 25%.
    if (sensitivityPercentText) sensitivityPercentText->text = GetPercentText(PreferencesScript::sensitivity, 1);
    if (sfxPercentText) sfxPercentText->text = GetPercentText(PreferencesScript::sfxVolume, 1);
}

// Changes the value in memory only; onDestroy writes it out, so a drag does not save at every
// step.
void UI_Options::SensitivitySliderChanged(float value) {
    PreferencesScript::sensitivity = value;
    UpdateControlsButtons();
}

void UI_Options::SFXSliderChanged(float value) {
    PreferencesScript::sfxVolume = value;
    // The preference is already set by now, so the choice is kept even when there is no audio
    // system.
    if (auto* audio = core::audio::AudioSystem::instance()) audio->setMasterVolume(value);
    UpdateControlsButtons();
}

// On the volume slider's release a click is heard at the new level.
void UI_Options::update(float dt) {
    UI_Screen_Base::update(dt);
    const bool held = sfxSlider && sfxSlider->isPressed();
    // True only on the frame where the slider goes from held to free, so one drag gives one click.
    // sfxHeld_ must be updated after this test, or the change would never be seen.
    if (sfxHeld_ && !held) MusicController::PlayButtonClick(sfxSlider);
    sfxHeld_ = held;
}

void UI_Options::onDestroy() { PreferencesScript::Save(); }
