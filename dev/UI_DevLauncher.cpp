// "UI_DevLauncher": the title, a panel with the two round starts as large
// pill buttons and the developer pages as a row of round icon buttons.
#include "dev/UI_DevLauncher.h"

#include "audio_anim/MusicController.h"
#include "core/audio/AudioClip.h"
#include "progress/GlobalDatabase.h"

#include <algorithm>

#include "core/ui/UiBuild.h"
#include "progress/GameVars.h"
#include "progress/SaveData.h"
#include "services/ZvAnalytics.h"
#include "ui/ButtonAnimator.h"
#include "ui/GlobalUIController.h"
#include "ui/MenuScene.h"
#include "ui/UIHelper.h"

using namespace core::ui;

void UI_DevLauncher::InitScreen() {
    InitScreenBase();
    for (const Entry& e : kEntries) {
        core::GameObject* go = GetChildGO(&gameObject(), e.buttonName);
        if (!go) continue;
        // Not pushed: the launcher is the root every developer page starts
        // from, and rounds come back to it by name.
        UIHelper::AddButton(go->getComponent<Button>(), UIHelper::ButtonFunctionDelegate([e](core::GameObject*) {
                                if (e.questPath != kNotARound) PrepareRound(e.questPath, e.land);
                                GlobalUIController::StartScreen(e.scene, 0.3f, false);
                            }));
    }
    // The menu track, as the title screen will play it.
    if (MusicController* music = MusicController::Inst())
        music->PlayMusic(core::audio::AudioClip::stream(GlobalDatabase::GetAsset().uiMusicClip), 0.5f);
    ZvAnalytics::LogScreen(kSceneName);
}

void UI_DevLauncher::PrepareRound(int questPath, int land) {
    GameVars_Bingo& bingo = GameVars::bingo;
    bingo.saveState.questPathIndex = questPath;
    bingo.saveState.questSetIndex = bingo.IsLandSetUnlocked(land) ? land : 0;
    // The slot's newest open level, as a player would pick it on the map
    // (a finished quest replays its last level).
    const int32_t level = std::clamp<int32_t>(bingo.GetHighestUnlockedLevel(), 0, bingo.totalLevels - 1);
    bingo.currentLevelIndex = level;
    bingo.currentDauber = GameVars_Bingo::GetMaxDauberForLevelIndex(level);
    bingo.levelPowerups.clear();
    GameVars::hasComeFromUI = true;
    SaveData::LocalSaveAll();
}

namespace {
const core::Color kInk = core::Color::hex(0x3B2A5A);
const core::Color kInkSoft = core::Color::hex(0x6B5A8A);
const core::Color kGold = core::Color::hex(0xFFC93C);
const core::Color kBrandDeep = core::Color::hex(0x40208F);

const UI_DevLauncher::Entry& EntryNamed(const std::string& buttonName) {
    for (const auto& e : UI_DevLauncher::kEntries)
        if (buttonName == e.buttonName) return e;
    return UI_DevLauncher::kEntries.front();
}

Place Shifted(Place p, float dx) {
    p.position.x += dx;
    return p;
}

void Pressable(Button& b) { b.gameObject().addComponent<ButtonAnimator>(); }

// A 420 x 150 pill scaled whole; its face (and so the label) sits a little
// above the middle, over the lip.
void PillButton(core::GameObject& panel, const char* name, const char* sprite, float y, float scale) {
    const core::Vec2 size{420 * scale, 150 * scale};
    auto& b = build::button(panel, name, sprite, Place::top(y, size));
    const float lip = 12 * scale;
    auto& label = build::text(b.gameObject(), "label", EntryNamed(name).label, static_cast<int>(40 * scale),
                              Place::fill(30 * scale, 0, 30 * scale, lip));
    label.shrinkToFit = true;
    label.effect = TextEffect::Shadow;
    label.effectColor = core::Color(0, 0, 0, 0.28f);
    label.effectDistance = {0, 4};
    Pressable(b);
}

// A round 150 x 150 button scaled whole with its picture (an icon, or a
// short text when no icon says it) and a caption under it.
void IconButton(core::GameObject& panel, const char* name, float x, float y, const char* icon, const char* glyph) {
    constexpr float kScale = 1.4f;
    const float side = 150 * kScale;
    auto& b = build::button(panel, name, "sprites/ui/button_round.svg", Shifted(Place::top(y, {side, side}), x));
    // The face's centre is at 70 of 150.
    const Place face = Place::at({0.5f, 70.f / 150.f}, {96 * kScale, 96 * kScale});
    if (icon) {
        build::image(b.gameObject(), "icon", icon, face).raycastTarget = false;
    } else {
        auto& t = build::text(b.gameObject(), "icon", glyph, 84, face);
        t.effect = TextEffect::Shadow;
        t.effectColor = core::Color(0, 0, 0, 0.28f);
        t.effectDistance = {0, 4};
    }
    auto& caption = build::text(panel, std::string(name) + "Caption", EntryNamed(name).label, 40,
                                Shifted(Place::top(y + side + 12, {270, 100}), x), kInk, TextAnchor::UpperCenter);
    caption.lineSpacing = 0.95f;
    Pressable(b);
}

void BuildContent(core::GameObject& safe) {
    auto& title = build::text(safe, "title", "Bingo Quest", 150, Place::top(150, {1040, 220}), kGold);
    title.shrinkToFit = true;
    // Outlined, so it reads on the bright sky of the menu picture.
    title.effect = TextEffect::Outline;
    title.effectColor = kBrandDeep;
    title.effectDistance = {6, 6};

    auto& panel = build::image(safe, "panel", "sprites/ui/panel.svg", Place::top(520, {920, 1240}));
    auto& panelGo = panel.gameObject();
    PillButton(panelGo, "buttonPlay2Cards", "sprites/ui/button_green.svg", 150, 1.76f);
    PillButton(panelGo, "buttonPlay4Cards", "sprites/ui/button_orange.svg", 450, 1.76f);
    build::text(panelGo, "toolsHeading", "Developer pages", 44, Place::top(775, {760, 64}), kInkSoft);
    IconButton(panelGo, "buttonAllTexts", -270, 860, nullptr, "Aa");
    IconButton(panelGo, "buttonScreens", 0, 860, "sprites/ui/icon_gallery.svg", nullptr);
    IconButton(panelGo, "buttonEngineDemo", 270, 860, "sprites/ui/icon_settings.svg", nullptr);

    // The ribbon overlaps the panel's top edge, so it comes after it.
    auto& ribbon = build::image(safe, "header", "sprites/ui/panel_header.svg", Place::top(420, {760, 180}));
    auto& heading = build::text(ribbon.gameObject(), "label", "Pick a start", 64, Place::fill(40, 0, 40, 24));
    heading.shrinkToFit = true;
    heading.effect = TextEffect::Shadow;
    heading.effectColor = kBrandDeep.withAlpha(0.6f);
    heading.effectDistance = {0, 4};
}
}  // namespace

void UI_DevLauncher::Build(core::Scene& scene) {
    MenuScene::Screen<UI_DevLauncher>(scene, {kSceneName}, [](UI_DevLauncher& launcher, const MenuScene::Frame& f) {
        BuildContent(f.safeArea);
        MenuScene::BackButton(f.safeArea, launcher);  // to the title
    });
}
