/*
 * Compares nothing in memory: the counts on this screen come from the save file itself. Build
 * creates one numbered label per slot, InitScreen makes sure there is a record on disk, and update
 * reads it again at intervals. ShowSavedRecord finds the labels by name, so the names given in
 * Build and those it looks up must stay the same.
 */
#include "dev/UI_DevGallery.h"

#include "core/Files.h"
#include "core/ui/Button.h"
#include "core/ui/Text.h"
#include "core/ui/UiBuild.h"
#include "progress/GameVars.h"
#include "progress/SaveData.h"
#include "screens/ButtonGallery.h"
#include "services/ZvAnalytics.h"
#include "ui/MenuScene.h"

using namespace core::ui;

void UI_DevGallery::Build(core::Scene& scene) {
    MenuScene::Screen<UI_DevGallery>(scene, {kSceneName}, [](UI_DevGallery& host, const MenuScene::Frame& f) {
        MenuScene::BackButton(f.safeArea, host);
        const core::Color ink = core::Color::hex(0x40208F);
        build::rect(f.safeArea, "recordPlate", Place::topLeft({200, 30}, {860, 150}), core::Color(1, 0.97f, 0.92f, 0.9f));
        for (int i = 0; i < 4; ++i) {
            // Two columns, two rows: i = 3 lands at x = 635, y = 105.
            const float x = 215 + static_cast<float>(i % 2) * 420, y = 40 + static_cast<float>(i / 2) * 65;
            build::text(f.safeArea, "savedViewedLabel_" + std::to_string(i + 1), "viewed, slot " + std::to_string(i + 1), 30,
                        Place::topLeft({x, y}, {300, 60}), ink, TextAnchor::MiddleLeft, false);
            build::text(f.safeArea, "savedViewed_" + std::to_string(i + 1), "-", 34, Place::topLeft({x + 300, y}, {80, 60}), ink,
                        TextAnchor::MiddleRight);
        }
        auto& open = build::button(f.safeArea, "buttonOpen", "sprites/ui/button_green.svg", Place::at({0.5f, 0.6f}, {420, 150}),
                                   "loctxt_gallery");
        open.gameObject().addComponent<ButtonGallery>();
    });
}

void UI_DevGallery::InitScreen() {
    InitScreenBase();
    ZvAnalytics::LogScreen(kSceneName);
    bool any = false;
    // Slot s maps to the pair (s / 2, s % 2), so s = 2 is (1, 0). A single slot above 0 is enough
    // to leave all four untouched.
    for (int s = 0; s < 4; ++s) any = any || GameVars::bingo.GetImageBeingRevealed(s / 2, s % 2) > 0;
    if (!any)
        for (int s = 0; s < 4; ++s) GameVars::bingo.SetImageBeingRevealed(s / 2, s % 2, kSeed[s]);
    // Saves before the first read, so that the labels reflect the state just set up.
    SaveData::LocalSaveAll();
    ShowSavedRecord();
}

void UI_DevGallery::ShowSavedRecord() {
    // Parsed into separate objects, which leaves the running game's record alone.
    SaveState_GameVars onDisk;
    const auto text = core::files::readText(SaveData::GetLoadFullName(GameVars_Bingo::chunkName, GameVars_Bingo::loadFileVersion));
    const bool ok = text && onDisk.FromJson(*text);
    GameVars_Bingo view;
    view.saveState = onDisk;
    for (int s = 0; s < 4; ++s) {
        int viewed = 0;
        for (int i = 0; i < GameVars_Bingo::numImages; ++i) viewed += view.HasImageBeenViewed(s / 2, s % 2, i) ? 1 : 0;
        // A file that is absent or does not parse shows "-", which keeps it apart from a true
        // count of 0.
        if (auto* go = gameObject().findDescendant("savedViewed_" + std::to_string(s + 1)))
            if (auto* t = go->getComponent<Text>()) t->text = ok ? std::to_string(viewed) : "-";
    }
}

void UI_DevGallery::update(float dt) {
    UI_Screen_Base::update(dt);
    // The counter starts at 0, so the first update reads at once, then every fifteenth one does.
    if (--framesToRead_ <= 0) {
        framesToRead_ = 15;
        ShowSavedRecord();
    }
}
