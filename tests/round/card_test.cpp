// Cards and cells driven through their controller calls: layout from the
// round's seed, pickups, lines, popups, off-by-one markers, taps and the
// dauber mark's animation.
#include <algorithm>
#include <set>

#include "round_fixture.h"

namespace roundtest {
namespace {

// Lists the cells row by row, so position y * 5 + x belongs to cell (x, y). The values are
// zero-based, from 0 to 74.
std::vector<int32_t> Numbers(const BingoCard& card) {
    std::vector<int32_t> out;
    for (const BingoCardNumber* c : card.cardNumbers) out.push_back(c->cardNumberIndex);
    return out;
}

// One letter per cell: K key, C coin, P puzzle piece, L land token, . none.
std::string Pickups(const BingoCard& card) {
    // A cell with two kinds would show only the first letter in this order, so a test that rules
    // out doubles has to ask the cells directly.
    std::string out;
    for (const BingoCardNumber* c : card.cardNumbers)
        out += c->hasKey() ? 'K' : c->hasCoin() ? 'C' : c->hasPuzzlePiece() ? 'P' : c->hasLandToken() ? 'L' : '.';
    return out;
}

class CardTest : public RoundPiecesTest {};

TEST_F(CardTest, SameSeedGivesSameNumbersOnEveryCardWhilePickupsDiffer) {
    AddCard();
    AddCard();
    LayOutCards(777);
    const auto first0 = Numbers(*round.bingoCards[0]), first1 = Numbers(*round.bingoCards[1]);
    const std::string pickups0 = Pickups(*round.bingoCards[0]) + Pickups(*round.bingoCards[1]);
    // Pickups come from the global source and numbers from the round's seed. This extra draw
    // shifts the first without touching the second, which is what the comparisons after the
    // relayout tell apart.
    ZvRandom::RandBetweenInt(0, 10);  // the global source moves on between rounds

    LayOutCards(777);
    EXPECT_EQ(Numbers(*round.bingoCards[0]), first0);
    EXPECT_EQ(Numbers(*round.bingoCards[1]), first1);
    EXPECT_NE(first0, first1) << "the second card continues the sequence";
    EXPECT_NE(Pickups(*round.bingoCards[0]) + Pickups(*round.bingoCards[1]), pickups0);

    LayOutCards(778);
    EXPECT_NE(Numbers(*round.bingoCards[0]), first0);
}

// The layout a seed gives is part of what a replayed or shared round means:
// every draw from the seed (numbers and the occupancy shuffles between
// cards) is pinned here, row by row.
TEST_F(CardTest, SeededLayoutOfTwoCardsIsPinned) {
    AddCard();
    AddCard();
    LayOutCards(777);
    // Reading down a column stays within its block of fifteen: the first holds 14, 0, 1, 6 and 2.
    // A change to the number or order of seeded draws shows up here even when the cards are still
    // valid.
    EXPECT_EQ(Numbers(*round.bingoCards[0]), (std::vector<int32_t>{14, 21, 38, 57, 71,  //
                                                                   0, 23, 32, 48, 61,   //
                                                                   1, 20, 37, 52, 65,   //
                                                                   6, 18, 30, 53, 74,   //
                                                                   2, 16, 33, 51, 69}));
    // This card goes on from where the first card's draws stopped, so an extra draw made for the
    // first would change these numbers too. The cards may share numbers, as with 14 and 71.
    EXPECT_EQ(Numbers(*round.bingoCards[1]), (std::vector<int32_t>{14, 28, 40, 52, 71,  //
                                                                   1, 16, 43, 47, 60,   //
                                                                   6, 19, 31, 58, 63,   //
                                                                   10, 27, 41, 54, 64,  //
                                                                   7, 20, 44, 51, 68}));
}

TEST_F(CardTest, EachColumnHoldsFiveDistinctIndicesOfItsBlock) {
    BingoCard& card = AddCard();
    for (int32_t seed : {0, 1, 42, 99999999, 123456}) {
        LayOutCards(seed);
        ASSERT_EQ(card.cardNumbers.size(), 25u);
        std::set<int32_t> all;
        for (int x = 0; x < 5; ++x) {
            std::set<int32_t> column;
            for (int y = 0; y < 5; ++y) {
                const int32_t n = Cell(card, x, y).cardNumberIndex;
                // Column x owns the indices from x * 15 up to, but not including, x * 15 + 15, so
                // the last column runs from 60 to 74.
                EXPECT_GE(n, x * 15) << "seed " << seed;
                EXPECT_LT(n, x * 15 + 15) << "seed " << seed;
                column.insert(n);
                all.insert(n);
            }
            EXPECT_EQ(column.size(), 5u) << "seed " << seed << " column " << x;
        }
        EXPECT_EQ(all.size(), 25u);
    }
}

TEST_F(CardTest, PickupCountsRoundUpAndStopAtTheCandidates) {
    struct Case {
        float keys, coins, puzzles;
        int wantKeys, wantCoins, wantPuzzles;
    };
    // Fractions round up, so 2.1 puzzle pieces become 3. The 24 cells around the centre go to keys
    // first, then coins, then puzzle pieces: asking for 20, 20 and 1 gives 20 keys, the 4 cells
    // left to coins and no puzzle piece.
    const Case cases[] = {
        {0.f, 0.f, 0.f, 0, 0, 0},
        {1.f, 2.f, 1.f, 1, 2, 1},
        {1.5f, 0.f, 0.f, 2, 0, 0},
        {2.f, 0.5f, 2.1f, 2, 1, 3},
        {30.f, 5.f, 0.f, 24, 0, 0},  // more keys than cells: every cell but the centre
        {20.f, 20.f, 1.f, 20, 4, 0},
    };
    GameVars::bingo.saveState.maxLandUnlocked = 1;  // no land tokens here
    BingoCard& card = AddCard();
    for (const Case& c : cases) {
        settings().NumKeysPerCard = c.keys;
        settings().NumCoinsPerCard = c.coins;
        settings().NumPuzzlePiecesPerCard = c.puzzles;
        LayOutCards(5);
        const std::string p = Pickups(card);
        EXPECT_EQ(std::count(p.begin(), p.end(), 'K'), c.wantKeys) << p;
        EXPECT_EQ(std::count(p.begin(), p.end(), 'C'), c.wantCoins) << p;
        EXPECT_EQ(std::count(p.begin(), p.end(), 'P'), c.wantPuzzles) << p;
        EXPECT_EQ(p[12], '.') << "the centre cell never carries a pickup";
        for (const BingoCardNumber* cell : card.cardNumbers)
            EXPECT_LE(int(cell->hasKey()) + int(cell->hasCoin()) + int(cell->hasPuzzlePiece()), 1);
    }
}

TEST_F(CardTest, LandTokensOnlyWhileTheFirstLandIsBeingOpened) {
    struct Case {
        int maxLand, questSet, tokens;
        int want;
    };
    // All three conditions must hold: no land unlocked, the first quest set, and fewer than 1000
    // tokens. At 999 three cells still carry one; at 1000 none does.
    const Case cases[] = {{0, 0, 0, 3}, {0, 0, 999, 3}, {0, 0, 1000, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}};
    BingoCard& card = AddCard();
    for (const Case& c : cases) {
        auto& save = GameVars::bingo.saveState;
        save.maxLandUnlocked = c.maxLand;
        save.questSetIndex = c.questSet;
        save.landTokens.Set(c.questSet, c.tokens);
        LayOutCards(9);
        const std::string p = Pickups(card);
        EXPECT_EQ(std::count(p.begin(), p.end(), 'L'), c.want) << c.maxLand << " " << c.questSet << " " << c.tokens;
        save.landTokens.Set(c.questSet, 0);
    }
}

TEST_F(CardTest, DaubCompletingTwoLinesScoresTwoBingosWithTwoPopupsInTurn) {
    AddBallsHolder().InitFromController();
    BingoCard& card = AddCard();
    LayOutCards(31);
    // A press daubs only a called number, so without this the presses below would just wobble.
    CallEverything();
    // Row 0 and column 0 are complete but for their shared corner.
    for (int i = 1; i < 5; ++i) {
        Cell(card, i, 0).DoPress(false);
        Cell(card, 0, i).DoPress(false);
    }
    Step();
    ASSERT_EQ(card.GetNumBingos(), 0);
    Cell(card, 0, 0).DoPress(false);
    Step();
    EXPECT_EQ(card.GetNumBingos(), 2);
    EXPECT_EQ(round.collectLines, 2);
    ASSERT_NE(card.popup, nullptr);
    // Both popups come from the one daub, and the step has taken the first out of the queue to
    // play it.
    EXPECT_EQ(card.popupsToPlay.size(), 1u) << "the second waits for the first";
    EXPECT_EQ(card.currentBingoPopupIndex, 1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Cell(card, i, 0).isBingoMarked);
        EXPECT_TRUE(Cell(card, 0, i).isBingoMarked);
    }
    EXPECT_EQ(Cell(card, 1, 1).isBingoMarked, false);

