/*
 * Builds a screen with an open button, a back button and a panel of six counters around one
 * overlay, either the treasures or the picture reveal. The build step sets just one of the two
 * overlay pointers, and the later methods branch on whichever is not null. InitScreen seeds and
 * saves the record before it opens the overlay; update then hides the buttons while the overlay is
 * up, handles the keys and refreshes the counters from the save file.
 */
#include "dev/UI_DevOverlayHost.h"

#include <utility>

#include "core/Files.h"
#include "core/Input.h"
#include "core/ui/UiBuild.h"
#include "progress/GameVars.h"
#include "progress/SaveData.h"
#include "screens/UI_LevelOver.h"
#include "screens/UI_PicReveal.h"
#include "screens/UI_TreasuresOverlay.h"
#include "services/ZvAnalytics.h"
#include "ui/MenuScene.h"
#include "ui/SceneNames.h"
#include "ui/UIHelper.h"

using namespace core::ui;

namespace {
// The first string names the value's text object and is also the name ShowSavedRecord looks up, so
// the two lists must agree; a row missing there keeps its "-".
constexpr std::pair<const char*, const char*> kRows[] = {
    {"savedKeys", "keys"},          {"savedPieces", "puzzle pieces"}, {"savedTreasures", "treasures"},
    {"savedCoins", "coins"},        {"savedPicture", "picture"},      {"savedUncovered", "uncovered"},
};

void BuildHost(core::Scene& scene, const char* name, bool chests) {
    MenuScene::Screen<UI_DevOverlayHost>(scene, {name}, [&scene, chests](UI_DevOverlayHost& host, const MenuScene::Frame& f) {
        host.buttonBack = &MenuScene::BackButton(f.safeArea, host);
        const core::Color ink = core::Color::hex(0x40208F);
        build::rect(f.safeArea, "recordPlate", Place::topLeft({200, 30}, {860, 150}), core::Color(1, 0.97f, 0.92f, 0.9f));
        for (size_t i = 0; i < std::size(kRows); ++i) {
            // Three cells to a row: i = 4 gives column 1, row 1, so x = 500 and y = 105, with its
            // value starting at x = 690.
            const float x = 215 + static_cast<float>(i % 3) * 285, y = 40 + static_cast<float>(i / 3) * 65;
            build::text(f.safeArea, std::string(kRows[i].first) + "Label", kRows[i].second, 28,
                        Place::topLeft({x, y}, {190, 60}), ink, TextAnchor::MiddleLeft, false).shrinkToFit = true;
            build::text(f.safeArea, kRows[i].first, "-", 34, Place::topLeft({x + 190, y}, {80, 60}), ink,
                        TextAnchor::MiddleRight);
        }
        host.buttonOpen = &build::button(f.safeArea, "buttonOpen", "sprites/ui/button_green.svg",
                                         Place::at({0.5f, 0.6f}, {420, 150}), chests ? "Chests" : "Reveal");
        if (chests) {
            host.treasures = &UI_TreasuresOverlay::Build(scene);
            host.LeaveBackKeyTo(host.treasures->gameObject());
        } else {
            host.reveal = &UI_PicReveal::Build(scene);
            host.LeaveBackKeyTo(host.reveal->gameObject());
        }
    });
}
}  // namespace

void UI_DevOverlayHost::BuildTreasures(core::Scene& scene) { BuildHost(scene, SceneNames::kDevTreasures, true); }

void UI_DevOverlayHost::BuildPicReveal(core::Scene& scene) { BuildHost(scene, SceneNames::kDevPicReveal, false); }

void UI_DevOverlayHost::InitScreen() {
    InitScreenBase();
    ZvAnalytics::LogScreen(gameObject().name());
    UIHelper::AddButton(buttonOpen, [this](core::GameObject*) { Open(); });
    auto& saved = GameVars::bingo.saveState;
    // Only a count with nothing left is seeded; a positive one stays as it was.
    if (treasures && saved.numKeys <= 0) saved.numKeys = kSeedKeys;
    if (reveal && saved.numPuzzlePiecesOwned <= 0) saved.numPuzzlePiecesOwned = kSeedPieces;
    // Must come before Open, which reads the file back through ShowSavedRecord; otherwise the
    // first rows would miss the seeded amounts.
    SaveData::LocalSaveAll();
    Open();
}

