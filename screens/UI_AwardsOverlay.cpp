// "UI_AwardsOverlay": a cream panel with a plate per statistic — its
// picture, its name and the figure in bold at the right.
#include "screens/UI_AwardsOverlay.h"

#include "core/ui/UiBuild.h"
#include "progress/GameVars.h"
#include "progress/GlobalStat.h"
#include "screens/MenuLook.h"
#include "services/ZvAnalytics.h"
#include "ui/MenuScene.h"
#include "ui/SceneNames.h"

using namespace core::ui;

namespace {
// A list shorter than the enum reads as 0 for the missing statistics instead of going out of
// bounds.
int32_t Stat(const SaveState_GameVars& s, GlobalStat stat) {
    const auto i = static_cast<size_t>(stat);
    return i < s.statsLevels.list.size() ? s.statsLevels.list[i] : 0;
}

// Thousands grouped with a thin space, which reads in every language.
std::string Figure(int64_t v) {
    // Grouping works on the digits without the sign, so a minus is not counted as a digit; it is
    // put back at the end.
    std::string digits = std::to_string(v < 0 ? -v : v), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // The digits still to come decide where a gap goes. For 1234567 that is before i = 1 (6
        // left) and i = 4 (3 left), giving 1 234 567. The i > 0 test keeps a number like 123 from
        // starting with a gap.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += "\xE2\x80\x89";
        out += digits[i];
    }
    return v < 0 ? "-" + out : out;
}
}  // namespace

std::vector<UI_AwardsOverlay::Row> UI_AwardsOverlay::Rows(const SaveState_GameVars& s) {
    // Held in 64 bits so the weighted sum below cannot overflow 32. For example, 10 singles, 3
    // doubles and 1 triple make 10 + 6 + 3 = 19 lines.
    const int64_t singles = Stat(s, GlobalStat::SingleBingos), doubles = Stat(s, GlobalStat::DoubleBingos);
    const int64_t triples = Stat(s, GlobalStat::TripleBingos), quads = Stat(s, GlobalStat::QuadrupleBingos);
    // A double bingo completes two lines with one daub, and so on.
    const int64_t lines = singles + 2 * doubles + 3 * triples + 4 * quads;
    // Tested from the largest down, so the first count above zero wins. No bingo at all gives 0,
    // which the plate shows as a dash instead of a multiplier.
    const int biggest = quads > 0 ? 4 : triples > 0 ? 3 : doubles > 0 ? 2 : singles > 0 ? 1 : 0;
    int64_t pictures = 0;
    // The slots' values are added together: slots at 2 and 5 count as 7.
    for (const ProgressSlot& slot : s.slots) pictures += slot.currentImageBeingRevealed;
    return {
        {"stat_rounds", "sprites/round/ball_B.svg", "loctxt_stat_rounds", Figure(Stat(s, GlobalStat::Rounds))},
        {"stat_cards", "sprites/round/card.svg", "loctxt_stat_cards", Figure(Stat(s, GlobalStat::Cards))},
        {"stat_daubs", "sprites/round/dauber_01.svg", "loctxt_stat_daubs", Figure(Stat(s, GlobalStat::Daubs))},
        {"stat_bingos", "sprites/round/bingo_mark.svg", "loctxt_stat_bingos", Figure(lines)},
        {"stat_best_bingo", "sprites/round/instant_bingo.svg", "loctxt_stat_best_bingo", biggest > 0 ? "\xC3\x97" + std::to_string(biggest) : "\xE2\x80\x93"},
        {"stat_coins", "sprites/round/coin.svg", "loctxt_stat_coins", Figure(Stat(s, GlobalStat::CoinsWon))},
        {"stat_keys", "sprites/round/key.svg", "loctxt_stat_keys", Figure(Stat(s, GlobalStat::Horseshoes))},
        {"stat_pieces", "sprites/round/puzzle.svg", "loctxt_stat_pieces", Figure(Stat(s, GlobalStat::PuzzlePieces))},
        {"stat_pictures", "sprites/ui/star.svg", "loctxt_stat_pictures", Figure(pictures)},
    };
}

void UI_AwardsOverlay::DoInit() {
    ResetPosition();
    ZvAnalytics::LogScreen(gameObject().name());
}

void UI_AwardsOverlay::Build(core::Scene& scene) {
    MenuScene::Overlay<UI_AwardsOverlay>(scene, {SceneNames::kAwardsOverlay}, [](UI_AwardsOverlay& o, const MenuScene::Frame& f) {
        // The figures are taken once while the overlay is built; nothing here refreshes the plates
        // afterwards.
        const auto rows = Rows(GameVars::bingo.saveState);
        constexpr float kPitch = 128, kTop = 130;
        // The panel grows with the row count: nine rows give 130 + 9 * 128 + 70 = 1352. Plates are
        // 112 high at a pitch of 128, which leaves 16 between them.
        const float height = kTop + kPitch * static_cast<float>(rows.size()) + 70;
        auto& panel = MenuLook::Panel(f.safeArea, "panel", Place::at({0.5f, 0.5f}, {920, height}, {0, 40}), "loctxt_awards");
        MenuScene::CloseButton(panel, o, {{1, 0}, {1, 0}, {0.5f, 0.5f}, {-30, 30}, {130, 130}});
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            auto& plate = build::sliced(panel, r.name, "sprites/ui/stat_plate.svg",
                                        Place::top(kTop + kPitch * static_cast<float>(i), {800, 112}), 50, 0.5f);
            plate.raycastTarget = false;
            build::image(plate.gameObject(), "icon", r.icon, Place::topLeft({18, 8}, {92, 92})).raycastTarget = false;
            // On the 800 wide plate the name's box ends at 550 and the figure's starts at 560, so
            // the two boxes do not overlap.
            MenuLook::PanelText(plate.gameObject(), "label", r.label, 40, Place::fill(130, 6, 250, 14), TextAnchor::MiddleLeft);
            auto& value = MenuLook::PanelText(plate.gameObject(), "value", r.value, 48, Place::fill(560, 6, 34, 14), TextAnchor::MiddleRight);
            value.color = MenuLook::kBrand;
        }
    });
}
