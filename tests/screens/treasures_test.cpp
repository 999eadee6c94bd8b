// The chest overlay: keys, the six prizes and their payouts, the reset when
// all six are open, the close button, the save after every chest, and a
// prize table that cannot fill the chests.
#include "overlay_fixture.h"

#include <set>

#include "audio_anim/AnimController.h"
#include "core/anim/Animation.h"
#include "core/ui/Text.h"
#include "screens/UI_LevelOver.h"
#include "screens/UI_PicReveal.h"
#include "screens/UI_Treasures_ChestItem.h"

using namespace overlaytest;

namespace {
// Sets up the chest overlay by key count. A test changes the prize table or the language before
// calling Open, because Open is where the table gets checked and the chests are filled.
class TreasuresTest : public OverlayTest {
protected:
    // Six copies of one prize, so any shuffle gives it.
    void SixOf(TreasureReward type, int lo, int hi) { prizes().assign(6, TreasureRewardItem{type, lo, hi}); }
    // The key count goes into the live record first, since InitFromController builds the key text,
    // the close button and the chests' state from it.
    void Open(int keys) {
        saved().numKeys = keys;
        chests->InitFromController();
        frames();
    }
    // Counts from 0, while the objects are named from 1, so Chest(0) is "Chest_1". The index is
    // not checked here; callers keep to 0 to 5.
    UI_Treasures_ChestItem& Chest(int i) { return *chests->chestItems[static_cast<size_t>(i)]; }
    // Calls the overlay's handler directly instead of going through a pointer hit, so a press
    // reaches it even when the chest is already open or no key is left.
    void Press(int i) {
        chests->ButtonPressed(&Chest(i).gameObject());
        frames();
    }
    std::string KeysText() const { return chests->keysLeftText->text; }
};
}  // namespace

