// The round's statistics read by field name, as results panels name them.
#include <gtest/gtest.h>

#include "core/GameObject.h"
#include "core/ui/Text.h"
#include "round/LevelCompleteStats.h"
#include "ui/UI_TextCountup.h"

namespace {

// Each field gets a different value, so a name wired to the wrong field shows up as a wrong number
// instead of matching by chance.
TEST(LevelCompleteStatsByName, FindsEveryNumberByItsFieldName) {
    LevelCompleteStats::Reset();
    LevelCompleteStats::levelTotalBingos = 4;
    LevelCompleteStats::levelKeys = 2;
    LevelCompleteStats::levelCash = 350;
    LevelCompleteStats::levelPuzzlePieces = 1;
    LevelCompleteStats::levelLandTokens = 3;
    LevelCompleteStats::levelTime = 61.5f;
    const std::pair<const char*, int32_t> ints[] = {
        {"levelTotalBingos", 4}, {"levelKeys", 2}, {"levelCash", 350}, {"levelPuzzlePieces", 1}, {"levelLandTokens", 3}};
    for (auto [name, v] : ints) EXPECT_EQ(LevelCompleteStats::FindInt(name), v) << name;
    EXPECT_EQ(LevelCompleteStats::FindFloat("levelTime"), 61.5f);
    // Wrong kind, flags, near misses and other cases are all unknown.
    for (const char* name : {"levelTime", "unlockedNewLand", "success", "levelkeys", "levelKeys ", ""})
        EXPECT_EQ(LevelCompleteStats::FindInt(name), std::nullopt) << name;
    EXPECT_EQ(LevelCompleteStats::FindFloat("levelKeys"), std::nullopt);
    // The statistics are static members that outlive the test, so they are cleared at both ends.
    LevelCompleteStats::Reset();
}

TEST(LevelCompleteStatsByName, CountupsReadTheRoundOnceInstalled) {
    LevelCompleteStats::Reset();
    LevelCompleteStats::levelCash = 25;
    LevelCompleteStats::InstallAsCountupSource();
    core::GameObject go("cash");
    auto& t = go.addComponent<core::ui::Text>();
    auto& c = go.addComponent<UI_TextCountup>();
    c.text = &t;
    c.format = UI_TextCountup::Format::Cash;
    c.variable = "levelCash";
    // No scene drives this object, so the test makes the calls itself: start(), then the lookup of
    // "levelCash" through the installed source, then the steps. Ten steps are enough to bring the
    // shown number to 25.
    c.start();
    c.InitUsingVariable();
    for (int i = 0; i < 10; ++i) c.Step();
    EXPECT_EQ(t.text, "$25");
    // The source is shared by every countup, so an empty one is put back before the next test.
    UI_TextCountup::SetStatSource({});
    LevelCompleteStats::Reset();
}

}  // namespace
