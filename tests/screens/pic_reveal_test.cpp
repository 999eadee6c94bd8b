// The picture reveal: the grid of each picture, taps that spend puzzle
// pieces, the completed picture moving the slot on (once), the pieces kept
// in the saved record, spend-all, and grids or pictures it must refuse.
#include "overlay_fixture.h"

#include <algorithm>
#include <map>

#include "core/Files.h"
#include "core/ui/RawImage.h"
#include "core/ui/Text.h"
#include "screens/UI_LevelOver.h"
#include "screens/UI_PicReveal_JigsawPiece.h"

using namespace overlaytest;

namespace {
class PicRevealTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        // Every picture starts as a 3 by 3 grid. A test wanting another size overwrites that
        // picture's entry before the grid is laid out.
        sizes().assign(20, 3);
    }
    static std::vector<int32_t>& sizes() { return GlobalDatabase::GetAsset().pictureRevealSizes; }
    // `pieces` is the number of puzzle pieces the player owns, not the size of the grid. Both
    // values go into the game state before InitFromController, which lays out the grid from them.
    void Open(int pieces, int picture = 0) {
        saved().numPuzzlePiecesOwned = pieces;
        GameVars::bingo.SetCurrentImageBeingRevealed(picture);
        reveal->InitFromController();
        WaitForPicture();
    }
    // Gives up quietly after 300 frames, so tests of refused grids and pictures can go through
    // Open too. Callers that need the picture must check ready() themselves.
    void WaitForPicture() {
        for (int i = 0; i < 300 && !reveal->ready(); ++i) frames();
    }
    // Calls the handler directly, so it also reaches pieces that a real tap might not, such as one
    // already uncovered. The index is not checked against the grid.
    void Press(int k) { reveal->PiecePressed(reveal->pieces[static_cast<size_t>(k)]); }
    int Picture() const { return GameVars::bingo.GetCurrentImageBeingRevealed(); }
    std::vector<int> Uncovered() { return GameVars::bingo.GetCurrentImageRevealedItems()->list; }
    int CountRevealed() const {
        return static_cast<int>(std::count_if(reveal->pieces.begin(), reveal->pieces.end(),
                                              [](const UI_PicReveal_JigsawPiece* p) { return p->isRevealed; }));
    }
    // Finds which of the piece's nine outline sprites it is showing, or -1 when none matches.
    // Types run row by row: 0 to 2 along the top, 3 to 5 across the middle, 6 to 8 along the
    // bottom.
    int TypeOf(const UI_PicReveal_JigsawPiece& p) const {
        for (int t = 0; t < 9; ++t)
            if (p.pieceImage->sprite == p.pieceSprites[static_cast<size_t>(t)]) return t;
        return -1;
    }
};
}  // namespace

TEST_F(PicRevealTest, AThreeByThreeGridHasTheNineOutlinesInReadingOrder) {
    Open(5);
    ASSERT_TRUE(reveal->ready());
    ASSERT_EQ(reveal->pieces.size(), 9u);
    EXPECT_EQ(reveal->width, 3);
    for (int k = 0; k < 9; ++k) {
        const auto& p = *reveal->pieces[static_cast<size_t>(k)];
        EXPECT_EQ(p.index, k);
        EXPECT_EQ(TypeOf(p), k);  // 0 1 2 / 3 4 5 / 6 7 8
        EXPECT_EQ(p.innerGO->name(), "Piece_" + std::to_string(k + 1));
    }
    // The object name gives column, then row: index 2 is column 2 of row 0, and index 3 wraps to
    // column 0 of row 1.
    EXPECT_EQ(reveal->pieces[2]->gameObject().name(), "piece_2_0");
    EXPECT_EQ(reveal->pieces[3]->gameObject().name(), "piece_0_1");
    EXPECT_EQ(reveal->picksLeftText->text, "5 pieces left");
}

