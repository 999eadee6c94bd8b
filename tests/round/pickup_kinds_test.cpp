// The pickup table end to end: every kind has its part on the cell, is
// placed, paid on the daub, shown under its name in the results and banked
// into the saved record by the same row.
#include "level_fixture.h"

#include <map>

#include "core/GameObject.h"
#include "round/BingoCard.h"
#include "round/BingoCardNumber.h"
#include "round/CardNumberTemplate.h"
#include "round/PickupKinds.h"

namespace leveltest {
namespace {

// Returns a reference to the live record, so the readers below give the value at the moment they
// are called, both before and after a round.
SaveState_GameVars& Save() { return GameVars::bingo.saveState; }

// Where each kind ends up in the saved record; a kind added to the table
// without a line here fails the test below.
const std::map<PickupKind, int32_t (*)()> kSavedAs{
    {PickupKind::Key, [] { return Save().numKeys; }},
    {PickupKind::Coin, [] { return Save().cash; }},
    {PickupKind::PuzzlePiece, [] { return Save().numPuzzlePiecesOwned; }},
    {PickupKind::LandToken, [] { return Save().landTokens.Get(0); }},
};

// Code elsewhere indexes by kind without searching, so a row placed out of order would pay or show
// the wrong pickup. The row's functions are checked for being set because the other tests and the
// round call them directly.
TEST(PickupKindsTable, RowsSitAtTheirKindsIndexAndAreComplete) {
    const auto& rows = PickupKinds();
    for (size_t i = 0; i < rows.size(); ++i) {
        const PickupKindRow& row = rows[i];
        EXPECT_EQ(PickupIndex(row.kind), i) << row.part << ": the cell and the tallies index by kind";
        EXPECT_TRUE(row.perCard && row.worth && row.bank && row.autoPlayTotal) << row.part;
        EXPECT_NE(std::string(row.resultName), "") << row.part;
        // Comparing each row only with those before it covers every pair once. Building a
        // std::string on one side makes these comparisons go by text.
        for (size_t j = 0; j < i; ++j) {
            EXPECT_NE(std::string(row.part), rows[j].part) << "two kinds on one part";
            EXPECT_NE(std::string(row.resultName), rows[j].resultName) << "two kinds under one result";
            // Rows without a powerup bonus hold -1 and may share it; any other value must belong
            // to a single row.
            if (row.powerupBonus != -1) {
                EXPECT_NE(row.powerupBonus, rows[j].powerupBonus) << row.part;
            }
        }
    }
}

// One cell is reused for all the kinds without being cleared in between, so each step also proves
// that SetPickup() hides the previous kind's part.
TEST_F(LevelTest, TheCellShowsExactlyThePartOfTheKindItCarries) {
    std::unique_ptr<core::GameObject> built = BuildCardNumber();
    BingoCardNumber& cell = *built->getComponent<BingoCardNumber>();
    for (const PickupKindRow& row : PickupKinds()) {
        core::GameObject* part = cell.PickupPart(row.kind);
        ASSERT_NE(part, nullptr) << row.part;
        EXPECT_EQ(part->name(), row.part);
        cell.SetPickup(row.kind);
        EXPECT_EQ(cell.pickup, row.kind);
        for (const PickupKindRow& other : PickupKinds())
            EXPECT_EQ(cell.PickupPart(other.kind)->activeSelf(), other.kind == row.kind) << row.part << " / " << other.part;
    }
    cell.SetPickup(PickupKind::None);
    for (const PickupKindRow& row : PickupKinds()) EXPECT_FALSE(cell.PickupPart(row.kind)->activeSelf()) << row.part;
}

// Plays a separate round for each kind and follows one pickup from the daub through the tally and
// the results to the saved record.
TEST_F(LevelTest, EachKindDaubedIsPaidShownInTheResultsAndSaved) {
    for (const PickupKindRow& row : PickupKinds()) {
        SCOPED_TRACE(row.part);
        // An ASSERT leaves the test here, before the at() below could throw for a kind that has no
        // entry.
        ASSERT_TRUE(kSavedAs.count(row.kind)) << "say where the new kind is saved";
        LevelController_Bingo& round = StartRound();
        const std::vector<BingoCardNumber*> free = round.bingoCards[0]->GetAllOccupiedNumbersWithoutBonusesEtc();
        ASSERT_FALSE(free.empty());
        BingoCardNumber& cell = *free.front();
        cell.SetPickup(row.kind);
        // Copies taken before the daub: what this cell paid is the difference from them, so
        // amounts already in the tally or the record do not matter.
        const PickupTallies before = round.levelPickups;
        const int32_t savedBefore = kSavedAs.at(row.kind)();

        cell.SetDaubed(true, false, false);
        EXPECT_FALSE(cell.PickupPart(row.kind)->activeSelf()) << "collected from the card";
        EXPECT_EQ(cell.pickup, row.kind) << "the cell keeps what it carried";
        for (const PickupKindRow& other : PickupKinds()) {
            const size_t i = PickupIndex(other.kind);
            const int32_t paid = round.levelPickups[i] - before[i];
            // The daub must pay this kind its worth and leave the other tallies as they were.
            EXPECT_EQ(paid, other.kind == row.kind ? row.worth() : 0) << other.part;
        }

        round.SetLevelCompleted();
        // Read after completion, so it is the whole round's total for the kind. The results and
        // the growth of the saved value must both match this total, not just the one cell's pay.
        const int32_t tally = round.levelPickups[PickupIndex(row.kind)];
        EXPECT_EQ(LevelCompleteStats::FindInt(row.resultName), tally);
        EXPECT_EQ(kSavedAs.at(row.kind)() - savedBefore, tally);
        // The round and cell references are dead from here on; the next pass starts a new round
        // and fetches its own.
        engine().scenes().unloadAll();
        Frames(1);
    }
}

}  // namespace
}  // namespace leveltest
