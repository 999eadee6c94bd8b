/*
 * Shows a development page that prints the player's progress as plain lines of text. Lines turns a
 * save record into strings, and Build lays them out one below the other on a panel.
 * UI_UnlocksButton is the way in: it opens the page in development builds and destroys itself in
 * others.
 */
#include "screens/UI_ViewUnlocks.h"

#include "core/Device.h"
#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"
#include "screens/MenuLook.h"
#include "services/ZvAnalytics.h"
#include "ui/GlobalUIController.h"
#include "ui/MenuScene.h"
#include "ui/SceneNames.h"
#include "ui/UIHelper.h"

using namespace core::ui;

// Gives one line for each progress slot and then two lines of totals. Progress comes from the
// record passed in, but level rules and the level count come from the global settings.
std::vector<std::string> UI_ViewUnlocks::Lines(SaveState_GameVars& s) {
    std::vector<std::string> out;
    const auto& db = GameVars::bingo;
    for (int32_t slot = 0; slot < GameVars_Bingo::numProgressSlots; ++slot) {
        // Slots go in pairs, one land after another: slot 3 is land 1, path 1, and prints as "Land
        // 2, 4 cards".
        const int32_t land = slot / 2, path = slot % 2;
        const ProgressSlot& f = s.slots[static_cast<size_t>(slot)];
        const auto& settings = GlobalDatabase::GetAsset().bingoGlobalDatabase;
        const GameplaySettings& g = path == 0 ? settings.settings_2cards : settings.settings_4cards;
        // One is added for display, and the cap keeps the line from showing more open levels than
        // exist.
        const int32_t open = std::min(GameVars_Bingo::HighestUnlockedLevel(g, f.numBingos) + 1, db.totalLevels);
        out.push_back("Land " + std::to_string(land + 1) + ", " + (path == 0 ? "2" : "4") + " cards: " +
                      std::to_string(f.numBingos) + " bingos, level " + std::to_string(open) + "/" +
                      std::to_string(db.totalLevels) + " open, picture " + std::to_string(f.currentImageBeingRevealed + 1));
    }
    // Summed in 64 bits so that several large 32-bit amounts can't overflow together.
    int64_t tokens = 0;
    for (int32_t t : s.landTokens.list) tokens += t;
    out.push_back("Lands open: " + std::to_string(s.maxLandUnlocked + 1) + " of " + std::to_string(GameVars_Bingo::NumLands) +
                  ", land tokens " + std::to_string(tokens));
    out.push_back("Coins " + std::to_string(s.cash) + ", keys " + std::to_string(s.numKeys) + ", pieces " +
                  std::to_string(s.numPuzzlePiecesOwned) + ", charms " + std::to_string(s.numLuckyCharmsOwned));
    return out;
}

void UI_ViewUnlocks::InitScreen() {
    InitScreenBase();
    ZvAnalytics::LogScreen(SceneNames::kViewUnlocks);
}

void UI_ViewUnlocks::Build(core::Scene& scene) {
    MenuScene::Screen<UI_ViewUnlocks>(scene, {SceneNames::kViewUnlocks}, [](UI_ViewUnlocks& v, const MenuScene::Frame& f) {
        MenuScene::BackButton(f.safeArea, v);
        auto& panel = MenuLook::Panel(f.safeArea, "panel", Place::top(330, {940, 1300}), "Unlocks");
        // Read once while the scene is built; later changes to the record don't reach the page.
        const auto lines = Lines(GameVars::bingo.saveState);
        for (size_t i = 0; i < lines.size(); ++i) {
            // Each line starts 170 below the last and is 150 high, leaving a gap of 20.
            auto& t = MenuLook::PanelText(panel, "line_" + std::to_string(i + 1), lines[i], 40,
                                          Place::top(140 + 170 * static_cast<float>(i), {820, 150}), TextAnchor::MiddleLeft);
            t.resizeTextMinSize = 24;
        }
    });
}

void UI_UnlocksButton::start() {
    // Returning right after the destroy keeps the handler from being wired to a button that is
    // going away.
    if (!core::device::isDevelopmentBuild()) {
        gameObject().destroy();
        return;
    }
    UIHelper::AddButton(buttonUnlocks, [this](core::GameObject* go) { UnlocksPressed(go); });
}

void UI_UnlocksButton::UnlocksPressed(core::GameObject*) {
    GlobalUIController::StartScreen(SceneNames::kViewUnlocks, 0.3f, true);
}
