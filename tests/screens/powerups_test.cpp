// The powerup screen: prices by spins done, the too-few-coins badge, three
// spins using a slot up, presses during a spin, Play waiting for the reels
// and carrying the picks into the round, the lucky-charm panel, and content
// the screen must refuse without costing the player anything.
#include <gtest/gtest.h>

#include <functional>

#include "core/ui/Button.h"
#include "core/ui/Text.h"
#include "localization/LocalizationDatabase.h"
#include "progress/GlobalDatabase.h"
#include "round/BingoPowerupHolder.h"
#include "round/LevelController_Bingo.h"
#include "round/RoundArt.h"
#include "screens/PowerupSelected.h"
#include "screens/UI_LuckyCharm.h"
#include "screens/UI_Powerups.h"
#include "screens_fixture.h"

namespace {
using screentest::ScreenTest;
using State = PowerupSelected::State;

class PowerupsScreen : public ScreenTest {
protected:
    UI_Powerups& OpenPowerups() {
        Open(SceneNames::kPowerups);
        auto* u = Find<UI_Powerups>();
        EXPECT_NE(u, nullptr);
        return *u;
    }
    // One price per spin, in order: the first entry is for a slot's first spin, the next for its
    // second. Tests set it before opening the screen.
    static void SetCosts(std::vector<int32_t> costs) {
        GlobalDatabase::GetAsset().bingoGlobalDatabase.settings_2cards.powerupCosts = std::move(costs);
    }
    // Waits for the reel to leave Picking, whichever state follows. It returns without waiting on
    // anything if the slot is not spinning.
    static void WaitForStop(PowerupSelected& s) {
        FramesUntil([&] { return s.state != State::Picking; });
    }
    static bool Pressable(const PowerupSelected& s) { return s.button->interactable; }
};

TEST_F(PowerupsScreen, PricesFollowTheCostListAndTooFewCoinsShowTheBadge) {
    SetCosts({0, 100, 200, 150});
    save().cash = 150;
    auto& u = OpenPowerups();
    PowerupSelected& s = *u.powerupIcons[0];
    EXPECT_EQ(s.powerupPriceText->text, "0");
    // Starting from 150 coins, the first spin costs 0 and leaves 150, the second costs 100 and
    // leaves 50, and the third would cost 200 and is refused.
    const struct {
        int cashAfter;
        bool spins;
    } presses[] = {{150, true}, {50, true}, {50, false}};
    for (auto p : presses) {
        const int swapsBefore = s.numSwapsDone;
        // On the refused press the tap may fail, since the button is disabled. The handler is then
        // called directly to show that it also turns down a spin the player cannot pay for.
        ASSERT_TRUE(Tap("PowerupSlot_1") || !p.spins);
        if (!p.spins) s.SelectPressed();
        EXPECT_EQ(GameVars::GetCash(), p.cashAfter);
        EXPECT_EQ(s.numSwapsDone, swapsBefore + (p.spins ? 1 : 0));
        WaitForStop(s);
    }
    EXPECT_EQ(s.state, State::Selected);
    // The label keeps showing the price of the refused spin. A fourth price is in the list, but it
    // is not reached.
    EXPECT_EQ(s.powerupPriceText->text, "200");
    EXPECT_TRUE(s.notEnoughCashGO->activeInHierarchy());
    EXPECT_FALSE(Pressable(s));
    // The other slots' first spin is free, so they stay pressable.
    EXPECT_TRUE(Pressable(*u.powerupIcons[1]));
}

TEST_F(PowerupsScreen, ThreeSpinsUseASlotUp) {
    save().cash = 1000;
    auto& u = OpenPowerups();
    PowerupSelected& s = *u.powerupIcons[1];
    // Each spin must stop before the next tap, because presses during a spin are ignored. The
    // three prices add up to 175, leaving 825 coins.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Tap("PowerupSlot_2"));
        EXPECT_EQ(s.state, State::Picking);
        WaitForStop(s);
        EXPECT_GE(s.pickedPowerup, 0);
    }
    EXPECT_EQ(GameVars::GetCash(), 1000 - 25 - 50 - 100);
    EXPECT_FALSE(Pressable(s));
    EXPECT_EQ(s.powerupPriceText->text, "");
    EXPECT_EQ(s.buyInfoText->text, LocalizationDatabase::TranslateString("loctxt_no_swaps_remaining"));
    EXPECT_FALSE(s.buyGO->activeSelf());
    for (auto* m : s.remainingImages) EXPECT_EQ(m->color, core::Color(0, 0, 0, 1));
    // Bypasses the disabled button, so the handler itself must hold the limit of three spins and
    // charge nothing more.
    s.SelectPressed();
    EXPECT_EQ(s.numSwapsDone, 3);
    EXPECT_EQ(GameVars::GetCash(), 1000 - 175);
}