    // Kept because the card clears its own pointer when the popup is done; first must not be read
    // after the step that removes it.
    Card_BingoLinePopup* first = card.popup;
    const float shown = first->timer;
    EXPECT_GT(shown, 0.5f);
    // The timer is in seconds and frames run at 60 a second; the two extra frames cover the
    // rounding down.
    engine().runFrames(static_cast<int>(shown * 60) + 2);
    EXPECT_TRUE(first->isComplete);
    Step();  // removes the first
    EXPECT_EQ(card.popup, nullptr);
    Step();  // starts the second
    ASSERT_NE(card.popup, nullptr);
    EXPECT_EQ(card.currentBingoPopupIndex, 2);
    EXPECT_TRUE(card.popupsToPlay.empty());
    EXPECT_EQ(round.bingoSfx, 2);

    // A complete line never scores again.
    for (int y = 1; y < 5; ++y) Cell(card, 1, y).DoPress(false);
    Step();
    EXPECT_EQ(card.GetNumBingos(), 3) << "column 1 only";
}

// Every standard line on its own: daubing its five cells scores one bingo and
// marks exactly those five.
TEST_F(CardTest, EachStandardLineScoresOnceAndMarksItsOwnFiveCells) {
    struct Line {
        std::string name;
        std::vector<std::pair<int, int>> cells;
    };
    std::vector<Line> lines;
    for (int y = 0; y < 5; ++y) lines.push_back({"row " + std::to_string(y + 1), {{0, y}, {1, y}, {2, y}, {3, y}, {4, y}}});
    for (int x = 0; x < 5; ++x) lines.push_back({"column " + std::to_string(x + 1), {{x, 0}, {x, 1}, {x, 2}, {x, 3}, {x, 4}}});
    lines.push_back({"diagonal down", {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}});
    lines.push_back({"diagonal up", {{0, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 0}}});

    AddBallsHolder().InitFromController();
    BingoCard& card = AddCard();
    CallEverything();
    for (const Line& line : lines) {
        SCOPED_TRACE(line.name);
        // A new layout clears the daubs, the marks and the bingo count, so each line starts from
        // nothing; the seed is the same, and the balls called before the loop stay called.
        LayOutCards(21);
        for (auto [x, y] : line.cells) Cell(card, x, y).DoPress(false);
        Step();
        EXPECT_EQ(card.GetNumBingos(), 1);
        using Cells = std::set<std::pair<int, int>>;
        Cells marked;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                if (Cell(card, x, y).isBingoMarked) marked.insert({x, y});
        EXPECT_EQ(marked, Cells(line.cells.begin(), line.cells.end()));
    }
}

TEST_F(CardTest, PopupTemplatesCycleFromTheSecondAndAnEmptyListStillScores) {
    BingoCard& card = AddCard();
    LayOutCards(3);
    std::vector<int32_t> used;
    for (int i = 0; i < 4; ++i) {
        card.GetInstantBingo();
        Step();
        used.push_back(card.currentBingoPopupIndex);
        // Completing the popup by hand saves waiting for its timer; the step after it lets the
        // card drop it, so the next bingo gets its own popup.
        card.popup->isComplete = true;
        Step();
    }
    // The index moves on before it is used and wraps after the third template, hence 1, 2, 0, 1.
    EXPECT_EQ(used, (std::vector<int32_t>{1, 2, 0, 1}));

    card.bingoPopupTemplates.clear();
    card.GetInstantBingo();
    Step();
    EXPECT_EQ(card.popup, nullptr);
    EXPECT_TRUE(card.popupsToPlay.empty());
    EXPECT_EQ(round.bingoSfx, 5) << "the shout still plays";
    EXPECT_EQ(card.GetNumBingos(), 5);
}

TEST_F(CardTest, OffByOneMarkerOnTheMissingCellButNeverOnTheCentre) {
    AddBallsHolder().InitFromController();
    BingoCard& card = AddCard();
    LayOutCards(8);
    CallEverything();
    struct Case {
        std::vector<std::pair<int, int>> daub;
        std::pair<int, int> missing;
        bool marked;
    };
    // The missing cell is the one left open in a line with four daubs. In the middle row that is
    // (2, 2), the centre, which gets no marker.
    const Case cases[] = {
        {{{0, 0}, {1, 0}, {3, 0}, {4, 0}}, {2, 0}, true},  // top row
        {{{0, 2}, {1, 2}, {3, 2}, {4, 2}}, {2, 2}, false}, // middle row: the centre is missing
        {{{4, 1}, {4, 2}, {4, 3}, {4, 4}}, {4, 0}, true},  // last column, with (4,0) still open
    };
    for (const Case& c : cases) {
        // The relayout clears the last case's daubs; the top row of the first case includes (4,
        // 0), which the third case needs open.
        LayOutCards(8);
        for (auto [x, y] : c.daub) Cell(card, x, y).DoPress(false);
        BingoCardNumber& missing = Cell(card, c.missing.first, c.missing.second);
        EXPECT_EQ(missing.offLineByOneGO->activeSelf(), c.marked);
        EXPECT_FALSE(card.GetCentreNumber()->offLineByOneGO->activeSelf());
        if (c.marked) {
            missing.DoPress(false);
            EXPECT_FALSE(missing.offLineByOneGO->activeSelf()) << "a daub hides its own marker";
        }
    }
}

TEST_F(CardTest, TapsDaubCalledNumbersAndOnlyWobbleOthers) {
    BingoBallsHolder& holder = AddBallsHolder();
    holder.InitFromController();
    BingoCard& card = AddCard();
    LayOutCards(4);
    round.state = BingoRoundBase::State::InPlay;
    round.numBallsStartedWith = round.numBallsRemaining = 75;
    BingoCardNumber& target = Cell(card, 1, 1);
    // Set after the layout, which deals pickups of its own, so the cell has a key whatever was
    // dealt.
    target.SetPickup(PickupKind::Key);

    // Call balls until the target's is in, then twelve more so it has left the visible rack.
    while (!holder.IsInRack(target.cardNumberIndex)) holder.NextBall();
    for (int i = 0; i < 12; ++i) holder.NextBall();
    BingoCardNumber* uncalled = nullptr;
    for (BingoCardNumber* c : card.cardNumbers)
        if (!holder.IsInRack(c->cardNumberIndex)) uncalled = c;
    ASSERT_NE(uncalled, nullptr);

    uncalled->DoPress(false);
    EXPECT_FALSE(uncalled->isDaubed);
    // Six frames are a tenth of a second, in the middle of the wobble; after thirty more the scale
    // must be back at exactly 1.
    engine().runFrames(6);
    EXPECT_GT(uncalled->numberText_SPR->gameObject().localScale().x, 1.05f) << "it wobbles";
    engine().runFrames(30);
    EXPECT_FLOAT_EQ(uncalled->numberText_SPR->gameObject().localScale().x, 1.f);

    target.DoPress(false);
    EXPECT_TRUE(target.isDaubed);
    EXPECT_FALSE(target.PickupPart(PickupKind::Key)->activeSelf());
    EXPECT_FLOAT_EQ(target.numberText_SPR->color.a, RoundArt::kDaubedNumberAlpha) << "dimmed, still legible";
    ASSERT_EQ(round.daubs.size(), 1u);
    EXPECT_FALSE(round.daubs[0].isFreeNumber);
    EXPECT_TRUE(target.hasKey()) << "the round reads the pickup when told of the daub";
    target.DoPress(false);
    EXPECT_EQ(round.daubs.size(), 1u) << "a daubed cell stays as it is";
}

TEST_F(CardTest, MarkFromThePowerupMeterFliesToItsCellInHalfASecond) {
    BingoPowerupHolder& meter = AddMeter();
    BingoCard& card = AddCard();
    card.gameObject().setLocalPosition({300, 400});
    LayOutCards(6);
    BingoCardNumber& free = Cell(card, 3, 3), &tapped = Cell(card, 0, 4);
    free.SetDaubed(true, true, true);
    tapped.SetDaubed(true, false, false);
    Step();
    const core::Vec2 meterPos = meter.gameObject().worldPosition();
    const core::Vec2 cellPos = free.gameObject().worldPosition();
    // One step has run, 0.02 of 0.5 seconds, so the flying mark is still near the meter. The other
    // cell, daubed without a flight, has its mark in place already.
    EXPECT_LT((free.checkHolderGO->worldPosition() - meterPos).length(), (cellPos - meterPos).length() * 0.05f);
    EXPECT_LT((tapped.checkHolderGO->worldPosition() - tapped.gameObject().worldPosition()).length(), 0.01f);
    // With the step before it this makes 26 steps, 0.52 seconds, just past the end of the flight.
    for (int i = 0; i < 25; ++i) Step();
    EXPECT_LT((free.checkHolderGO->worldPosition() - cellPos).length(), 0.01f);
    EXPECT_EQ(free.daubState, 2);
    EXPECT_FLOAT_EQ(free.checkSpriteRenderer->color.a, free.checkAlpha) << "the number shows through";
}

TEST_F(CardTest, PowerupBonusLandsAfterAQuarterSecond) {
    BingoPowerupHolder& meter = AddMeter();
    BingoCard& card = AddCard();
    LayOutCards(6);
    BingoCardNumber& cell = Cell(card, 2, 1);
    // Read before SetPowerupBonus, which moves the sprite to the meter at once.
    const core::Vec2 rest = cell.powerupBonus_SPR->gameObject().worldPosition();
    cell.SetPowerupBonus(1);
    EXPECT_EQ(cell.powerupBonusState, 1);
    EXPECT_LT((cell.powerupBonus_SPR->gameObject().worldPosition() - meter.gameObject().worldPosition()).length(), 0.01f);
    // Twelve steps are 0.24 seconds and still in flight; the thirteenth reaches 0.26 and lands.
    for (int i = 0; i < 12; ++i) Step();
    EXPECT_EQ(cell.powerupBonusState, 1);
    Step();
    EXPECT_EQ(cell.powerupBonusState, 2);
    EXPECT_LT((cell.powerupBonus_SPR->gameObject().worldPosition() - rest).length(), 0.01f);
    EXPECT_EQ(card.GetAllPotentialPowerupBonusNumbers().size(), 24u);
}

TEST_F(CardTest, InstantBingoScoresAtOnceWithItsOwnMark) {
    BingoCard& card = AddCard();
    LayOutCards(2);
    BingoCardNumber& cell = Cell(card, 4, 4);
    // The cell has to be an instant bingo before it is daubed, as the daub is what scores. No step
    // runs before the checks, and no ball has been called: SetDaubed does not ask for that, unlike
    // DoPress.
    cell.SetInstantBingo();
    cell.SetDaubed(true, true, true);
    EXPECT_EQ(card.GetNumBingos(), 1);
    EXPECT_EQ(round.collectLines, 1);
    EXPECT_TRUE(cell.isBingoMarked);
    EXPECT_TRUE(cell.bingo_SPR->texture == cell.bingoSprites[0]);
    EXPECT_FALSE(cell.numberText_SPR->enabled());
}

TEST_F(CardTest, FlashRunsAThirdOfASecondAndEndsTransparent) {
    BingoCard& card = AddCard();
    LayOutCards(1);
    EXPECT_TRUE(card.doingPulse) << "every card flashes as the round starts";
    // Ten steps are 0.2 seconds, so the cover is still visible; eighteen are 0.36, past a third of
    // a second, and the alpha must then be 0 so that no tint stays on the card.
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_GT(card.coverFlash->color.a, 0.f);
    for (int i = 0; i < 8; ++i) Step();
    EXPECT_FALSE(card.doingPulse);
    EXPECT_FLOAT_EQ(card.coverFlash->color.a, 0.f);
}

}  // namespace
}  // namespace roundtest