TEST_F(PicRevealTest, ASixBySixGridHasFourCornersEdgesAndSixteenMiddlePieces) {
    sizes()[4] = 6;
    Open(5, 4);
    ASSERT_EQ(reveal->pieces.size(), 36u);
    std::map<int, int> perType;
    for (const auto* p : reveal->pieces) ++perType[TypeOf(*p)];
    // Each corner type occurs once, each edge type 6 - 2 = 4 times and the middle type 4 * 4 = 16
    // times, which adds up to 36.
    EXPECT_EQ(perType, (std::map<int, int>{{0, 1}, {1, 4}, {2, 1}, {3, 4}, {4, 16}, {5, 4}, {6, 1}, {7, 4}, {8, 1}}));
    EXPECT_EQ(reveal->pieces[35]->gameObject().name(), "piece_5_5");
    EXPECT_EQ(TypeOf(*reveal->pieces[6]), 3);  // row 1, column 0
    // Six pieces fill the board: each cell is 780 / 6 wide.
    EXPECT_FLOAT_EQ(reveal->pieces[0]->gameObject().localScale().x, 0.5f);
}

TEST_F(PicRevealTest, EachTapSpendsOnePieceAndSpinsItsJigsawPieceAway) {
    Open(2);
    Press(4);
    EXPECT_EQ(saved().numPuzzlePiecesOwned, 1);
    EXPECT_EQ(Uncovered(), std::vector<int>{4});
    auto& p = *reveal->pieces[4];
    // State 1 is the piece spinning away, and state 2 is the end of it, with the inner object
    // switched off. After 30 frames it should have turned about once and grown to about 1.25. The
    // tolerances keep the check from depending on one exact frame.
    EXPECT_EQ(p.state, 1);
    seconds(0.5f);
    EXPECT_NEAR(p.innerGO->localRotation(), 360.f, 15.f);
    EXPECT_NEAR(p.innerGO->localScale().x, 1.25f, 0.05f);
    seconds(0.6f);
    EXPECT_EQ(p.state, 2);
    EXPECT_FALSE(p.innerGO->activeSelf());
    frames();
    EXPECT_EQ(reveal->picksLeftText->text, "1 piece left");

    Press(4);  // already uncovered
    EXPECT_EQ(saved().numPuzzlePiecesOwned, 1);
    // This spends the last piece: the count went from 2 to 1 on piece 4, the repeated tap cost
    // nothing, and piece 0 takes it to 0. The tap on piece 1 then has nothing to spend.
    Press(0);
    Press(1);  // no piece left
    EXPECT_FALSE(reveal->pieces[1]->isRevealed);
    frames();
    EXPECT_EQ(reveal->picksLeftText->text, "0 pieces left");
    EXPECT_TRUE(closeShowing(reveal->closeButton));
}

TEST_F(PicRevealTest, TheLastPieceRevealsThePictureShowsTheBannerAndLaysOutTheNextGrid) {
    sizes()[1] = 4;
    Open(10);
    // No frame runs between these presses or before the checks below, so the ninth press itself
    // must advance the slot, clear the uncovered list, start the sound and write the save.
    for (int k = 0; k < 9; ++k) Press(k);
    EXPECT_EQ(Picture(), 1);
    EXPECT_TRUE(Uncovered().empty());
    EXPECT_TRUE(played(reveal->audioGroup, "RevealPicture"));
    // Saved at once.
    SaveState_GameVars onDisk;
    // Reads the file back into a separate record, because the live one would show the new values
    // even if nothing had been written. Ten pieces less nine leaves the 1 expected here.
    const auto text = core::files::readText(SaveData::GetLoadFullName(GameVars_Bingo::chunkName, 1));
    ASSERT_TRUE(text && onDisk.FromJson(*text));
    EXPECT_EQ(onDisk.slots[0].currentImageBeingRevealed, 1);
    EXPECT_EQ(onDisk.numPuzzlePiecesOwned, 1);

    frames();
    EXPECT_TRUE(reveal->pictureRevealedGO->activeInHierarchy());
    // The slot already names picture 1, but the finished grid stays up while the banner shows.
    // After 1 + 108 frames both are still there; 18 frames later the banner is gone and the 4 by 4
    // grid of picture 1 has replaced the old one.
    seconds(1.8f);
    EXPECT_TRUE(reveal->pictureRevealedGO->activeInHierarchy());
    EXPECT_EQ(reveal->pieces.size(), 9u);
    seconds(0.3f);
    EXPECT_FALSE(reveal->pictureRevealedGO->activeInHierarchy());
    EXPECT_EQ(reveal->pieces.size(), 16u);
    EXPECT_EQ(reveal->width, 4);
    WaitForPicture();
    EXPECT_TRUE(reveal->ready());
}

