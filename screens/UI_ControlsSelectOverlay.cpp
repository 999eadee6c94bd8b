// "UI_ControlsSelectOverlay": a tall cream panel with the settings' title
// ribbon; volume rows (icon, name, percent, slider), the call-speed chips,
// the auto-daub switch, two rows of flags, and round link buttons at the foot.
#include "screens/UI_ControlsSelectOverlay.h"

#include <string>

#include "audio_anim/SoundTable.h"
#include "core/Log.h"
#include "core/ui/UiBuild.h"
#include "progress/AssistSettings.h"
#include "progress/GameVars.h"
#include "round/GameControllerScript.h"
#include "progress/SaveData.h"
#include "screens/ButtonFlag.h"
#include "screens/MenuLook.h"
#include "screens/UI_ControlsSelectHolder.h"
#include "services/ZvAnalytics.h"
#include "services/ZvLinks.h"
#include "ui/ButtonAnimator.h"
#include "ui/MenuScene.h"
#include "ui/SceneNames.h"
#include "ui/UIHelper.h"

using namespace core::ui;

// The settings shown on the chips and the switch are read here, when the overlay opens; later each
// press handler redraws its own part. The sliders are not touched, since UI_ControlsSelectHolder
// sets itself up.
void UI_ControlsSelectOverlay::DoInit() {
    ResetPosition();
    SetControllerInitialSelection();
    UIHelper::AddButton(buttonClearSaveGame, [this](core::GameObject* go) { ClearSaveGamePressed(go); });
    UIHelper::AddButton(buttonPrivacyPolicy, [this](core::GameObject* go) { PrivacyPolicyPressed(go); });
    UIHelper::AddButton(buttonSupportPage, [this](core::GameObject* go) { SupportPagePressed(go); });
    UIHelper::AddButton(buttonAutoDaub, [this](core::GameObject* go) { AutoDaubPressed(go); });
    InitCallSpeed();
    ShowAutoDaub();
    ZvAnalytics::LogScreen(gameObject().name());
}

// Ticks the chip that matches the saved speed and gives each chip its index. Empty places in the
// array are skipped.
void UI_ControlsSelectOverlay::InitCallSpeed() {
    const int32_t current = GameVars::bingo.saveState.currentCallSpeedIndex;
    for (size_t e = 0; e < callSpeedButtons.size(); ++e) {
        UI_CallSpeedButton* b = callSpeedButtons[e];
        if (!b) continue;
        // The saved index starts at -1, one below the array position: the chips labelled 1 to 5
        // hold -1 to 3, so a saved 0 ticks the chip labelled 2.
        b->index = static_cast<int32_t>(e) - 1;
        b->SetTick(current == b->index);
        UIHelper::AddButton(b->button, [this](core::GameObject* go) { CallSpeedPressed(go); });
    }
}

// One handler serves all the chips: the pressed one is known by the UI_CallSpeedButton on its own
// object. A press from an object without that component changes nothing.
void UI_ControlsSelectOverlay::CallSpeedPressed(core::GameObject* go) {
    const auto* pressed = go ? go->getComponent<UI_CallSpeedButton>() : nullptr;
    if (!pressed) return;
    // A reference into the saved record, so the assignment below is already the change that gets
    // saved.
    int32_t& current = GameVars::bingo.saveState.currentCallSpeedIndex;
    current = pressed->index;
    // Every tick is set again, which clears the old one without having to remember it. Adding 1
    // turns the index back into an array position: the chip labelled 4 stands at position 3 and
    // holds 2, and 3 equals 2 + 1.
    for (size_t e = 0; e < callSpeedButtons.size(); ++e)
        if (callSpeedButtons[e]) callSpeedButtons[e]->SetTick(static_cast<int32_t>(e) == current + 1);
    SaveData::LocalSaveAll();
    core::logDebug("call speed index " + std::to_string(current));
}

