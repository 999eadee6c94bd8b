// The round's pieces keep their cells, balls and board items from round to
// round. A piece laid out again after a played round must look exactly like
// a freshly spawned one laid out the same way: every object's active flag
// and transform and every picture's and label's state, compared part by part.
#include <sstream>

#include "core/ui/Clickable.h"
#include "round/BallsHolderBuilder.h"
#include "round/SpriteLabel.h"
#include "round_fixture.h"

namespace roundtest {
namespace {

// One line per object of the tree below `obj`: path, active flag, transform,
// then its pictures and labels.
void DescribeTree(const core::GameObject& obj, const std::string& path, std::ostringstream& out) {
    out << path << " active=" << obj.activeSelf() << " pos=" << obj.localPosition().x << "," << obj.localPosition().y
        << " rot=" << obj.localRotation() << " scale=" << obj.localScale().x << "," << obj.localScale().y;
    for (const auto& c : obj.components()) {
        if (const auto* sr = dynamic_cast<const core::SpriteRenderer*>(c.get()))
            out << " sprite(shown=" << sr->enabled() << " order=" << sr->sortingOrder << " rgba=" << sr->color.r << ","
                << sr->color.g << "," << sr->color.b << "," << sr->color.a << " tex=" << bool(sr->texture) << ")";
        if (const auto* label = dynamic_cast<const SpriteLabel*>(c.get()))
            out << " label(shown=" << label->enabled() << " order=" << label->sortingOrder << " text=" << label->text
                << " rgba=" << label->color.r << "," << label->color.g << "," << label->color.b << ","
                << label->color.a << ")";
    }
    out << "\n";
    for (const auto& child : obj.children()) DescribeTree(*child, path + "/" + child->name(), out);
}

std::string Look(const core::GameObject& obj) {
    std::ostringstream out;
    DescribeTree(obj, obj.name(), out);
    return out.str();
}

class ReuseTest : public RoundPiecesTest {
protected:
    void SetUp() override {
        RoundPiecesTest::SetUp();
        // Pickups come from the global source and differ between two layouts; without them the looks compare.
        settings().NumKeysPerCard = settings().NumCoinsPerCard = settings().NumPuzzlePiecesPerCard = 0.f;
        GameVars::bingo.saveState.maxLandUnlocked = 1;
    }
    static void LayOut(BingoCard& card, int32_t seed) {
        ZvSeededRandom rand(seed);
        card.InitFromController(0, 0, rand);
    }
};

TEST_F(ReuseTest, CardLaidOutAfterAPlayedRoundKeepsItsCellsAndLooksNew) {
    AddBallsHolder().InitFromController();
    BingoCard& played = AddCard();
    LayOut(played, 21);
    const std::vector<BingoCardNumber*> cells = played.cardNumbers;

    // A round's worth of changes, some left half-way: a wobble on an uncalled
    // number, a bonus icon in flight, daubs, bingo marks, marks popping in.
    Cell(played, 3, 4).DoPress(false);
    Cell(played, 1, 1).SetPowerupBonus(0);
    Cell(played, 2, 3).SetInstantBingo();
    Step(0.05f);
    CallEverything();
    for (int x = 0; x < 5; ++x) Cell(played, x, 0).DoPress(false);
    for (int y = 1; y < 5; ++y) Cell(played, 2, y).DoPress(false);
    Cell(played, 4, 2).DoPress(false);
    Step(0.1f);
    ASSERT_GT(played.GetNumBingos(), 0);
    ASSERT_TRUE(Cell(played, 0, 0).isBingoMarked);

    LayOut(played, 21);
    EXPECT_EQ(played.cardNumbers, cells) << "the same cell objects are laid out again";

    BingoCard& fresh = AddCard();
    LayOut(fresh, 21);
    auto compare = [&](const char* when) {
        for (size_t i = 0; i < cells.size(); ++i)
            EXPECT_EQ(Look(played.cardNumbers[i]->gameObject()), Look(fresh.cardNumbers[i]->gameObject()))
                << "cell " << i << " " << when;
    };
    compare("right after the layout");
    engine().runFrames(30);  // a wobble or flight left over from the last round must not carry on
    compare("half a second later");

    // The reused cells play like new ones: a daub completes the same line on both.
    round.state = BingoRoundBase::State::InPlay;
    for (BingoCard* card : {&played, &fresh}) {
        for (int x = 0; x < 5; ++x) Cell(*card, x, 4).DoPress(false);
        card->UpdateFromController(0.02f);
    }
    EXPECT_EQ(played.GetNumBingos(), 1);
    EXPECT_EQ(fresh.GetNumBingos(), 1);
    compare("after a new daub");
}

TEST_F(ReuseTest, BallCallerResetsItsOwnBallsForTheNextRound) {
    BingoBallsHolder& played = AddBallsHolder();
    played.InitFromController();
    const std::vector<BingoBall*> balls = played.balls;
    round.state = BingoRoundBase::State::InPlay;
    round.numBallsStartedWith = round.numBallsRemaining = 40;
    for (int i = 0; i < 12; ++i) {
        played.NextBall();
        played.UpdateFromController(0.07f);  // some balls arriving, some rolling off
    }
    ASSERT_GE(played.ballsInRack.size(), 12u);

    played.InitFromController();
    EXPECT_EQ(played.balls, balls) << "the same ball objects are dealt again";
    EXPECT_TRUE(played.ballsInRack.empty());
    EXPECT_EQ(played.ballsInBag.size(), 75u);

    BingoBallsHolder& fresh = BuildBallsHolder(*root, {100, 100});
    fresh.InitFromController();
    for (size_t k = 0; k < balls.size(); ++k) {
        EXPECT_EQ(Look(played.balls[k]->gameObject()), Look(fresh.balls[k]->gameObject())) << "ball " << k;
        EXPECT_EQ(played.balls[k]->state, BingoBall::State::InBag);
        EXPECT_EQ(played.balls[k]->inRackState, BingoBall::InRackState::Appearing);
    }
}

TEST_F(ReuseTest, BoardLaidOutAgainUnlightsItsOwnItems) {
    for (int mode : {0, 1}) {
        AllNumbersBox& played = AddBoard(mode);
        played.InitFromController();
        const std::vector<AllNumbersBoxItem*> items = played.items;
        for (int n : {0, 14, 15, 37, 74}) played.SetItemChecked(n);

        played.InitFromController();
        EXPECT_EQ(played.items, items) << "mode " << mode;

        AllNumbersBox& fresh = AddBoard(mode);
        fresh.InitFromController();
        for (size_t n = 0; n < items.size(); ++n)
            EXPECT_EQ(Look(played.items[n]->gameObject()), Look(fresh.items[n]->gameObject()))
                << "mode " << mode << " number " << n + 1;
    }
}

}  // namespace
}  // namespace roundtest
