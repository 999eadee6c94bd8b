// Whole rounds in the round scene: set-up, countdown, the first step of
// play, the end phase, powerups on the last call, pause and focus.
#include "level_fixture.h"

#include <cmath>

#include "core/Renderer.h"

#include "round/AllNumbersBox.h"
#include "round/BingoCard.h"
#include "round/BingoCardNumber.h"
#include "round/BingoPowerupHolder.h"
#include "round/Card_BingoLinePopup.h"
#include "round/CountdownNumber.h"
#include "round/SpriteLabel.h"
#include "core/ui/Button.h"
#include "screens/UI_Paused.h"
#include "services/ZvAnalytics.h"
#include "ui/SceneNames.h"

namespace leveltest {
namespace {

using State = BingoRoundBase::State;

// Quest path 0 must give two cards with the first number board and path 1 four cards with the
// second. Both the board the round points at and the objects switched on in the scene are checked,
// since either could change without the other.
TEST_F(LevelTest, QuestPathPicksTheCardsAndTheBoard) {
    struct Case {
        int questPath;
        size_t cards;
        bool firstBoard;
    };
    for (const Case c : {Case{0, 2, true}, Case{1, 4, false}}) {
        LevelController_Bingo& round = StartRound(c.questPath);
        EXPECT_EQ(round.bingoCards.size(), c.cards);
        EXPECT_EQ(round.allNumbersBox, c.firstBoard ? round.allNumbersBox1 : round.allNumbersBox2);
        EXPECT_EQ(round.allNumbersBox1->gameObject().activeSelf(), c.firstBoard);
        EXPECT_EQ(round.bingoCardHolder2->activeSelf(), c.firstBoard);
        EXPECT_EQ(round.bingoCardHolder4_all->activeSelf(), !c.firstBoard);
        EXPECT_EQ(round.numBallsStartedWith, GameVars::bingo.GetBallsPerGame());
        EXPECT_EQ(round.state, State::Countdown);
        // The old scene has to be gone before the next case loads the same one, and the extra
        // frame lets the unloading finish.
        engine().scenes().unloadAll();
        Frames(1);
    }
}

// A round chosen in the menus reports its group as an event and as two
// screens, the group's own first.
TEST_F(LevelTest, RoundFromTheMenusReportsItsGroup) {
    std::vector<ZvAnalytics::Report> reports;
    // The sink goes in before StartRound because the reports are sent while the round sets itself
    // up. It holds a reference to the local list, so it is taken out again as soon as the start is
    // over.
    ZvAnalytics::sink = [&](const ZvAnalytics::Report& r) { reports.push_back(r); };
    GameVars::bingo.currentLevelIndex = 4;
    // Level index 4 on quest path 1 in land 1 is the group reported as 1104, both in the screen
    // name and as the event's parameter.
    StartRound(1, 1);
    ZvAnalytics::sink = nullptr;
    std::vector<std::string> names;
    for (const auto& r : reports) names.push_back(r.name);
    const std::vector<std::string> want{"join_group", "PlayBingo_1104", "PlayBingo"};
    // Stops the test here if fewer than three reports came, because the lines below take the first
    // three names and index into the reports. Later reports are allowed.
    ASSERT_GE(names.size(), want.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3), want);
    EXPECT_EQ(reports[0].kind, ZvAnalytics::Report::Kind::Event);
    ASSERT_EQ(reports[0].parameters.size(), 1u);
    EXPECT_EQ(reports[0].parameters[0].value, "1104");
    EXPECT_EQ(reports[1].kind, ZvAnalytics::Report::Kind::Screen);
}

TEST_F(LevelTest, CountdownShowsThreeTwoOneGoAndPlayStartsAfterThreeAndAHalfSeconds) {
    LevelController_Bingo& round = StartRound();
    // Gives the index of the one countdown sprite in view. With none shown it gives -10 and with
    // two -12, so a gap or an overlap can never equal an expected index. Index 3 is the first
    // sprite shown and index 0 the last.
    auto shown = [&round] {
        int which = -1, count = 0;
        for (size_t i = 0; i < round.pregameCountdownSpriteGOs.size(); ++i)
            if (round.pregameCountdownSpriteGOs[i]->IsShown()) {
                which = static_cast<int>(i);
                ++count;
            }
        return count == 1 ? which : -10 - count;
    };
    EXPECT_TRUE(round.pregameCountdownGO->activeSelf());
    EXPECT_EQ(shown(), 3);
    // The waits land well inside each sprite's time, not on a change: they add up to 0.95, 1.85
    // and 2.75 seconds after the start. StartRound's own two frames pass zero time and so do not
    // count.
    Seconds(0.95);
    EXPECT_EQ(shown(), 2);
    Seconds(0.9);
    EXPECT_EQ(shown(), 1);
    Seconds(0.9);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(round.state, State::Countdown);
    EXPECT_TRUE(round.ballsHolder->ballsInRack.empty());

    const int frames = FramesUntil([&] { return round.state == State::InPlay; });
    // 2.75 is the sum of the three waits above, and the frames counted since then are added at 60
    // a second. The tolerance is a frame and a half.
    const double started = 2.75 + frames / 60.0;
    EXPECT_NEAR(started, 3.5, 1.5 / 60.0);
    Seconds(2.1);
    EXPECT_FALSE(round.pregameCountdownGO->activeSelf());
}

// A bingo's banner celebrates over its card's letter plates: every number of
// the card, the winning line's among them, stays in view while it shows.
TEST_F(LevelTest, TheBingoBannerLeavesEveryNumberOfItsCardInView) {
    LevelController_Bingo& round = StartRound();
    FramesUntil([&] { return round.state == State::InPlay; });
    BingoCard* won = nullptr;
    // Plays by daubing each called number that is still open, on all cards, once a frame until
    // some card has its banner up. The cards are looked at right after the presses, so the banner
    // is caught in the frame it appears.
    FramesUntil([&] {
        for (BingoCard* card : round.bingoCards)
            for (BingoCardNumber* cell : card->GetAllNumbers())
                if (!cell->isDaubed && round.ballsHolder->IsInRack(cell->cardNumberIndex)) cell->DoPress(false);
        for (BingoCard* card : round.bingoCards)
            if (card->popup) won = card;
        return won != nullptr;
    });
    ASSERT_NE(won, nullptr);
    Seconds(0.5);  // past every entrance, at full size
    // The popup is looked up again because half a second of play has passed since it was found,
    // and the banner must still be there to be measured.
    ASSERT_NE(won->popup, nullptr);
    core::GameObject* banner = won->popup->gameObject().findDescendant("banner");
    ASSERT_NE(banner, nullptr);
    const auto* sprite = banner->getComponent<core::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    const core::Affine m = banner->worldMatrix();
    // The lengths of the matrix's two axes are the banner's world scales. The larger one is used
    // for both directions, so the box is never smaller than what is drawn and the check errs on
    // the strict side.
    const core::Vec2 size = sprite->size * std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    const core::Vec2 at = banner->worldPosition();
    // World y grows downwards, so the top edge has the smaller value.
    const float top = at.y - size.y / 2, bottom = at.y + size.y / 2;
    const core::Affine cm = won->gameObject().worldMatrix();
    // The digits stand about half a cell tall around the cell's centre.
    const float digitsHalf = won->spacingY * std::hypot(cm.c, cm.d) / 4;
    for (BingoCardNumber* cell : won->GetAllNumbers()) {
        const float y = cell->gameObject().worldPosition().y;
        // A number is clear if its digits end above the banner or begin below it; touching the
        // edge is allowed. With a banner from 300 to 400 and digitsHalf 20, a cell at 280 passes
        // and one at 281 fails.
        EXPECT_TRUE(y + digitsHalf <= top || y - digitsHalf >= bottom)
            << "the banner (y " << top << " ... " << bottom << ") covers the number of cell " << cell->cardNumberIndex + 1
            << " at y " << y;
    }
}

TEST_F(LevelTest, FirstStepOfPlayCallsABallAndDaubsEveryCentre) {
    LevelController_Bingo& round = StartRound();
    FramesUntil([&] { return round.state == State::InPlay; });
    // The countdown ends in a frame's task waits; the next fixed step is play's first.
    const uint64_t steps = core::time().fixedStepCount;
    FramesUntil([&] { return core::time().fixedStepCount > steps; });
    EXPECT_EQ(round.ballsHolder->ballsInRack.size(), 1u);
    EXPECT_TRUE(round.hasGivenFreeNumber);
    // The free number daubs one centre per card, so levelDaubs equals the number of cards: 2 in
    // this round.
    for (BingoCard* card : round.bingoCards) EXPECT_TRUE(card->GetCentreNumber()->IsDaubed());
    EXPECT_EQ(round.levelDaubs, static_cast<int32_t>(round.bingoCards.size()));
    // The free centre does not light a number on the board.
    int lit = 0;
    // Counts the lit numbers on the board; the one expected is the ball just called.
    for (AllNumbersBoxItem* item : round.allNumbersBox->items) lit += item->isChecked ? 1 : 0;
    EXPECT_EQ(lit, 1);
}


// The end phase lasts LevelEndTimer plus half a second, unless a tap on the
// meter cuts it short; either way it ends on the results screen.
struct EndPhaseCase {
    const char* name;
    float levelEndTimer;
    bool tap;
    // The expected length of the phase, counted from the frame the state becomes EndOfLevel until
    // goalState reaches 11.
    double seconds;
};
// Lets the test library print a case by its name in its output instead of as raw bytes.
inline void PrintTo(const EndPhaseCase& c, std::ostream* os) { *os << c.name; }

class EndPhaseTest : public LevelTest, public ::testing::WithParamInterface<EndPhaseCase> {};

TEST_P(EndPhaseTest, LastsLevelEndTimerOrEndsOnATapAndRequestsTheResults) {
    const EndPhaseCase& c = GetParam();
    GlobalDatabase::GetAsset().bingoGlobalDatabase.LevelEndTimer = c.levelEndTimer;
    LevelController_Bingo& round = StartRound();
    PlayToLastBall(round);
    FramesUntil([&] { return round.state == State::EndOfLevel; });
    // The tap comes in the very frame the end phase is noticed, so almost nothing of the timer has
    // run and only the closing half second should be left.
    if (c.tap) round.powerupHolder->OnTap();
    const int frames = FramesUntil([&] { return round.goalState == 11; });
    EXPECT_NEAR(frames / 60.0, c.seconds, 3.0 / 60.0);
    EXPECT_EQ(GlobalUIController::screenName, "UI_LevelOver");
    EXPECT_TRUE(GameVars::hasComeFromUI);
    EXPECT_TRUE(LevelCompleteStats::success);
}

// The tap case has the longer timer on purpose: without the tap it would take 5.5 seconds, so a
// tap that did nothing could not pass for 0.5.
INSTANTIATE_TEST_SUITE_P(Cases, EndPhaseTest,
                         ::testing::Values(EndPhaseCase{"TimerRunsOut", 2.f, false, 2.5},
                                           EndPhaseCase{"TapOnTheMeter", 5.f, true, 0.5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Powerups are handed to the round as positions in the database's list, so the tests look the
// position up by type and keep working if the list is reordered. It gives the first match, or -1
// if the type is not in the list.
int32_t PowerupIndexOf(PowerupType type) {
    const auto& items = GlobalDatabase::GetAsset().powerupDatabase.items;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].type == type) return static_cast<int32_t>(i);
    return -1;
}

TEST_F(LevelTest, ExtraBallOnTheLastCallKeepsPlayGoingOneMoreCall) {
    LevelController_Bingo& round = StartRound();
    FramesUntil([&] { return round.state == State::InPlay; });
    // Kept only to check below that the real allowance is more than seven, so that setting it to 7
    // truly shortens the round.
    const int32_t allowance = round.numBallsStartedWith;
    // The meter releases its first powerup on the seventh call: make that the last one.
    round.numBallsStartedWith = round.numBallsRemaining = 7;
    GameVars::bingo.levelPowerups = {PowerupIndexOf(PowerupType::ExtraBall)};
    ASSERT_GE(GameVars::bingo.levelPowerups[0], 0);
    ASSERT_GT(allowance, 7);
    // The seventh call would bring the balls remaining from 7 to 0 and end the round, but the
    // extra ball released on that same call raises it to 1. The eighth call uses that one up, and
    // the allowance has grown from 7 to 8.
    FramesUntil([&] { return round.ballsHolder->ballsInRack.size() == 7; });
    EXPECT_EQ(round.state, State::InPlay) << "the extra ball keeps the round in play";
    EXPECT_EQ(round.numBallsRemaining, 1);
    FramesUntil([&] { return round.ballsHolder->ballsInRack.size() == 8; });
    EXPECT_EQ(round.state, State::EndOfLevel);
    EXPECT_EQ(round.numBallsStartedWith, 8);
}

TEST_F(LevelTest, BonusDaub2DaubsTwoCellsOnEachOfFourCards) {
    LevelController_Bingo& round = StartRound(1);
    ASSERT_EQ(round.bingoCards.size(), 4u);
    // A full card gets none.
    for (BingoCardNumber* cell : round.bingoCards[3]->GetAllNumbers()) cell->isDaubed = true;
    // No frame runs between these counts and the ones after the bonus, so nothing but the bonus
    // can change them.
    std::vector<size_t> before;
    for (BingoCard* card : round.bingoCards) before.push_back(card->GetAllNonCheckedNumbers().size());
    const int32_t daubs = round.levelDaubs;
    // Gives the bonus directly, without waiting for the meter to release it.
    round.GetPowerupBonus(PowerupIndexOf(PowerupType::BonusDaub2));
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(round.bingoCards[i]->GetAllNonCheckedNumbers().size(), before[i] - 2);
    // Three cards with open cells times two daubs makes 6; the full card adds nothing and its two
    // are not passed on to the others.
    EXPECT_EQ(round.levelDaubs, daubs + 6);
    int lit = 0;
    for (AllNumbersBoxItem* item : round.allNumbersBox->items) lit += item->isChecked ? 1 : 0;
    EXPECT_EQ(lit, 0) << "free daubs do not light the board";
}

TEST_F(LevelTest, KeyCellWithAnExtraCoinsBonusPaysBoth) {
    LevelController_Bingo& round = StartRound();
    // The key's cell depends on how the card was dealt, so it is searched for instead of assumed.
    BingoCardNumber* cell = nullptr;
    for (BingoCardNumber* c : round.bingoCards[0]->GetAllNumbers())
        if (c->hasKey()) cell = c;
    ASSERT_NE(cell, nullptr);
    // Puts the coin bonus on the very cell that holds the key, to show that neither reward
    // replaces the other.
    cell->SetPowerupBonus(1);
    cell->SetDaubed(true, false, false);
    EXPECT_EQ(round.levelKeys, 1);
    EXPECT_EQ(round.levelCash, GlobalDatabase::GetAsset().bingoGlobalDatabase.CoinCollectAmt);
    // This daub lights its number on the board, unlike the free ones. cardNumberIndex counts from
    // zero and is used directly as the position in the board's items.
    EXPECT_TRUE(round.allNumbersBox->items[static_cast<size_t>(cell->cardNumberIndex)]->isChecked);
}

TEST_F(LevelTest, BackKeyPausesAndASecondPressLeavesItPaused) {
    LevelController_Bingo& round = StartRound();
    FramesUntil([&] { return round.state == State::InPlay; });
    Key(SDLK_ESCAPE);
    // An injected key takes effect only when a frame runs.
    Frames(1);
    EXPECT_TRUE(GameControllerScript::isPaused);
    EXPECT_FLOAT_EQ(core::time().timeScale, 0.f);
    core::GameObject* panel = HUDControllerScript::Script()->pausedContainer;
    EXPECT_TRUE(panel->activeSelf());
    const size_t rack = round.ballsHolder->ballsInRack.size();
    Key(SDLK_ESCAPE);
    // The second press is handled in the first of these frames. The rest are enough for more balls
    // to be called if the round were still running, so an unchanged rack shows that it has really
    // stopped.
    Seconds(5);
    EXPECT_TRUE(GameControllerScript::isPaused);
    EXPECT_EQ(round.ballsHolder->ballsInRack.size(), rack) << "nothing is called while paused";
}

TEST_F(LevelTest, ReturningToTheAppPausesTheRound) {
    StartRound();
    // Losing focus alone must not pause; the pause comes when focus returns.
    engine().sendApplicationFocus(false);
    EXPECT_FALSE(GameControllerScript::isPaused);
    engine().sendApplicationFocus(true);
    EXPECT_TRUE(GameControllerScript::isPaused);
}

// Says when its object goes.
struct GoneProbe : core::Component {
    // Points at a flag owned by the test, which has to outlive the object. Null means that nobody
    // is told.
    bool* gone = nullptr;
    void onDestroy() override {
        if (gone) *gone = true;
    }
};

// A developer start of the four-card scene restarts as that scene: four
// cards again, the saved quest path left as the round set it.
TEST_F(LevelTest, RestartReplaysTheFourCardRoundThatIsRunning) {
    GameVars::hasComeFromUI = false;
    // The scene is loaded by its own name because StartRound would load the ordinary round scene
    // and write a quest path first. Here the round itself has to set the path.
    engine().scenes().loadScene(LevelScenes::kRoundScene4Cards);
    // One frame builds the scene at its end and the next runs the round's start.
    Frames(2);
    LevelController_Bingo* round = LevelController_Bingo::Inst();
    ASSERT_NE(round, nullptr);
    ASSERT_EQ(round->numCardsIndex, 1);
    // The new controller may well be made where the old one was freed, so
    // its going is told by a probe on it, not by its address.
    bool oldRoundGone = false;
    round->gameObject().addComponent<GoneProbe>().gone = &oldRoundGone;
    HUDControllerScript* hud = HUDControllerScript::Script();
    hud->PauseClicked(nullptr);
    // The panel sets itself up in the first frame it is shown, so its buttons are pressed only
    // after that.
    Frames(1);
    hud->pausedContainerScr->buttonRestart->press();
    // The flag is tested first: until the old round is gone, Inst() may still give that one, which
    // has long started. The limit of 120 frames makes a restart that never comes fail the check
    // below instead of hanging.
    FramesUntil([&oldRoundGone] {
        LevelController_Bingo* r = LevelController_Bingo::Inst();
        return oldRoundGone && r && r->startedInternal();
    }, 120);
    ASSERT_TRUE(oldRoundGone);
    LevelController_Bingo* again = LevelController_Bingo::Inst();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(engine().scenes().activeScene()->name(), LevelScenes::kRoundScene4Cards);
    EXPECT_EQ(again->numCardsIndex, 1);
    EXPECT_EQ(GameVars::bingo.saveState.questPathIndex, 1);
}

}  // namespace
}  // namespace leveltest

