/*
 * Builds the daubers screen and works out which dauber is in use and how far the player has come
 * on each quest path. Build makes the plates and an empty holder and stores SpawnDauber as the
 * template; InitScreen then fills the holder with one button per dauber. Indices run through path
 * 0 first and then path 1, kPerPath in each. Nothing here selects a dauber: the one in use follows
 * from the bingos won.
 */
#include "screens/UI_Daubers.h"

#include <algorithm>

#include "core/Log.h"
#include "core/ui/Button.h"
#include "core/ui/Image.h"
#include "core/ui/Text.h"
#include "core/ui/UiBuild.h"
#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"
#include "progress/SaveData.h"
#include "screens/UI_Dauber.h"
#include "services/ZvAnalytics.h"
#include "ui/ButtonAnimator.h"
#include "ui/MenuScene.h"
#include "ui/SceneNames.h"

using namespace core::ui;

namespace {
const core::Color kInk = core::Color::hex(0x3B2A5A);
constexpr float kCell = 170;
constexpr int kColumns = 5;
// Centres the five columns on a width of 1080: (1080 - 850) / 2 = 115.
constexpr float kGridLeft = (1080 - kCell * kColumns) / 2;
constexpr float kSectionTop[2] = {310, 1100};  // top of each group's label; the plates stand 20 apart

// Lets a text shrink to minSize, so longer translations still fit their box.
Text& Fit(Text& t, int minSize) {
    t.shrinkToFit = true;
    t.resizeTextMinSize = minSize;
    return t;
}

// Splits the index into a path, which picks the plate, and a place k, which fills that plate row
// by row. On path 0, k = 7 is column 2 of row 1: x = 115 + 340 + 8 = 463 and y = 310 + 70 + 170 +
// 8 = 558.
UI_Dauber& SpawnDauber(core::GameObject& parent, int index) {
    const int path = index / UI_Daubers::kPerPath, k = index % UI_Daubers::kPerPath;
    const core::Vec2 at{kGridLeft + static_cast<float>(k % kColumns) * kCell + 8,
                        kSectionTop[path] + 70 + static_cast<float>(k / kColumns) * kCell + 8};
    auto& b = build::button(parent, "Dauber_" + std::to_string(index + 1), "sprites/gallery/dauber_slot.svg",
                            Place::topLeft(at, {kCell - 16, kCell - 16}));
    b.gameObject().addComponent<ButtonAnimator>();
    auto& d = b.gameObject().addComponent<UI_Dauber>();
    d.button = &b;
    // A first picture only; InitFromController puts in the dauber's own art. The images on the
    // button let presses through to it.
    d.dauberImage = &build::image(b.gameObject(), "dauberImage", "sprites/round/dauber_01.svg", Place::fill(18, 18, 18, 18));
    d.dauberImage->raycastTarget = false;
    d.lockImage = &build::image(b.gameObject(), "lockImage", "sprites/gallery/lock.svg", Place::at({0.5f, 0.5f}, {64, 76}));
    d.lockImage->raycastTarget = false;
    d.lockImage->color = core::Color::hex(0x592D93);
    d.tickImage = &build::image(b.gameObject(), "tickImage", "sprites/gallery/tick.svg", Place::topLeft({96, 96}, {70, 70}));
    d.tickImage->raycastTarget = false;
    return d;
}
}  // namespace