TEST_F(PowerupsScreen, PressesDuringASpinAreIgnored) {
    save().cash = 1000;
    auto& u = OpenPowerups();
    PowerupSelected& s = *u.powerupIcons[0];
    s.SelectPressed();
    // Lets the spin get under way but not finish, so both presses below arrive while the slot is
    // Picking. Only the first press may count and cost its 25 coins.
    Frames(5);
    s.SelectPressed();
    s.SelectPressed();
    EXPECT_EQ(s.numSwapsDone, 1);
    EXPECT_EQ(GameVars::GetCash(), 1000 - 25);
    // The reel shows random table entries while it spins.
    EXPECT_TRUE(s.blurGO->activeSelf());
    EXPECT_FALSE(s.blankGO->activeSelf());
}

TEST_F(PowerupsScreen, PlayWaitsForTheReelAndCarriesOnlySpunSlots) {
    save().cash = 1000;
    auto& u = OpenPowerups();
    // Object names count slots from 1 while powerupIcons counts from 0, so PowerupSlot_3 is
    // powerupIcons[2].
    ASSERT_TRUE(Tap("PowerupSlot_3"));
    ASSERT_TRUE(Tap("buttonPlay"));
    // Play was accepted, but the screen stays until the reel stops. The button is switched off
    // meanwhile, so it cannot be pressed twice.
    EXPECT_EQ(ActiveName(), SceneNames::kPowerups);
    EXPECT_FALSE(u.buttonPlay->interactable);
    PowerupSelected& s = *u.powerupIcons[2];
    EXPECT_EQ(s.state, State::Picking);
    // The pick is read only once the slot is Selected, because the reel is still turning before
    // that. It is kept by value for the checks made after the round has loaded.
    const int picked = [&] {
        FramesUntil([&] { return s.state == State::Selected; });
        return s.pickedPowerup;
    }();
    Frames(60);
    EXPECT_EQ(ActiveName(), SceneNames::kRound);
    // Exactly one entry: the two slots that were never spun add no placeholder to the list.
    EXPECT_EQ(GameVars::bingo.levelPowerups, std::vector<int32_t>{picked});
    EXPECT_TRUE(GameVars::hasComeFromUI);
    EXPECT_EQ(SavedRecord().cash, 1000 - 25);
}

TEST_F(PowerupsScreen, TheRoundsMeterShowsTheFirstPick) {
    save().cash = 1000;
    save().hasShownIngameHelp = true;  // past the first round's help book
    auto& u = OpenPowerups();
    ASSERT_TRUE(Tap("PowerupSlot_2"));
    WaitForStop(*u.powerupIcons[1]);
    const int picked = u.powerupIcons[1]->pickedPowerup;
    ASSERT_TRUE(Tap("buttonPlay"));
    // Waits for the meter as well as the screen name, since the name alone does not show that the
    // round's objects exist.
    FramesUntil([] { return ActiveName() == SceneNames::kRound && Find<BingoPowerupHolder>(); });
    auto* round = LevelController_Bingo::Inst();
    ASSERT_NE(round, nullptr);
    // Past the countdown the first call charges the meter with the pick.
    FramesUntil([&] { return round->state == BingoRoundBase::State::InPlay && round->numBallsRemaining < round->numBallsStartedWith; });
    Frames(2);
    auto* meter = Find<BingoPowerupHolder>();
    ASSERT_NE(meter, nullptr);
    EXPECT_TRUE(meter->powerupsAreaGO->activeInHierarchy());
    const PowerupDatabaseItem* item = GlobalDatabase::GetAsset().powerupDatabase.GetItem(picked);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(static_cast<bool>(meter->powerupSprite->texture));
    // Asks for the same sprite at the same 160 by 160 size as the meter. The comparison relies on
    // both requests yielding the same texture.
    EXPECT_EQ(meter->powerupSprite->texture, RoundArt::LoadSprite(item->GetGameBoardSprite(), 160, 160));
}