void UI_DevOverlayHost::Open() {
    if (treasures) {
        UI_LevelOver::nextState = UI_LevelOver::NextState::Treasures;
        treasures->InitFromController();
    } else if (reveal) {
        UI_LevelOver::nextState = UI_LevelOver::NextState::PicReveal;
        reveal->InitFromController();
    }
    ShowSavedRecord();
}

bool UI_DevOverlayHost::OverlayShowing() const {
    return (treasures && treasures->gameObject().activeSelf()) || (reveal && reveal->gameObject().activeSelf());
}

Text* UI_DevOverlayHost::Row(const char* name) const {
    core::GameObject* go = gameObject().findDescendant(name);
    return go ? go->getComponent<Text>() : nullptr;
}

void UI_DevOverlayHost::ShowSavedRecord() {
    SaveState_GameVars onDisk;
    const auto text = core::files::readText(SaveData::GetLoadFullName(GameVars_Bingo::chunkName, GameVars_Bingo::loadFileVersion));
    // FromJson is not tried when there is no text. A missing or refused save shows "-" in the
    // rows, which keeps it apart from a real zero.
    const bool ok = text && onDisk.FromJson(*text);
    // The slot the game is on: the reveal reads the same one.
    GameVars_Bingo view;
    // The loaded record goes into a temporary GameVars_Bingo so that the picture getters work on
    // the saved values and not on the live game's.
    view.saveState = onDisk;
    SerializableIntArray* uncovered = view.GetCurrentImageRevealedItems();
    const std::pair<const char*, int> values[] = {
        {"savedKeys", onDisk.numKeys},
        {"savedPieces", onDisk.numPuzzlePiecesOwned},
        {"savedTreasures", onDisk.numTreasureOwned},
        {"savedCoins", onDisk.cash},
        {"savedPicture", view.GetCurrentImageBeingRevealed()},
        {"savedUncovered", uncovered ? uncovered->Count() : 0},
    };
    for (const auto& [name, v] : values)
        if (Text* t = Row(name)) t->text = ok ? std::to_string(v) : "-";
}

void UI_DevOverlayHost::update(float dt) {
    UI_Screen_Base::update(dt);
    const bool showing = OverlayShowing();
    // The overlay has its own close control while it is up.
    if (buttonBack && buttonBack->gameObject().activeSelf() == showing) buttonBack->gameObject().setActive(!showing);
    if (buttonOpen && buttonOpen->gameObject().activeSelf() == showing) buttonOpen->gameObject().setActive(!showing);
    auto& saved = GameVars::bingo.saveState;
    // K and P change the record in memory and do not save it, so the rows keep the old counts
    // until something writes the file.
    if (core::input().keyPressed(SDLK_k)) saved.numKeys += kSeedKeys;
    if (core::input().keyPressed(SDLK_p)) saved.numPuzzlePiecesOwned += 10;
    // The check comes before the step, so this key can bring the picture number up to numImages
    // but not past it.
    if (reveal && core::input().keyPressed(SDLK_n) && GameVars::bingo.GetCurrentImageBeingRevealed() < GameVars_Bingo::numImages) {
        GameVars::bingo.SetCurrentImageBeingRevealed(GameVars::bingo.GetCurrentImageBeingRevealed() + 1);
        GameVars::bingo.ResetCurrentImageRevealedItems();
        if (showing) reveal->InitFromController();
    }
    // The counter starts at 0, so the first update reads at once and after that every fifteenth
    // does, which spares a file read per frame.
    if (--framesToRead_ <= 0) {
        framesToRead_ = 15;
        ShowSavedRecord();
    }
}