void UI_ControlsSelectOverlay::SupportPagePressed(core::GameObject*) { ZvLinks::DoSupportPageLink(); }
void UI_ControlsSelectOverlay::PrivacyPolicyPressed(core::GameObject*) { ZvLinks::DoPrivacyPolicyLink(); }
void UI_ControlsSelectOverlay::ClearSaveGamePressed(core::GameObject*) { StartOverlay(SceneNames::kClearSaveGameOverlay); }

// The flag lives in AssistSettings and not in the saved record, so it is stored by its own Save
// and not by LocalSaveAll.
void UI_ControlsSelectOverlay::AutoDaubPressed(core::GameObject*) {
    AssistSettings::autoDaub = !AssistSettings::autoDaub;
    AssistSettings::Save();
    ShowAutoDaub();
}

// The two pictures lie on the same spot and take opposite states, so one of them shows at a time.
void UI_ControlsSelectOverlay::ShowAutoDaub() {
    if (autoDaubOn) autoDaubOn->setActive(AssistSettings::autoDaub);
    if (autoDaubOff) autoDaubOff->setActive(!AssistSettings::autoDaub);
}

namespace {
// Also the base for centring: the chips, the flags and the link buttons are laid out around half
// of it, 480.
constexpr float kPanelWidth = 960;
// The lowest content is the link captions: 1335 + 140 + 84 = 1559, which leaves 81 below them.
constexpr float kPanelHeight = 1640;

struct VolumeRow {
    const char* name;  // slider object
    const char* icon;
    MenuLook::Disc disc;
    const char* label;
};

// Lays out one row from its top y and returns the slider; the percent label comes back through the
// pointer reference, straight into the holder's field. For y = 110 the slider runs from 184 to
// 240, 20 above the next row at 260. The "100%" stands only until the holder's ShowPercents writes
// the saved value.
Slider& BuildVolumeRow(core::GameObject& panel, const VolumeRow& r, float y, Text*& percent) {
    MenuLook::IconDisc(panel, std::string(r.name) + "Icon", r.icon, r.disc, Place::topLeft({56, y + 14}, {112, 112}));
    MenuLook::PanelText(panel, std::string(r.name) + "Label", r.label, 44, Place::topLeft({190, y}, {540, 60}), TextAnchor::MiddleLeft);
    percent = &MenuLook::PanelText(panel, std::string(r.name) + "Percent", "100%", 40, Place::topLeft({740, y}, {150, 60}),
                                   TextAnchor::MiddleRight);
    percent->color = MenuLook::kInkSoft;
    return MenuLook::VolumeSlider(panel, r.name, Place::topLeft({196, y + 74}, {690, 56}));
}

// Builds the heading and the five chips, and stores each chip in callSpeedButtons at its own
// position, which InitCallSpeed relies on for the index.
void BuildCallSpeed(UI_ControlsSelectOverlay& o, core::GameObject& panel, float y) {
    MenuLook::IconDisc(panel, "callSpeedIcon", "sprites/ui/icon_speed.svg", MenuLook::Disc::Orange, Place::topLeft({56, y}, {112, 112}));
    MenuLook::PanelText(panel, "callSpeedLabel", "loctxt_call_speed", 44, Place::topLeft({190, y + 26}, {700, 60}), TextAnchor::MiddleLeft);
    for (int e = 0; e < 5; ++e) {
        // The centre of the chip, counted from the middle one: e = 0 gives 480 - 332 = 148 and e =
        // 4 gives 812. At 150 wide and 166 apart, the chips leave gaps of 16.
        const float x = kPanelWidth / 2 + static_cast<float>(e - 2) * 166.f;
        auto& chip = build::button(panel, "callSpeed_" + std::to_string(e + 1), "sprites/ui/speed_chip_off.svg",
                                   Place::topLeft({x - 75, y + 128}, {150, 130}));
        auto& tick = build::image(chip.gameObject(), "tick", "sprites/ui/speed_chip_on.svg", Place::fill());
        // The tick covers the whole chip, so it must let presses through to the button beneath;
        // the badge does the same.
        tick.raycastTarget = false;
        build::image(tick.gameObject(), "badge", "sprites/ui/check_badge.svg", Place::topLeft({100, -18}, {62, 62})).raycastTarget = false;
        auto& n = build::text(chip.gameObject(), "number", std::to_string(e + 1), 60, Place::fill(0, 0, 0, 16), MenuLook::kInk);
        n.horizontalOverflow = HorizontalWrapMode::Overflow;
        chip.gameObject().addComponent<ButtonAnimator>();
        // It has to sit on the button's own object, because CallSpeedPressed looks for it on the
        // object that was pressed.
        auto& speed = chip.gameObject().addComponent<UI_CallSpeedButton>();
        speed.button = &chip;
        speed.tickGO = &tick.gameObject();
        o.callSpeedButtons[static_cast<size_t>(e)] = &speed;
    }
}

// Builds the switch as one button with an on and an off picture over each other. Both are made
// here, and ShowAutoDaub picks the one to show.
void BuildAutoDaub(UI_ControlsSelectOverlay& o, core::GameObject& panel, float y) {
    MenuLook::IconDisc(panel, "autoDaubIcon", "sprites/ui/icon_autodaub.svg", MenuLook::Disc::Green, Place::topLeft({56, y}, {112, 112}));
    MenuLook::PanelText(panel, "autoDaubLabel", "loctxt_auto_daub", 44, Place::topLeft({190, y}, {480, 60}), TextAnchor::MiddleLeft);
    auto& info = MenuLook::PanelText(panel, "autoDaubInfo", "loctxt_auto_daub_info", 32, Place::topLeft({190, y + 58}, {480, 70}),
                                     TextAnchor::UpperLeft);
    info.color = MenuLook::kInkSoft;
    info.fontStyle = 0;
    auto& sw = build::element(panel, "buttonAutoDaub", Place::topLeft({700, y + 6}, {190, 110}));
    // A fully transparent image gives the button an area to press without drawing anything. It is
    // 190 by 110, so it reaches 5 past the pictures on each side.
    sw.addComponent<Image>().color = core::Color(0, 0, 0, 0);
    o.buttonAutoDaub = &sw.addComponent<Button>();
    o.autoDaubOff = &build::image(sw, "off", "sprites/ui/switch_off.svg", Place::at({0.5f, 0.5f}, {180, 100})).gameObject();
    o.autoDaubOn = &build::image(sw, "on", "sprites/ui/switch_on.svg", Place::at({0.5f, 0.5f}, {180, 100})).gameObject();
    o.autoDaubOff->getComponent<Image>()->raycastTarget = false;
    o.autoDaubOn->getComponent<Image>()->raycastTarget = false;
}

// Lays the flags out in rows of seven, each row centred on the panel. With y = 975 the second row
// ends at 975 + 112 + 220 = 1307, just above the link buttons at 1335.
void BuildFlags(core::GameObject& panel, float y) {
    MenuLook::IconDisc(panel, "languageIcon", "sprites/ui/icon_language.svg", MenuLook::Disc::Teal, Place::topLeft({56, y}, {112, 112}));
    MenuLook::PanelText(panel, "languageLabel", "loctxt_language", 44, Place::topLeft({190, y + 26}, {700, 60}), TextAnchor::MiddleLeft);
    constexpr int kPerRow = 7;
    constexpr float kCell = 122;
    for (int i = 0; i < static_cast<int>(Localization_Language::Max); ++i) {
        const int row = i / kPerRow, col = i % kPerRow;
        // Whatever the first row does not take goes into the second, so this count holds for seven
        // to fourteen languages. More would need a third row, for which neither the count nor the
        // height is meant.
        const int inRow = row == 0 ? kPerRow : static_cast<int>(Localization_Language::Max) - kPerRow;
        // A full row starts at 480 - 427 = 53. A second row of five would start at 480 - 305 =
        // 175.
        const float x0 = kPanelWidth / 2 - kCell * static_cast<float>(inRow) / 2;
        ButtonFlag::Build(panel, static_cast<Localization_Language>(i),
                          Place::topLeft({x0 + kCell * static_cast<float>(col), y + 112 + 110 * static_cast<float>(row)}, {kCell, 110}));
    }
}

// Here x is the centre of the button and not its left edge. The caption is 280 wide, twice the
// button, so neighbours need centres at least 280 apart.
Button& LinkButton(core::GameObject& panel, const char* name, const char* icon, const char* caption, float x, float y) {
    auto& b = MenuLook::RoundButton(panel, name, icon, Place::topLeft({x - 70, y}, {140, 140}));
    auto& t = MenuLook::PanelText(panel, std::string(name) + "Caption", caption, 34, Place::topLeft({x - 140, y + 140}, {280, 84}),
                                  TextAnchor::UpperCenter);
    t.lineSpacing = 0.95f;
    return b;
}
}  // namespace