namespace leveltest {
namespace {

TEST_F(LevelTest, PausePanelContinuesAndRestartsTheSameLevel) {
    GameVars::bingo.currentLevelIndex = 4;
    // Values the restart has to carry over; they are compared again at the end of the test.
    GameVars::bingo.levelPowerups = {1, 2};
    LevelController_Bingo& round = StartRound();
    HUDControllerScript* hud = HUDControllerScript::Script();
    hud->PauseClicked(nullptr);
    Frames(1);  // the panel sets itself up once shown
    UI_Paused* panel = hud->pausedContainerScr;
    // Each button shows exactly while the scene it opens is in the game.
    auto& scenes = core::engine().scenes();
    EXPECT_EQ(panel->buttonControls->gameObject().activeSelf(), scenes.isRegistered(SceneNames::kControlsOverlay));
    EXPECT_EQ(panel->buttonQuit->gameObject().activeSelf(), scenes.isRegistered(SceneNames::kTitle));
    EXPECT_EQ(panel->buttonHelp->gameObject().activeSelf(), scenes.isRegistered(SceneNames::kHelpOverlay));
    panel->buttonContinue->press();
    EXPECT_FALSE(GameControllerScript::isPaused);
    EXPECT_FLOAT_EQ(core::time().timeScale, 1.f);

    // A mark that no fresh round would carry, so finding 0 later shows that the tallies were not
    // taken over.
    round.levelDaubs = 99;
    hud->PauseClicked(nullptr);
    panel->buttonRestart->press();
    FramesUntil([&round] {
        LevelController_Bingo* r = LevelController_Bingo::Inst();
        return r && r != &round && r->startedInternal();
    }, 120);
    LevelController_Bingo* again = LevelController_Bingo::Inst();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->levelDaubs, 0) << "a fresh round";
    EXPECT_EQ(GameVars::bingo.currentLevelIndex, 4);
    EXPECT_EQ(GameVars::bingo.levelPowerups, (std::vector<int32_t>{1, 2}));
    // Only the end of the label is compared. Level index 4 counts from zero and is shown as 5.
    EXPECT_EQ(again->levelInfoTextA->text.substr(again->levelInfoTextA->text.size() - 4), "5/80");
}

// The first round from the menus waits for the help book; a developer
// start and a player who has seen it go straight to the countdown.
TEST_F(LevelTest, OnlyAFirstRoundFromTheMenusOpensTheHelpBookBeforeTheCountdown) {
    struct Case {
        const char* name;
        bool shownBefore;
        bool fromMenus;
        bool opensHelp;
    };
    for (const Case c : {Case{"first round from the menus", false, true, true},
                         Case{"help already seen", true, true, false},
                         Case{"developer start", false, false, false}}) {
        SCOPED_TRACE(c.name);
        // Clears the overlays left by the case before, since an old help entry in the stack would
        // count as opened here.
        GlobalUIController::Reset();
        // The fixture starts every test as a returning player from the menus, so both flags are
        // set again for each case before the round starts.
        save().hasShownIngameHelp = c.shownBefore;
        GameVars::hasComeFromUI = c.fromMenus;
        LevelController_Bingo& round = StartRound();
        // Longer than the countdown of three and a half seconds, so a round that does not wait for
        // help is surely in play by now.
        Seconds(5);
        const auto& open = GlobalUIController::overlayStack;
        const bool helpOpen = std::find(open.begin(), open.end(), SceneNames::kHelpOverlay) != open.end();
        EXPECT_EQ(helpOpen, c.opensHelp);
        EXPECT_EQ(round.IsShowingHelp(), c.opensHelp);
        EXPECT_EQ(round.state, c.opensHelp ? State::Countdown : State::InPlay) << "the balls wait while help is up";
        // This holds in all three cases: the flag is already set while the book is still open, and
        // a developer start sets it without opening the book.
        EXPECT_TRUE(save().hasShownIngameHelp);
        if (c.opensHelp) {
            EXPECT_FALSE(round.pregameCountdownGO->activeSelf());
            Key(SDLK_ESCAPE);  // the back key closes the book and does not pause
            Frames(2);
            EXPECT_FALSE(GameControllerScript::isPaused);
            EXPECT_FALSE(round.IsShowingHelp());
            // Just over the whole countdown, which begins only when the book is closed; the five
            // seconds spent waiting did not count towards it.
            Seconds(3.6);
            EXPECT_EQ(round.state, State::InPlay);
        }
        engine().scenes().unloadAll();
        Frames(1);
    }
}

}  // namespace
}  // namespace leveltest