void UI_Daubers::Build(core::Scene& scene) {
    MenuScene::Screen<UI_Daubers>(scene, {SceneNames::kDaubers}, [](UI_Daubers& s, const MenuScene::Frame& f) {
        MenuScene::BackButton(f.safeArea, s);
        auto& header = build::image(f.safeArea, "banner", "sprites/ui/panel_header.svg", Place::top(40, {700, 170}));
        auto& title = Fit(build::text(header.gameObject(), "title", "loctxt_daubers", 66, Place::fill(140, 18, 140, 40)), 30);
        title.effect = TextEffect::Shadow;
        title.effectColor = core::Color(0.16f, 0.07f, 0.38f, 0.6f);
        title.effectDistance = {0, 4};
        Fit(build::text(f.safeArea, "hint", "loctxt_dauber_hint", 40, Place::top(226, {900, 70}), kInk), 22);
        const char* sections[2] = {"loctxt_two_card_quest", "loctxt_four_card_quest"};
        for (int p = 0; p < 2; ++p) {
            auto& plate = build::sliced(f.safeArea, "section_" + std::to_string(p + 1), "sprites/ui/panel.svg",
                                        Place::topLeft({kGridLeft - 20, kSectionTop[p]}, {kCell * kColumns + 40, 70 + kCell * 4 + 20}),
                                        60, 0.5f);
            Fit(build::text(plate.gameObject(), "label", sections[p], 42, Place::top(8, {700, 60}), kInk), 22);
        }
        s.dauberHolderTransform = &build::element(f.safeArea, "dauberHolder", Place::fill());
        s.dauberButtonTemplate = SpawnDauber;
    });
}

// Gives the highest dauber place reached on a path, from 0 to kPerPath - 1. Both lands count
// separately and the better one decides: places 3 and 5 give 5, so progress in one land is enough.
int UI_Daubers::ReachedOnPath(int path) {
    const BingoGlobalDatabase& db = GlobalDatabase::GetAsset().bingoGlobalDatabase;
    const GameplaySettings& settings = path == 0 ? db.settings_2cards : db.settings_4cards;
    int reached = 0;
    for (int land = 0; land < 2; ++land) {
        const int slot = GameVars_Bingo::SlotIndex(land, path);
        const int bingos = GameVars_Bingo::SlotOf(GameVars::bingo.saveState, slot)->numBingos;
        reached = std::max(reached, GameVars_Bingo::GetMaxDauberForLevelIndex(GameVars_Bingo::HighestUnlockedLevel(settings, bingos)));
    }
    // Capped so that the result can't run over into the other path's indices.
    return std::min(reached, kPerPath - 1);
}

// Unlike ReachedOnPath, this looks only at the quest being played, through its settings and its
// bingos, and returns an index over both paths. On path 1, place 2 gives kPerPath + 2.
int UI_Daubers::CurrentDauber() {
    const auto& s = GameVars::bingo.saveState;
    // The saved path is brought into 0 to 1, so an odd value in the record can't lead past the
    // last group.
    const int path = std::clamp(s.questPathIndex, 0, 1);
    const GameplaySettings& settings = GameVars::bingo.GameplaySettings();
    const int level = GameVars_Bingo::HighestUnlockedLevel(settings, GameVars::bingo.GetNumBingos());
    return path * kPerPath + std::min(GameVars_Bingo::GetMaxDauberForLevelIndex(level), kPerPath - 1);
}

// Can run again on the same screen: the old buttons are destroyed before new ones are made.
void UI_Daubers::InitScreen() {
    InitScreenBase();
    if (dauberHolderTransform)
        for (const auto& child : dauberHolderTransform->children()) child->destroy();
    // These pointers belong to the buttons just destroyed, and DaubPressed would otherwise still
    // go through them.
    dauberButtons.clear();
    // Template and holder are tested in the loop condition, so if either is missing no button is
    // made and the list stays empty.
    for (int i = 0; i < kNumDaubers && dauberButtonTemplate && dauberHolderTransform; ++i) {
        UI_Dauber& d = dauberButtonTemplate(*dauberHolderTransform, i);
        d.gameObject().setLocalScale({1, 1});
        dauberButtons.push_back(&d);
        d.InitFromController(i, [this](UI_Dauber* pressed) { DaubPressed(pressed); });
    }
    ZvAnalytics::LogScreen("Daubers");
}

// Which button was pressed makes no difference: all of them read their tick and lock again.
void UI_Daubers::DaubPressed(UI_Dauber* /*daub*/) {
    for (UI_Dauber* d : dauberButtons) d->SetState();
}

void UI_Daubers::onDestroy() {
    core::logDebug("UI_Daubers OnDestroy");
    SaveData::LocalSaveAll();
}