void UI_ControlsSelectOverlay::Build(core::Scene& scene) {
    MenuScene::Overlay<UI_ControlsSelectOverlay>(scene, {SceneNames::kControlsSelectOverlay}, [](UI_ControlsSelectOverlay& o, const MenuScene::Frame& f) {
        auto& panel = MenuLook::Panel(f.safeArea, "panel", Place::top(170, {kPanelWidth, kPanelHeight}), "loctxt_settings");
        MenuScene::CloseButton(panel, o, {{1, 0}, {1, 0}, {0.5f, 0.5f}, {-30, 30}, {130, 130}});

        auto& holder = panel.addComponent<UI_ControlsSelectHolder>();
        const VolumeRow rows[] = {
            {"musicSlider", "sprites/ui/icon_music.svg", MenuLook::Disc::Purple, "loctxt_music"},
            {"sfxSlider", "sprites/ui/icon_sound.svg", MenuLook::Disc::Blue, "loctxt_sound_effects"},
            {"voSlider", "sprites/ui/icon_voice.svg", MenuLook::Disc::Red, "loctxt_caller_voice"},
        };
        holder.musicSlider = &BuildVolumeRow(panel, rows[0], 110, holder.musicPercent);
        holder.sfxSlider = &BuildVolumeRow(panel, rows[1], 260, holder.sfxPercent);
        holder.voSlider = &BuildVolumeRow(panel, rows[2], 410, holder.voPercent);
        // PlayPreview finds its players in this group by the names "PreviewSfx" and
        // "PreviewVoice"; a name that is not found simply gives no sample.
        holder.previews = SoundTable::BuildGroup(panel, "settings");

        BuildCallSpeed(o, panel, 570);
        BuildAutoDaub(o, panel, 845);
        BuildFlags(panel, 975);
        // A round in progress writes into the saved record when it ends, so
        // the saved game cannot be cleared from under it.
        const bool inRound = GameControllerScript::isPaused;
        // Keeps the row centred on 480 with either number of buttons: 330 and 630 during a round,
        // otherwise 190, 480 and 770.
        const float x0 = inRound ? 330 : 190, dx = inRound ? 300 : 290;
        o.buttonSupportPage = &LinkButton(panel, "buttonSupportPage", "sprites/ui/icon_support.svg", "loctxt_support", x0, 1335);
        o.buttonPrivacyPolicy =
            &LinkButton(panel, "buttonPrivacyPolicy", "sprites/ui/icon_privacy.svg", "loctxt_privacy_policy", x0 + dx, 1335);
        // During a round the button is not made at all and buttonClearSaveGame stays null. The
        // choice is made once, while the overlay is built.
        if (!inRound)
            o.buttonClearSaveGame = &LinkButton(panel, "buttonClearSaveGame", "sprites/ui/icon_trash.svg", "loctxt_clear_save", x0 + 2 * dx, 1335);
    });
}