TEST_F(PicRevealTest, UncoveredPiecesSurviveASaveAndLoad) {
    Open(6);
    // Pressed out of order, so the test does not depend on the list being sorted. Four of six
    // pieces are spent, leaving 2.
    for (int k : {8, 0, 3, 5}) Press(k);
    SaveData::LocalSaveAll();
    reveal->CloseButtonPressed();

    // Replaces the record in memory, so whatever the checks find must have come from the saved
    // file.
    GameVars::bingo = GameVars_Bingo{};
    GameVars::LoadLocal();
    EXPECT_EQ(saved().numPuzzlePiecesOwned, 2);
    // Open is not used here because it would overwrite the loaded piece count and picture.
    reveal->InitFromController();
    WaitForPicture();
    EXPECT_EQ(CountRevealed(), 4);
    for (int k : {8, 0, 3, 5}) {
        EXPECT_EQ(reveal->pieces[static_cast<size_t>(k)]->state, 2) << k;  // no animation on return
        EXPECT_FALSE(reveal->pieces[static_cast<size_t>(k)]->innerGO->activeSelf()) << k;
    }
}

TEST_F(PicRevealTest, AfterTheTwentiethPictureTapsChangeNothing) {
    Open(15, 19);
    for (int k = 0; k < 9; ++k) Press(k);
    // Pictures are numbered 0 to 19, so 20 means that all are done. PictureName still answers with
    // picture 19 for it, which keeps the last picture on show.
    EXPECT_EQ(Picture(), 20);
    seconds(2.2f);
    // The finished grid and picture 19 stay; nothing is left to spend on.
    EXPECT_EQ(reveal->pieces.size(), 9u);
    EXPECT_EQ(CountRevealed(), 9);
    EXPECT_EQ(UI_PicReveal::PictureName(Picture()), "Sets/Set1/19");
    EXPECT_TRUE(closeShowing(reveal->closeButton));
    Press(2);
    reveal->ApplyAllButtonPressed();
    frames(3);
    // 15 owned less the 9 spent on the last grid leaves 6, and neither a tap nor spend-all may
    // lower that.
    EXPECT_EQ(saved().numPuzzlePiecesOwned, 6);
    EXPECT_EQ(Picture(), 20);

    reveal->CloseButtonPressed();
    reveal->InitFromController();  // opening again does not crash or move on
    frames(3);
    EXPECT_EQ(Picture(), 20);
    EXPECT_EQ(saved().numPuzzlePiecesOwned, 6);
}

TEST_F(PicRevealTest, SpendAllUncoversTheFirstCoveredPiecesOnePerFrame) {
    // A 4 by 4 grid keeps the four uncovered pieces from completing the picture, which would clear
    // the list checked below.
    sizes()[0] = 4;
    Open(3);
    Press(1);
    // Press(1) took one piece, so the count is put back to 3. Spend-all then skips piece 1 and
    // takes 0, 2 and 3, and the list keeps the order of uncovering. Five frames leave room for
    // three pieces at one per frame.
    saved().numPuzzlePiecesOwned = 3;
    reveal->ApplyAllButtonPressed();
    EXPECT_FALSE(reveal->applyAllButton->gameObject().activeSelf());
    frames(5);
    EXPECT_EQ(Uncovered(), (std::vector<int>{1, 0, 2, 3}));
    EXPECT_EQ(saved().numPuzzlePiecesOwned, 0);
    EXPECT_EQ(CountRevealed(), 4);
}