TEST_F(PowerupsScreen, NoSpinsMeansARoundWithoutPowerups) {
    // Seeded so that an empty list afterwards proves Play replaced the old picks rather than
    // adding to them.
    GameVars::bingo.levelPowerups = {1, 2};  // left from an earlier round
    OpenPowerups();
    ASSERT_TRUE(Tap("buttonPlay"));
    Frames(60);
    EXPECT_EQ(ActiveName(), SceneNames::kRound);
    EXPECT_TRUE(GameVars::bingo.levelPowerups.empty());
}

TEST_F(PowerupsScreen, CoinsPaidStayPaidWhenThePlayerLeaves) {
    save().cash = 100;
    // Puts the wheel on top of the level map, so going back a single step would land on the wheel.
    // The level map becomes the current screen and therefore leaves the stack, with only the title
    // below it.
    GlobalUIController::screenStack = {SceneNames::kTitle, SceneNames::kLevelSelect, SceneNames::kWheelOfFortune};
    auto& u = OpenPowerups();
    ASSERT_TRUE(Tap("PowerupSlot_1"));
    WaitForStop(*u.powerupIcons[0]);
    ASSERT_TRUE(Tap("buttonBack"));
    EXPECT_EQ(GameVars::GetCash(), 75);
    // Back skips the wheel that came in between and goes to the level map.
    EXPECT_EQ(GlobalUIController::screenName, SceneNames::kLevelSelect);
    EXPECT_EQ(GlobalUIController::screenStack, std::vector<std::string>{SceneNames::kTitle});
}

TEST_F(PowerupsScreen, LuckyCharmPanelFollowsTreasuresAndCharm) {
    // The panel shows when the player owns a treasure or a charm. The use button needs a treasure
    // and no charm, so the last row hides it despite three treasures.
    const struct {
        int treasures;
        int charms;
        bool panel, useButton, active;
    } cases[] = {
        {0, 0, false, false, false},
        {2, 0, true, true, false},
        {0, 1, true, false, true},
        {3, 1, true, false, true},
    };
    for (const auto& c : cases) {
        // Each row starts from a reset state, so counts from the row before cannot carry over.
        GameVars::DoReset();
        save().numTreasureOwned = c.treasures;
        save().numLuckyCharmsOwned = c.charms;
        auto& u = OpenPowerups();
        UI_LuckyCharm& charm = *u.luckyCharm;
        EXPECT_EQ(charm.gameObject().activeSelf(), c.panel) << c.treasures << "/" << c.charms;
        EXPECT_EQ(charm.useTreasureButton->gameObject().activeSelf(), c.useButton);
        EXPECT_EQ(charm.charmActiveGO->activeSelf(), c.active);
        EXPECT_EQ(charm.activeTextGO->activeSelf(), c.active);
        // activeSelf ignores the parents, so this also holds in the first row, where the whole
        // panel is hidden.
        EXPECT_EQ(charm.infoTextGO->activeSelf(), !c.active);
        // Removes the old screen and runs a frame before the next row, so that Find cannot return
        // the previous row's component.
        engine_->scenes().unloadAll();
        Frames(1);
    }
}

