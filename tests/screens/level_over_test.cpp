// The results screen over round results: which cards show and when, the
// rewards that follow Next in their order (each only when it applies), the
// save and where the player lands, and the developer key.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EngineSetup.h"
#include "core/Input.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "core/ui/Button.h"
#include "core/ui/CanvasGroup.h"
#include "core/ui/Text.h"
#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"
#include "progress/SaveData.h"
#include "round/LevelCompleteStats.h"
#include "screens/ScreenList.h"
#include "screens/UI_LevelOver.h"
#include "screens/UI_LevelOverHouseAds.h"
#include "screens/UI_LevelOver_StatCard.h"
#include "support/FreshGameState.h"
#include "ui/GlobalUIController.h"
#include "ui/SceneNames.h"
#include "ui/ScreenFramework.h"

namespace {

namespace SN = SceneNames;

// What a round left behind.
struct Round {
    // The cases fill these by position, so their order matters: {2, 0, 0, 30, 1, true} is 2
    // bingos, no keys, no pieces, 30 coins, one land token and a new land. Fields left out keep
    // the defaults given here.
    int bingos = 2, keys = 0, pieces = 0, coins = 40, landTokens = 0;
    bool newLand = false;
};

// One engine serves the whole suite, while the saved state is made anew for each test. Statics
// outlive a test, so SetUp and TearDown put them back by hand.
class LevelOverTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine_ = core::createEngine(core::EngineConfig{.headless = true});
        auto& scenes = engine_->scenes();
        ScreenList::RegisterAll(scenes);
        // Where the screen leads, as bare stand-ins when the game's own are not built.
        for (const char* name : {SN::kLevelSelect, SN::kLandSelection, SN::kTitle})
            if (!scenes.isRegistered(name)) scenes.registerScene(name, [](core::Scene& s) { s.createRoot(s.name()); });
    }
    static void TearDownTestSuite() { engine_.reset(); }

    // The fresh save folder comes first and the resets follow, so that they work on the new state.
    // nextState is static, and a value left by an earlier test would look like an open overlay.
    void SetUp() override {
        fresh_ = std::make_unique<FreshGameState>("bingo_levelover");
        GameVars::DoReset();
        GameVars::ConnectEngineClock();
        GameVars::SetTimeScale();
        GlobalUIController::Reset();
        LevelCompleteStats::Reset();
        LevelCompleteStats::InstallAsCountupSource();
        UI_LevelOver::nextState = UI_LevelOver::NextState::None;
    }
    void TearDown() override {
        // The scene goes first and one frame lets the unloading finish, while the time hooks and
        // the save folder its objects may use still exist.
        engine_->scenes().unloadAll();
        engine_->runFrames(1);
        GameVars::ResetTimeHooks();
        GameVars::hasComeFromUI = false;
        fresh_.reset();
    }

    // The round's completion as it reaches the screen: the stats record and
    // the saved counts it has already added to.
    static void Finish(const Round& r) {
        // This marks the results as a real round's. With it false the screen makes up development
        // results, as WithoutARoundItShowsDevelopmentResultsAndKAddsAKey shows.
        GameVars::hasComeFromUI = true;
        LevelCompleteStats::levelTotalBingos = r.bingos;
        LevelCompleteStats::levelKeys = r.keys;
        LevelCompleteStats::levelPuzzlePieces = r.pieces;
        LevelCompleteStats::levelCash = r.coins;
        LevelCompleteStats::levelLandTokens = r.landTokens;
        LevelCompleteStats::unlockedNewLand = r.newLand;
        // Keys and pieces are entered twice, in the round's record for the cards and in the saved
        // counts that the rewards after Next depend on. Coins go only into the record.
        save().numKeys += r.keys;
        save().numPuzzlePiecesOwned += r.pieces;
    }

    // Opens the screen as the round does and waits until it is up.
    UI_LevelOver& Open() {
        // The controller's name is set by hand because the scene is loaded directly here, and
        // Screen() reads that name.
        GlobalUIController::screenName = SN::kLevelOver;
        engine_->scenes().loadScene(SN::kLevelOver);
        engine_->runFrames(3);
        UI_LevelOver* lo = UI_LevelOver::Inst();
        EXPECT_NE(lo, nullptr);
        return *lo;
    }

    // Stand-in overlays in the screen's scene: opening one records its name;
    // Close() does what an overlay's close does.
    void UseProbeOverlays(UI_LevelOver& lo) {
        // The returned handle keeps a reference to the root, which belongs to the active scene, so
        // it is good only while that scene is loaded. The roots start inactive, and opening one
        // also adds its name to the list that the order checks read.
        auto probe = [this](const char* name) {
            core::GameObject& root = engine_->scenes().activeScene()->createRoot(name);
            root.setActive(false);
            return UI_LevelOver::OverlayHandle{&root, [this, &root, name] {
                                                   root.setActive(true);
                                                   opened.push_back(name);
                                               }};
        };
        lo.treasuresOverlay = probe("chests");
        lo.picRevealOverlay = probe("reveal");
        lo.gameCompleteOverlay = probe("complete");
    }
    void CloseOverlay() {
        // Guards against a vacuous pass: closing when nothing is open would hide a reward that
        // never started.
        ASSERT_NE(UI_LevelOver::nextState, UI_LevelOver::NextState::None) << "no overlay is open";
        // What the chests and the reveal leave behind when they close.
        if (UI_LevelOver::nextState == UI_LevelOver::NextState::Treasures) save().numKeys = 0;
        // The counts are spent before nextState is cleared, as the screen moves on once it sees
        // None and must then find them used up. The two frames below give it time to do so.
        if (UI_LevelOver::nextState == UI_LevelOver::NextState::PicReveal) save().numPuzzlePiecesOwned = 0;
        UI_LevelOver::nextState = UI_LevelOver::NextState::None;
        engine_->runFrames(2);
    }
    static void Frames(int n) { engine_->runFrames(n); }
    static SaveState_GameVars& save() { return GameVars::bingo.saveState; }
    static void MakeGameComplete() {
        const BingoGlobalDatabase& db = GlobalDatabase::GetAsset().bingoGlobalDatabase;
        // The last level's index is 79, so asking for 80 gives the count that completes the last
        // level and not just the one that opens it.
        const int need2 = GameVars_Bingo::BingosToUnlockLevel(db.settings_2cards, 80);
        const int need4 = GameVars_Bingo::BingosToUnlockLevel(db.settings_4cards, 80);
        // Slots 0 and 2 follow the two-card costs, 1 and 3 the four-card costs. All four must be
        // filled for the game to count as complete.
        save().slots[0].numBingos = save().slots[2].numBingos = need2;
        save().slots[1].numBingos = save().slots[3].numBingos = need4;
    }
    static std::string Screen() { return GlobalUIController::screenName; }
    // The scene that is really loaded, or an empty string when there is none. Screen() gives the
    // controller's idea of it, and the tests compare both because the two are set separately.
    static std::string Loaded() {
        core::Scene* s = engine_->scenes().activeScene();
        return s ? s->name() : "";
    }
    void Next(UI_LevelOver& lo) {
        lo.buttonNextLevel->press();
        Frames(2);
    }
    // Until the cover has closed and the next screen is loaded.
    void SettleOnNextScreen() {
        // Stops as soon as the results scene is gone, and after 120 frames in any case, so a
        // screen that never leaves fails the checks that follow instead of hanging the test.
        for (int i = 0; i < 120 && Loaded() == SN::kLevelOver; ++i) Frames(1);
        Frames(2);
    }

    std::vector<std::string> opened;
    static inline std::unique_ptr<core::Engine> engine_;