TEST_F(TreasuresTest, ChestsAreNumberedInReadingOrderAndHoldAShuffleOfTheFirstSixPrizes) {
    Open(1);
    // Fatal on failure, because the loop below indexes six items.
    ASSERT_EQ(chests->chestItems.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Chest(i).gameObject().name(), "Chest_" + std::to_string(i + 1));
        EXPECT_EQ(Chest(i).index, i);
    }
    // The shuffle order is random, so only the contents are compared. A multiset also catches a
    // prize dealt twice, which a set would hide.
    EXPECT_EQ(std::multiset<int>(chests->treasureIndexList.begin(), chests->treasureIndexList.end()),
              (std::multiset<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(TreasuresTest, OneKeyReadsSingularThenTheCloseButtonShowsWithThePlural) {
    Open(1);
    EXPECT_EQ(KeysText(), "1 key left");
    EXPECT_FALSE(closeShowing(chests->closeButton));
    // Spends the only key: the count goes from 1 to 0, the text turns plural and the close button
    // appears.
    Press(3);
    EXPECT_EQ(saved().numKeys, 0);
    EXPECT_EQ(KeysText(), "0 keys left");
    EXPECT_TRUE(closeShowing(chests->closeButton));
    // A second chest without a key stays shut.
    Press(4);
    EXPECT_FALSE(Chest(4).isOpen);

    // Set to a value other than None first, so that the check after closing proves the close
    // button cleared it.
    UI_LevelOver::nextState = UI_LevelOver::NextState::Treasures;
    tap(chests->closeButton->gameObject());
    EXPECT_FALSE(chests->gameObject().activeSelf());
    EXPECT_EQ(UI_LevelOver::nextState, UI_LevelOver::NextState::None);
}

TEST_F(TreasuresTest, EightKeysOpenSixResetAfterTwoSecondsThenTwoMore) {
    Open(8);
    // Real taps this time, so each closed chest must also be reachable by the pointer. Six of the
    // eight keys go, which leaves 2 and keeps the close button hidden.
    for (int i = 0; i < 6; ++i) tap(Chest(i).gameObject());
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Chest(i).isOpen) << i;
    EXPECT_EQ(saved().numKeys, 2);
    EXPECT_FALSE(closeShowing(chests->closeButton));

    // Before the reset every chest is open, so taps spend nothing.
    seconds(1.9f);
    Press(0);
    EXPECT_EQ(saved().numKeys, 2);
    EXPECT_TRUE(Chest(0).isOpen);
    // 1.9 and 0.2 seconds together step just over the two-second delay, so the reset must fall
    // between the two checks.
    seconds(0.2f);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(Chest(i).isOpen) << i;
    EXPECT_EQ(chests->numChestsOpen, 0);

    Press(2);
    Press(5);
    EXPECT_EQ(saved().numKeys, 0);
    EXPECT_EQ(KeysText(), "0 keys left");
    EXPECT_TRUE(closeShowing(chests->closeButton));
    seconds(2.5f);  // no keys: no reset
    EXPECT_TRUE(Chest(2).isOpen);
}

// One prize kind with what it must pay and show. The piece gain is an inclusive range because the
// amount is drawn; kinds that pay no pieces use 0 to 0, so any change fails.
struct PrizeCase {
    const char* name;
    TreasureRewardItem prize;
    int coins, treasures, piecesLo, piecesHi;  // expected gains
    const char* look;                            // the look that shows
    const char* collectSound;                    // "" none
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// PrizeCase. Failures then print the case name instead of raw bytes.
void PrintTo(const PrizeCase& c, std::ostream* os) { *os << c.name; }

class PrizeTest : public TreasuresTest, public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(PrizeTest, PaysTheDrawnAmountAndShowsIt) {
    const PrizeCase& c = GetParam();
    // All six entries are the same, so chest 0 holds this prize whatever the shuffle does.
    prizes().assign(6, c.prize);
    // Gains are measured against these starting values, so the test does not depend on what a new
    // record holds.
    const int cash0 = saved().cash, treasures0 = saved().numTreasureOwned, pieces0 = saved().numPuzzlePiecesOwned;
    Open(1);
    Press(0);
    UI_Treasures_ChestItem& chest = Chest(0);
    EXPECT_FALSE(chest.closedGO->activeSelf());
    EXPECT_EQ(chest.openEmptyGO->activeSelf(), std::string(c.look) == "empty");
    EXPECT_EQ(chest.openHasTreasureGO->activeSelf(), std::string(c.look) == "prize");
    // An exact count, not a range: the treasure case has the range 3 to 5 and still adds just 1.
    EXPECT_EQ(saved().numTreasureOwned - treasures0, c.treasures);
    const int pieces = saved().numPuzzlePiecesOwned - pieces0;
    EXPECT_GE(pieces, c.piecesLo);
    EXPECT_LE(pieces, c.piecesHi);
    // The drawn amount is not known beforehand, so it is read back from the cash gained. The text
    // must show that same number, which fails if payout and label were drawn separately.
    if (c.prize.type == TreasureReward::Coins) {
        const int coins = saved().cash - cash0;
        EXPECT_GE(coins, c.prize.minValue);
        EXPECT_LE(coins, c.prize.maxValue);
        EXPECT_EQ(chest.treasureAmountText->text, std::to_string(coins));
    } else {
        EXPECT_EQ(saved().cash, cash0);
    }
    if (c.prize.type == TreasureReward::PuzzlePieces) {
        EXPECT_EQ(chest.treasureAmountText->text, std::to_string(pieces));
    }
    if (c.prize.type == TreasureReward::Treasure) {
        EXPECT_EQ(chest.treasureAmountText->text, "Treasure");
    }
    // Checked right after the press, while the clip is still running; an empty chest must not play
    // it.
    EXPECT_EQ(chest.openAnim->isPlaying(UI_Treasures_ChestItem::kOpenClip), std::string(c.look) == "prize");

    // The chest opens with its own sound at once, collects a second later.
    EXPECT_TRUE(played(chests->audioGroup, "OpenChest1"));
    for (const char* s : {"CollectTreasure", "CollectJigsaw", "CollectCoin"}) EXPECT_FALSE(played(chests->audioGroup, s));
    seconds(1.1f);
    // Exactly the sound named in the case may have played by now. An empty name equals none of the
    // three, so the None case requires silence.
    for (const char* s : {"CollectTreasure", "CollectJigsaw", "CollectCoin"})
        EXPECT_EQ(played(chests->audioGroup, s), std::string(s) == c.collectSound) << s;
}

// The None case carries the range 5 to 9 on purpose: it must still pay nothing. Case names become
// part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PrizeTest,
    ::testing::Values(PrizeCase{"None", {TreasureReward::None, 5, 9}, 0, 0, 0, 0, "empty", ""},
                      PrizeCase{"TreasureThreeToFive", {TreasureReward::Treasure, 3, 5}, 0, 1, 0, 0, "prize", "CollectTreasure"},
                      PrizeCase{"PuzzlePiecesTwoToFour", {TreasureReward::PuzzlePieces, 2, 4}, 0, 0, 2, 4, "prize", "CollectJigsaw"},
                      PrizeCase{"Coins", {TreasureReward::Coins, 20, 50}, 0, 0, 0, 0, "prize", "CollectCoin"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TreasuresTest, TheTreasureWordIsTranslated) {
    SixOf(TreasureReward::Treasure, 3, 5);
    GameVars::SetCurrentLanguage(Localization_Language::German);
    Open(1);
    Press(0);
    EXPECT_EQ(Chest(0).treasureAmountText->text, "Schatz");
    EXPECT_EQ(KeysText(), "0 Schlüssel übrig");
}

// Russian and Czech word a count of 2-4 apart from 5 and more.
TEST_F(TreasuresTest, KeysAndPiecesLeftFollowThePluralRule) {
    struct Case {
        Localization_Language language;
        int count;
        const char* keys;
        const char* pieces;
    };
    const Case cases[] = {
        {Localization_Language::Russian, 1, "1 ключ остался", "1 фрагмент остался"},
        {Localization_Language::Russian, 3, "3 ключа осталось", "3 фрагмента осталось"},
        {Localization_Language::Russian, 5, "5 ключей осталось", "5 фрагментов осталось"},
        {Localization_Language::Czech, 2, "2 klíče zbývají", "2 dílky zbývají"},
        {Localization_Language::English, 1, "1 key left", "1 piece left"},
        {Localization_Language::English, 4, "4 keys left", "4 pieces left"},
    };
    // Both text functions are static and take the count, so no overlay has to be opened. Russian
    // needs three forms, shown by 1, 3 and 5.
    for (const Case& c : cases) {
        GameVars::SetCurrentLanguage(c.language);
        EXPECT_EQ(UI_TreasuresOverlay::KeysText(c.count), c.keys);
        EXPECT_EQ(UI_PicReveal::PicksText(c.count), c.pieces);
    }
    // The language is global state, so it is put back for whatever runs next.
    GameVars::SetCurrentLanguage(Localization_Language::English);
}

TEST_F(TreasuresTest, EveryChestIsSavedSoAQuitKeepsSpentKeysSpent) {
    // Lowest and highest are both 1, so three chests pay exactly three pieces.
    SixOf(TreasureReward::PuzzlePieces, 1, 1);
    Open(5);
    Press(0);
    Press(1);
    Press(2);
    // The app goes away without another save; the next start reads the file.
    GameVars::bingo = GameVars_Bingo{};
    // The live record was replaced just before, so 5 - 3 = 2 keys and the 3 pieces have to come
    // from the file.
    GameVars::LoadLocal();
    EXPECT_EQ(saved().numKeys, 2);
    EXPECT_EQ(saved().numPuzzlePiecesOwned, 3);
}

TEST_F(TreasuresTest, APrizeTableOfFiveIsRefusedAndTheOverlayStillCloses) {
    prizes().resize(5);
    // Must exist before Open, which is where the refusal is logged.
    core::LogCapture log;
    Open(3);
    EXPECT_TRUE(log.contains("the prize table holds 5 prizes"));
    EXPECT_FALSE(chests->chestsReady());
    Press(0);
    EXPECT_FALSE(Chest(0).isOpen);
    EXPECT_EQ(saved().numKeys, 3);
    // Three keys are left, which would normally hide the close button. A refused table has to show
    // it anyway, or the player could not get out.
    ASSERT_TRUE(closeShowing(chests->closeButton));
    tap(chests->closeButton->gameObject());
    EXPECT_FALSE(chests->gameObject().activeSelf());
    EXPECT_EQ(saved().numKeys, 3);
}

TEST_F(TreasuresTest, APrizeWhoseRangeIsBackwardsIsRefused) {
    // The lowest value 50 is above the highest 20. The index counts from 0 and is the number the
    // log names; one bad entry refuses the whole table.
    prizes()[2] = TreasureRewardItem{TreasureReward::Coins, 50, 20};
    core::LogCapture log;
    Open(2);
    EXPECT_TRUE(log.contains("prize 2"));
    EXPECT_FALSE(chests->chestsReady());
    EXPECT_TRUE(closeShowing(chests->closeButton));
}

// Closed chests rest and rattle; one with a prize opens and keeps shining,
// an empty one pops open; closing them all brings the rest back.
TEST_F(TreasuresTest, ChestStatesFollowTheChestsLooks) {
    SixOf(TreasureReward::Coins, 5, 5);
    // The table has exactly six entries, so each is dealt once: some chest gets the empty one, and
    // the counts below need not know which.
    prizes()[2] = TreasureRewardItem{TreasureReward::None, 0, 0};
    Open(6);
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(Chest(i).animController, nullptr);
        EXPECT_TRUE(Chest(i).animController->IsInState(UI_Treasures_ChestItem::kClosedState));
    }
    for (int i = 0; i < 6; ++i) Press(i);
    int shining = 0, empty = 0;
    // Long enough for the opening to finish and the shine to begin. The sixth press spent the last
    // key, so no reset closes the chests meanwhile.
    frames(200);
    for (int i = 0; i < 6; ++i) {
        if (Chest(i).animController->IsInState("Shine")) ++shining;
        if (Chest(i).animController->IsInState(UI_Treasures_ChestItem::kEmptyState)) ++empty;
    }
    EXPECT_EQ(shining, 5);
    EXPECT_EQ(empty, 1);
    // Closes one chest directly; the state is read with no frame in between, so the change must be
    // immediate.
    Chest(0).SetOpen(false, nullptr);
    EXPECT_TRUE(Chest(0).animController->IsInState(UI_Treasures_ChestItem::kClosedState));
}