struct BadGrid {
    const char* name;
    std::vector<int32_t> sizes;
};
// GoogleTest finds this by its parameter type and prints the case name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const BadGrid& c, std::ostream* os) { *os << c.name; }
class BadGridTest : public PicRevealTest, public ::testing::WithParamInterface<BadGrid> {};

TEST_P(BadGridTest, IsRefusedAndTheOverlayStillCloses) {
    // Replaces the whole list that SetUp filled. In the empty case picture 0 has no entry at all,
    // which must be refused like a bad size.
    sizes() = GetParam().sizes;
    core::LogCapture log;
    Open(4);
    EXPECT_TRUE(log.contains("picture reveal: picture 0 has grid size"));
    EXPECT_TRUE(reveal->pieces.empty());
    EXPECT_FALSE(reveal->ready());
    ASSERT_TRUE(closeShowing(reveal->closeButton));
    // Set to something other than None first, so the check after the tap proves that closing
    // cleared it.
    UI_LevelOver::nextState = UI_LevelOver::NextState::PicReveal;
    tap(reveal->closeButton->gameObject());
    EXPECT_FALSE(reveal->gameObject().activeSelf());
    EXPECT_EQ(UI_LevelOver::nextState, UI_LevelOver::NextState::None);
    EXPECT_EQ(saved().numPuzzlePiecesOwned, 4);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BadGridTest,
                         ::testing::Values(BadGrid{"Zero", std::vector<int32_t>(20, 0)},
                                           BadGrid{"Thirteen", std::vector<int32_t>(20, 13)},
                                           BadGrid{"Negative", std::vector<int32_t>(20, -3)},
                                           BadGrid{"NoneAuthored", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PicRevealTest, AMissingPictureIsRefusedWithoutSpendingPieces) {
    const std::string content = core::files::contentRoot();
    // Points content loading at the test's own state directory, where the picture is not found.
    core::files::setContentRoot(state.dir().string());
    core::LogCapture log;
    Open(4, 7);
    frames(30);
    // The content root is shared by the whole process, so it goes back before the first ASSERT
    // that could end the test early.
    core::files::setContentRoot(content);
    EXPECT_TRUE(log.contains("Sets/Set1/7.jpg does not load"));
    EXPECT_FALSE(reveal->ready());
    // The grid is laid out even though its picture failed to load, so piece 0 exists. The press
    // must still be ignored, because the overlay is not ready.
    Press(0);
    EXPECT_EQ(saved().numPuzzlePiecesOwned, 4);
    EXPECT_TRUE(Uncovered().empty());
    frames();
    ASSERT_TRUE(closeShowing(reveal->closeButton));
    tap(reveal->closeButton->gameObject());
    EXPECT_FALSE(reveal->gameObject().activeSelf());
}

TEST_F(PicRevealTest, ARecordListingEveryPieceMovesOnInsteadOfLeavingNothingToTap) {
    // Lists all nine pieces plus a repeated 8 and two indices outside the grid, -1 and 40. With
    // nothing left to tap, no press could ever complete this picture, so opening it has to move on
    // by itself.
    GameVars::bingo.GetCurrentImageRevealedItems()->list = {0, 1, 2, 3, 4, 5, 6, 7, 8, 8, -1, 40};
    core::LogCapture log;
    Open(3, 0);
    EXPECT_TRUE(log.contains("was already uncovered"));
    EXPECT_EQ(Picture(), 1);
    EXPECT_TRUE(Uncovered().empty());
}