private:
    std::unique_ptr<FreshGameState> fresh_;
};

// Cards by row, each with its type, amount and the moment it appears.
TEST_F(LevelOverTest, CardsFollowTheTableOrderHalfASecondApart) {
    struct Case {
        const char* name;
        Round round;
        // Types are listed in card order, which is not numeric: 3, the pieces, comes before 2, the
        // coins. A round of 3 bingos, 1 key, 2 pieces and 150 coins gives types 0, 1, 3, 2 with
        // amounts 3, 1, 2, 150.
        std::vector<int32_t> types;
        std::vector<int32_t> amounts;
    };
    const Case cases[] = {
        {"no land tokens", {3, 1, 2, 150, 0}, {0, 1, 3, 2}, {3, 1, 2, 150}},
        {"land tokens", {1, 0, 0, 20, 2}, {0, 1, 3, 2, 4}, {1, 0, 0, 20, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is static and SetUp runs once for both cases, so it is cleared here before
        // the next round is filled in.
        LevelCompleteStats::Reset();
        Finish(c.round);
        UI_LevelOver& lo = Open();
        // The fifth card is for land tokens, so a round without any uses the layout of four.
        const bool five = c.types.size() == 5;
        EXPECT_EQ(lo.statCardLayout5->activeSelf(), five);
        EXPECT_EQ(lo.statCardLayout4->activeSelf(), !five);
        const auto& cards = five ? lo.statCards5 : lo.statCards4;
        ASSERT_EQ(cards.size(), c.types.size());
        for (size_t i = 0; i < cards.size(); ++i) {
            EXPECT_EQ(cards[i]->type, c.types[i]) << i;
            EXPECT_EQ(cards[i]->amount, c.amounts[i]) << i;
            EXPECT_FLOAT_EQ(cards[i]->AppearTime(), 0.5f * static_cast<float>(i)) << i;
        }
        // Watch them come in: each card appears within a frame of its time, not before.
        std::vector<int> appearedAtFrame(cards.size(), -1);
        // The last of five cards is due after 2 seconds, or 120 frames. 200 frames leave time for
        // it to fade in and roll up its amount.
        for (int f = 0; f < 200; ++f) {
            // Notes only the first frame at which a card has appeared; -1 stands for not yet.
            for (size_t i = 0; i < cards.size(); ++i)
                if (appearedAtFrame[i] < 0 && cards[i]->HasAppeared()) appearedAtFrame[i] = f;
            Frames(1);
        }
        for (size_t i = 1; i < cards.size(); ++i) {
            ASSERT_GE(appearedAtFrame[i], 0) << "card " << i << " never appeared";
            // Times are measured from the first card, which removes the frames spent on opening.
            // Card 2 is due 1 second later, so 60 frames, give or take one for rounding.
            EXPECT_NEAR(appearedAtFrame[i] - appearedAtFrame[0], 30 * static_cast<int>(i), 1) << i;
        }
        // Settled: every card is fully shown and its amount has rolled up to the round's figure.
        for (size_t i = 0; i < cards.size(); ++i) {
            EXPECT_EQ(cards[i]->amountText->text, std::to_string(c.amounts[i])) << i;
            EXPECT_FLOAT_EQ(cards[i]->gameObject().getComponent<core::ui::CanvasGroup>()->alpha, 1.f) << i;
        }
        engine_->scenes().unloadAll();
        Frames(1);
    }
}

TEST_F(LevelOverTest, AmountsRollUpAsTheCardsComeIn) {
    Finish({5, 0, 0, 1250, 0});
    UI_LevelOver& lo = Open();
    // With four cards the coins come last, at index 3.
    UI_LevelOver_StatCard& coins = *lo.statCards4[3];
    EXPECT_EQ(coins.amountText->text, "") << "blank before its turn";
    while (!coins.HasAppeared()) Frames(1);
    Frames(2);
    // Two frames after appearing the count must have started without being finished. 1250 is large
    // enough for the text to differ from the final figure at that point.
    const std::string mid = coins.amountText->text;
    EXPECT_NE(mid, "");
    EXPECT_NE(mid, "1250") << "still rolling two frames in";
    Frames(30);
    EXPECT_EQ(coins.amountText->text, "1250");
}

// Where Next leads for each kind of result, and which overlays come first.
TEST_F(LevelOverTest, NextRunsTheRewardsThatApplyInOrder) {
    struct Case {
        const char* name;
        Round round;
        // At 20 there is no picture left to reveal, so the two pieces in that case open nothing.
        int revealedPictures;  // pictures of the slot already revealed
        bool gameComplete, shownBefore;
        // Expected overlays in the order they open; an empty list means that Next goes straight to
        // the next screen.
        std::vector<std::string> overlays;
        const char* lands;
    };
    const Case cases[] = {
        {"nothing to open", {2, 0, 0, 30}, 0, false, false, {}, SN::kLevelSelect},
        {"keys only", {2, 2, 0, 30}, 0, false, false, {"chests"}, SN::kLevelSelect},
        {"pieces only", {2, 0, 3, 30}, 4, false, false, {"reveal"}, SN::kLevelSelect},
        {"keys and pieces", {2, 1, 1, 30}, 0, false, false, {"chests", "reveal"}, SN::kLevelSelect},
        {"pieces with every picture revealed", {2, 0, 2, 30}, 20, false, false, {}, SN::kLevelSelect},
        {"game complete", {2, 1, 1, 30}, 0, true, false, {"chests", "reveal", "complete"}, SN::kLevelSelect},
        {"game complete, shown before", {2, 0, 0, 30}, 0, true, true, {}, SN::kLevelSelect},
        {"new land", {2, 0, 0, 30, 1, true}, 0, false, false, {}, SN::kLandSelection},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one SetUp, so saved counts, screen stack and round record are reset
        // here; keys left by one case would open the chests in the next.
        GameVars::DoReset();
        GlobalUIController::Reset();
        LevelCompleteStats::Reset();
        opened.clear();
        save().slots[0].currentImageBeingRevealed = c.revealedPictures;
        save().hasShownGameComplete = c.shownBefore;
        if (c.gameComplete) MakeGameComplete();
        Finish(c.round);
        UI_LevelOver& lo = Open();
        // Only after opening, since the handles belong to the screen that was just created.
        UseProbeOverlays(lo);
        // Ten frames in, the later cards have not appeared yet, so Next is also shown to work
        // without waiting for them.
        Frames(10);
        Next(lo);
        EXPECT_FALSE(lo.panelGO->activeSelf()) << "the results panel goes when Next is pressed";
        EXPECT_FALSE(lo.buttonNextLevel->interactable);
        for (size_t i = 0; i < c.overlays.size(); ++i) {
            // Fatal, because back() on an empty list is undefined. With keys and pieces the list
            // has one name on the first pass and two on the second, after the chests have been
            // closed.
            ASSERT_EQ(opened.size(), i + 1) << "waiting for " << c.overlays[i];
            EXPECT_EQ(opened.back(), c.overlays[i]);
            Frames(30);
            EXPECT_EQ(opened.size(), i + 1) << "the next step waits while an overlay is open";
            EXPECT_EQ(Loaded(), SN::kLevelOver);
            CloseOverlay();
        }
        // Compared again after the last overlay closes, to catch one that opens too many.
        EXPECT_EQ(opened, c.overlays);
        SettleOnNextScreen();
        EXPECT_EQ(Screen(), c.lands);
        EXPECT_EQ(Loaded(), c.lands);
        EXPECT_EQ(GlobalUIController::screenStack, std::vector<std::string>{SN::kTitle}) << "back from there leads to the title";
        // The flag is set when the completion overlay has been shown now and stays set when it was
        // shown before, which is also why that case opens nothing.
        EXPECT_EQ(save().hasShownGameComplete, c.gameComplete || c.shownBefore);
    }
}

TEST_F(LevelOverTest, NextSavesTheRoundsProgress) {
    Finish({3, 0, 0, 75});
    save().cash = 575;
    GameVars::bingo.SetNumBingos(9);
    UI_LevelOver& lo = Open();
    UseProbeOverlays(lo);
    Next(lo);
    SettleOnNextScreen();
    // Taken from the record after the screen has finished, so the test compares the file with what
    // the screen left behind and makes no claim about the amount.
    const int32_t cash = save().cash;
    // Memory is cleared before loading, so cash and bingos can match only if Next wrote them to
    // disk.
    GameVars::bingo = GameVars_Bingo{};
    GameVars::DoReset();
    GameVars::LoadLocal();
    EXPECT_EQ(save().cash, cash);
    EXPECT_EQ(GameVars::bingo.GetNumBingos(), 9);
}

// One key and no pieces give exactly one overlay, so a repeated run would show up as a second
// "chests" in the list.
TEST_F(LevelOverTest, BackKeyMovesOnLikeNextAndPressingTwiceRunsOnce) {
    Finish({1, 1, 0, 10});
    UI_LevelOver& lo = Open();
    UseProbeOverlays(lo);
    core::input().injectKey(SDLK_ESCAPE);
    Frames(2);
    EXPECT_TRUE(lo.IsRunningNext());
    ASSERT_EQ(opened, std::vector<std::string>{"chests"});
    // Called directly because the button is no longer interactable by then and could not show
    // whether the method itself ignores a second call.
    lo.NextPressed();  // a second press (or back key) while the chests are up changes nothing
    core::input().injectKey(SDLK_ESCAPE);
    Frames(2);
    EXPECT_EQ(opened, std::vector<std::string>{"chests"});
    CloseOverlay();
    SettleOnNextScreen();
    EXPECT_EQ(Screen(), SN::kLevelSelect);
}

TEST_F(LevelOverTest, WithoutARoundItShowsDevelopmentResultsAndKAddsAKey) {
    GameVars::hasComeFromUI = false;
    UI_LevelOver& lo = Open();
    EXPECT_EQ(LevelCompleteStats::levelTotalBingos, 3);
    EXPECT_EQ(LevelCompleteStats::levelCash, 2);
    EXPECT_TRUE(lo.statCardLayout5->activeSelf()) << "the made-up round has a land token";
    // The made-up round also adds its key and its piece to the fresh record, which held none. The
    // K key then takes the count from 1 to 2.
    EXPECT_EQ(save().numKeys, 1);
    EXPECT_EQ(save().numPuzzlePiecesOwned, 1);
    core::LogCapture log;
    core::input().injectKey(SDLK_k);
    Frames(1);
    EXPECT_EQ(save().numKeys, 2);
    EXPECT_TRUE(log.contains("key added"));
}

// The panel is opened twice with the H key, once to be closed by back and once by its own button.
TEST_F(LevelOverTest, HouseAdPanelShowsOneGameAndClosesWithItsButtonOrBack) {
    Finish({});
    UI_LevelOver& lo = Open();
    ASSERT_NE(lo.houseAds, nullptr);
    UI_LevelOverHouseAds& ads = *lo.houseAds;
    EXPECT_FALSE(ads.gameObject().activeSelf()) << "no flow shows it";
    ASSERT_GE(ads.adDefs.size(), 2u);
    core::input().injectKey(SDLK_h);
    Frames(2);
    ASSERT_TRUE(ads.gameObject().activeSelf());
    // The panel picks the entry itself, so the test reads the index and checks that title and
    // picture both belong to it.
    const HouseAdDef& def = ads.adDefs[static_cast<size_t>(ads.adIndex)];
    EXPECT_EQ(ads.titleText->text, def.title);
    EXPECT_TRUE(ads.adImage->sprite == def.adImage);
    core::LogCapture log;
    ads.buttonInstall->press();
    // The log line is the visible effect of the press here, and it must carry the address of the
    // game on show.
    EXPECT_TRUE(log.contains("Pressed " + def.url_GooglePlay));
    core::input().injectKey(SDLK_ESCAPE);
    Frames(2);
    EXPECT_FALSE(ads.gameObject().activeSelf());
    // Back would otherwise count as Next, as it does when no panel is open.
    EXPECT_FALSE(lo.IsRunningNext()) << "back closed the panel, not the screen";
    core::input().injectKey(SDLK_h);
    Frames(2);
    // No frames run between the press and the check, so the button has to hide the panel at once.
    ads.buttonClose->press();
    EXPECT_FALSE(ads.gameObject().activeSelf());
}

}  // namespace
