#include "round/LevelCompleteStats.h"

#include <array>
#include <utility>

#include "ui/UI_TextCountup.h"

namespace {
using LCS = LevelCompleteStats;
// The fields a panel may name. Flags are neither numbers nor times, so
// naming one shows the missing-value marker like any unknown name.
// The pickup tallies are found under their table rows' names.
const std::array<std::pair<std::string_view, int32_t*>, 6> kIntFields{{
    {"levelGems", &LCS::levelGems},
    {"levelTotalBingos", &LCS::levelTotalBingos},
    {"levelSingleBingos", &LCS::levelSingleBingos},
    {"levelDoubleBingos", &LCS::levelDoubleBingos},
    {"levelTripleBingos", &LCS::levelTripleBingos},
    {"levelQuadrupleBingos", &LCS::levelQuadrupleBingos},
}};
const std::array<std::pair<std::string_view, float*>, 1> kFloatFields{{{"levelTime", &LCS::levelTime}}};
}  // namespace

void LevelCompleteStats::Reset() {
    unlockedNewLand = false;
    levelGems = 0;
    levelTotalBingos = 0;
    levelSingleBingos = levelDoubleBingos = levelTripleBingos = levelQuadrupleBingos = 0;
    levelPickups.fill(0);
    shouldShowAd = false;
    levelTime = 0.f;
    success = false;
}

std::optional<int32_t> LevelCompleteStats::FindInt(std::string_view name) {
    for (const auto& [n, field] : kIntFields)
        if (n == name) return *field;
    for (const PickupKindRow& row : PickupKinds())
        if (row.resultName == name) return levelPickups[PickupIndex(row.kind)];
    return std::nullopt;
}

std::optional<float> LevelCompleteStats::FindFloat(std::string_view name) {
    for (const auto& [n, field] : kFloatFields)
        if (n == name) return *field;
    return std::nullopt;
}

void LevelCompleteStats::InstallAsCountupSource() {
    UI_TextCountup::SetStatSource({[](std::string_view n) { return FindInt(n); },
                                   [](std::string_view n) { return FindFloat(n); }});
}