TEST_F(PowerupsScreen, UsingATreasureStartsTheCharmForTheRound) {
    save().numTreasureOwned = 2;
    auto& u = OpenPowerups();
    EXPECT_EQ(u.luckyCharm->treasureCountText->text, "x2");
    ASSERT_TRUE(Tap("useTreasureButton"));
    // One treasure is exchanged for one charm: 2 and 0 become 1 and 1. This changes only the
    // record in memory; the file follows when Play is pressed.
    EXPECT_EQ(save().numTreasureOwned, 1);
    EXPECT_EQ(save().numLuckyCharmsOwned, 1);
    EXPECT_FALSE(u.luckyCharm->useTreasureButton->gameObject().activeSelf());
    EXPECT_TRUE(u.luckyCharm->charmActiveGO->activeSelf());
    EXPECT_EQ(SavedRecord().numTreasureOwned, 0) << "nothing is saved before Play";
    ASSERT_TRUE(Tap("buttonPlay"));
    Frames(60);
    EXPECT_EQ(SavedRecord().numLuckyCharmsOwned, 1);
    EXPECT_EQ(GameVars::bingo.GetBallsPerGame(),
              GlobalDatabase::GetAsset().bingoGlobalDatabase.settings_2cards.BallsPerGame_LuckyCharm);
}

// Needs no engine or screen, because CheckContent works only on the values passed in. It returns
// an empty string for usable content and otherwise the reason for refusing it.
TEST(PowerupsContent, RefusesWhatTheReelCannotShow) {
    // `why` is a fragment of the expected message. The second row shows that more than six entries
    // and a price of 0 are accepted; only prices under 0 are refused.
    const struct {
        size_t entries, pool;
        std::vector<int32_t> costs;
        const char* why;
    } cases[] = {
        {6, 100, {25, 50, 100}, ""},
        {8, 10, {0}, ""},
        {5, 80, {25, 50, 100}, "has 5 entries, the reel needs 6"},
        {0, 0, {25}, "has 0 entries"},
        {6, 0, {25}, "no powerup has a weight"},
        {6, 100, {}, "no powerup prices"},
        {6, 100, {25, -1}, "below 0"},
    };
    for (const auto& c : cases) {
        const std::string why = UI_Powerups::CheckContent(c.entries, c.pool, c.costs);
        // Accepted content is compared exactly, because searching for an empty fragment would
        // succeed in any message.
        if (std::string(c.why).empty()) EXPECT_EQ(why, "");
        else EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}

TEST_F(PowerupsScreen, BadContentClosesTheSlotsButNotTheWayOn) {
    const auto shortTable = [] {
        auto& items = GlobalDatabase::GetAsset().powerupDatabase.items;
        // One entry fewer than the six the reel needs.
        items.resize(5);
    };
    const auto noPrices = [] { SetCosts({}); };
    for (const auto& spoil : {std::function<void()>(shortTable), std::function<void()>(noPrices)}) {
        // A full copy, taken before the content is spoiled and put back at the end of the pass.
        // Without it the second pass would run with the short table as well as the missing prices.
        GlobalDatabase saved = GlobalDatabase::GetAsset();
        GameVars::DoReset();
        spoil();
        auto& u = OpenPowerups();
        EXPECT_FALSE(u.slotsAvailable);
        for (PowerupSelected* s : u.powerupIcons) {
            // Called directly, since the button is disabled and a tap would not reach the handler.
            s->SelectPressed();
            EXPECT_EQ(s->numSwapsDone, 0);
            EXPECT_FALSE(Pressable(*s));
            EXPECT_EQ(s->buyInfoText->text, LocalizationDatabase::TranslateString("loctxt_powerups_unavailable"));
        }
        // DoReset put the coins at initialCash, so an equal amount here means the refused presses
        // cost nothing.
        EXPECT_EQ(GameVars::GetCash(), GameVars::initialCash);
        ASSERT_TRUE(Tap("buttonPlay"));
        Frames(60);
        EXPECT_EQ(ActiveName(), SceneNames::kRound);
        EXPECT_TRUE(GameVars::bingo.levelPowerups.empty());
        engine_->scenes().unloadAll();
        Frames(1);
        GlobalDatabase::SetAsset(saved);
    }
}

}  // namespace
