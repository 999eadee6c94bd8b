// The round's head-up display: the call-speed panel's run at the start of a
// round, the tally cards and their bursts, the countdown numbers' pop-in,
// the four-card scroller and the bingo counter.
#include "level_fixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "core/gfx/ParticleBurst.h"
#include "core/ui/CanvasGroup.h"
#include "core/ui/FontLibrary.h"
#include "core/ui/Image.h"
#include "core/ui/RectTransform.h"
#include "core/ui/Text.h"
#include "core/ui/UiBuild.h"
#include "round/BingoBall.h"
#include "round/BingoPowerupHolder.h"
#include "round/CountdownNumber.h"
#include "round/HUD_Bingo.h"
#include "round/IngameStatCards.h"
#include "round/MultiCardScrollController.h"
#include "round/SpriteLabel.h"
#include "round/UI_BingosAmount.h"

namespace leveltest {
namespace {

HUD_Bingo& Hud() {
    HUDControllerScript* hud = HUDControllerScript::Script();
    EXPECT_NE(hud, nullptr);
    EXPECT_NE(hud->hud_bingo, nullptr);
    return *hud->hud_bingo;
}

// A throw-away scene holding one object, for the pieces the round scene does
// not place; loaded next to whatever is loaded and gone with unloadAll().
core::GameObject& LoneObject(core::Engine& engine, const std::string& name) {
    engine.scenes().registerScene(name, [name](core::Scene& scene) { scene.createRoot(name); });
    core::Scene* scene = engine.scenes().loadSceneAdditiveNow(name);
    EXPECT_NE(scene, nullptr);
    return *scene->find(name);
}

TEST_F(LevelTest, CallSpeedPanelShowsFromTwoToNineSecondsFadingInAndOut) {
    StartRound();
    HUD_Bingo& hud = Hud();
    ASSERT_NE(hud.callSpeedGO, nullptr);
    auto* group = hud.callSpeedGO->getComponent<core::ui::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    struct Case {
        double at;  // seconds since the round scene started
        bool visible;
        bool fullyOpaque;
    };
    // The panel comes in during the countdown, stays through its end and
    // leaves early in play; once gone it stays gone.
    const Case cases[] = {
        {0.5, false, false}, {1.9, false, false}, {2.1, true, false},  {3.5, true, true},
        {5.0, true, true},   {8.0, true, true},   {8.8, true, false},  {9.1, false, false},
        {12.0, false, false}, {20.0, false, false},
    };
    double now = 0.0;
    for (const Case& c : cases) {
        Seconds(c.at - now);
        now = c.at;
        SCOPED_TRACE("at " + std::to_string(c.at) + " s");
        EXPECT_EQ(hud.callSpeedGO->activeSelf(), c.visible);
        if (c.visible) {
            EXPECT_EQ(group->alpha >= 0.999f, c.fullyOpaque) << "alpha " << group->alpha;
        }
    }
}

// While the call-speed ribbon shows, the level's name stays readable.
TEST_F(LevelTest, CallSpeedPanelLeavesTheLevelTextClearInBothLayouts) {
    for (int questPath : {0, 1}) {
        LevelController_Bingo& round = StartRound(questPath);
        Seconds(4);
        HUD_Bingo& hud = Hud();
        ASSERT_TRUE(hud.callSpeedGO->activeInHierarchy());
        const core::Rect panel = hud.callSpeedGO->getComponent<core::ui::RectTransform>()->worldRect();
        SpriteLabel& level = *round.levelInfoTextA;
        const core::Vec2 at = level.gameObject().worldPosition();
        const float halfW = level.maxWidth / 2, halfH = static_cast<float>(level.fontSize) * 0.7f;
        const bool apart = at.x + halfW <= panel.x || at.x - halfW >= panel.x + panel.w ||
                           at.y + halfH <= panel.y || at.y - halfH >= panel.y + panel.h;
        EXPECT_TRUE(apart) << "quest path " << questPath << ": level text at " << at.x << "," << at.y << ", ribbon "
                           << panel.x << "," << panel.y << " " << panel.w << "x" << panel.h;
        EXPECT_GE(panel.x, 0.f);
        EXPECT_LE(panel.x + panel.w, 1080.f);
        engine().scenes().unloadAll();
        Frames(1);
    }
}

TEST_F(LevelTest, CallSpeedPanelStarsFollowTheSavedSpeed) {
    const core::ui::Sprite on = core::ui::build::sprite("sprites/ui/star.svg", {50, 50});
    const core::ui::Sprite off = core::ui::build::sprite("sprites/ui/star_empty.svg", {50, 50});
    ASSERT_FALSE(on == off);
    struct Case {
        int32_t speed;
        int stars;
    };
    for (const Case c : {Case{-1, 1}, Case{0, 2}, Case{1, 3}, Case{2, 4}, Case{3, 5}}) {
        SCOPED_TRACE("call speed " + std::to_string(c.speed));
        save().currentCallSpeedIndex = c.speed;
        StartRound();
        Seconds(2.2);
        HUD_Bingo& hud = Hud();
        ASSERT_TRUE(hud.callSpeedGO->activeSelf());
        int lit = 0;
        for (int i = 0; i < 5; ++i) {
            core::GameObject* pip = hud.callSpeedGO->find("speed_" + std::to_string(i));
            ASSERT_NE(pip, nullptr);
            const core::ui::Sprite& s = pip->getComponent<core::ui::Image>()->sprite;
            EXPECT_TRUE(s == on || s == off);
            // Lit stars run from the left without gaps.
            if (s == on) {
                EXPECT_EQ(lit++, i);
            }
        }
        EXPECT_EQ(lit, c.stars);
        engine().scenes().unloadAll();
        Frames(1);
    }
}

TEST_F(LevelTest, TallyBurstRestartsFreshEvenWhileTheLastOneFlies) {
    LevelController_Bingo& round = StartRound();
    auto* cards = engine().scenes().findComponent<IngameStatCards>();
    ASSERT_NE(cards, nullptr);
    ASSERT_EQ(cards->cards.size(), 4u);
    auto count = [&](int card) { return cards->cards[static_cast<size_t>(card)]->particles->particleCount(); };
    // A bingo goes through the round; the other collections reach their card
    // the same way (the round's StatCardEffect), so those start the card's
    // effect directly.
    struct Case {
        int card;
        const char* name;
    };
    const Case cases[] = {
        {IngameStatCards::Bingos, "bingo"},
        {IngameStatCards::Keys, "key"},
        {IngameStatCards::Coins, "coins"},
        {IngameStatCards::PuzzlePieces, "puzzle piece"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IngameStatCard& card = *cards->cards[static_cast<size_t>(c.card)];
        auto collect = [&] {
            if (c.card == IngameStatCards::Bingos)
                round.CollectLine();
            else
                card.StartEffect();
        };
        const size_t burst = static_cast<size_t>(card.particles->burstCount);
        ASSERT_GT(burst, 0u);
        EXPECT_EQ(count(c.card), 0u);
        collect();
        EXPECT_EQ(count(c.card), burst);
        for (int other = 0; other < 4; ++other) {
            if (other != c.card) {
                EXPECT_EQ(count(other), 0u) << "card " << other;
            }
        }
        // A second collection a moment later: one fresh burst, not two on top
        // of each other and not the old one left to die out.
        Seconds(0.2);
        ASSERT_EQ(count(c.card), burst);
        collect();
        EXPECT_EQ(count(c.card), burst);
        Seconds(0.4);
        EXPECT_EQ(count(c.card), burst) << "the restarted burst lives its full life";
        Seconds(1.0);
        EXPECT_EQ(count(c.card), 0u);
    }
    // The cards follow the round's tallies: two bingos above.
    round.levelKeys = 3;
    round.levelCash = 250;
    Frames(1);
    const char* expected[] = {"2", "3", "250", "0"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(cards->cards[static_cast<size_t>(i)]->amountText->text, expected[i]) << "card " << i;
}

TEST_F(LevelTest, CountdownNumbersPopInOneAtATimeThreeTwoOneGo) {
    LevelController_Bingo& round = StartRound();
    const std::vector<CountdownNumber*>& numbers = round.pregameCountdownSpriteGOs;
    ASSERT_EQ(numbers.size(), 4u);
    const float full = numbers[0]->scaleCurve.evaluate(1.f);
    const float start = numbers[0]->scaleCurve.evaluate(0.f);
    ASSERT_LT(start, full);
    // 3, 2 and 1 are shown for 0.9 s each, "Go!" for the last 0.8 s until
    // play starts; each pops in over 0.6 s and then holds its full size.
    double now = 0.0;
    for (int shown : {3, 2, 1, 0}) {
        SCOPED_TRACE("number " + std::to_string(shown));
        const double appears = (3 - shown) * 0.9;
        Seconds(appears + 0.1 - now);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(numbers[static_cast<size_t>(i)]->IsShown(), i == shown) << i;
        const CountdownNumber& n = *numbers[static_cast<size_t>(shown)];
        EXPECT_EQ(n.state, 1);
        EXPECT_NEAR(n.timer, 0.1f, 1.5f / 60.f);
        EXPECT_NEAR(n.gameObject().localScale().x, n.scaleCurve.evaluate(n.timer / n.timerMax), 1e-4f);
        EXPECT_EQ(n.gameObject().localScale().x, n.gameObject().localScale().y);
        Seconds(0.55);
        EXPECT_EQ(n.state, 2);
        EXPECT_FLOAT_EQ(n.timer, n.timerMax);
        EXPECT_FLOAT_EQ(n.gameObject().localScale().x, full);
        now = appears + 0.65;
    }
    // "Go!" has popped in whole and rests a moment; when play starts the
    // whole countdown is gone, so no ball is called under it.
    EXPECT_TRUE(numbers[0]->IsShown());
    EXPECT_EQ(round.state, BingoRoundBase::State::Countdown);
    Seconds(3.52 - now);
    EXPECT_EQ(round.state, BingoRoundBase::State::InPlay);
    EXPECT_FALSE(round.pregameCountdownGO->activeInHierarchy());
}

TEST_F(LevelTest, CountdownNumberStartsUnseenAndClampsALongFrame) {
    core::GameObject& go = LoneObject(engine(), "countdownNumber_test");
    auto& n = go.addComponent<CountdownNumber>();
    n.scaleCurve = core::AnimationCurve::linear({{0.f, 0.f}, {0.5f, 2.f}, {1.f, 1.f}});
    Frames(1);
    EXPECT_EQ(go.localScale().x, 0.f);
    EXPECT_EQ(n.state, 0);
    Frames(5);  // idle: nothing moves
    EXPECT_EQ(go.localScale().x, 0.f);
    n.StartFromController();
    EXPECT_EQ(n.state, 1);
    n.update(0.3f);
    EXPECT_NEAR(go.localScale().x, 2.f, 1e-4f);
    n.update(5.f);  // a hitch: the timer stops at its end
    EXPECT_EQ(n.state, 2);
    EXPECT_FLOAT_EQ(n.timer, 0.6f);
    EXPECT_FLOAT_EQ(go.localScale().x, 1.f);
    // Started again, it pops in again from nothing.
    n.StartFromController();
    n.update(0.f);
    EXPECT_FLOAT_EQ(go.localScale().x, 0.f);
}

TEST_F(LevelTest, ScrollerHintLeavesAfterTenSecondsForGoodAndTapsSlideTheCards) {
    core::GameObject& go = LoneObject(engine(), "multiCardScroll_test");
    auto& scroller = go.addComponent<MultiCardScrollController>();
    core::GameObject& hint = go.addChild("helpInfoGO");
    hint.setActive(false);
    scroller.helpInfoGO = &hint;
    core::GameObject& arrow = go.addChild("arrow");
    scroller.arrowSprite = &arrow.addComponent<core::SpriteRenderer>();
    core::GameObject& holder = go.addChild("cardHolder");
    holder.setLocalPosition({0.f, 77.f});
    scroller.cardHolderGO = &holder;
    scroller.yPositions[0] = 0.f;
    scroller.yPositions[1] = -500.f;

    Frames(1);  // start
    EXPECT_TRUE(hint.activeSelf());
    EXPECT_EQ(scroller.positionIndex, 0);
    EXPECT_EQ(arrow.localScale().y, -1.f);
    struct Case {
        double at;
        bool hintShown;
    };
    double now = 1.0 / 60.0;
    for (const Case c : {Case{5.0, true}, Case{9.9, true}, Case{10.1, false}, Case{30.0, false}}) {
        Seconds(c.at - now);
        now = c.at;
        EXPECT_EQ(hint.activeSelf(), c.hintShown) << "at " << c.at << " s";
    }
    EXPECT_GT(scroller.helpInfoTimer, 1000.f);

    scroller.Toggle();
    EXPECT_EQ(scroller.positionIndex, 1);
    EXPECT_EQ(arrow.localScale().y, 1.f);
    Seconds(0.1);
    const float partWay = holder.localPosition().x;
    EXPECT_LT(partWay, -100.f);
    EXPECT_GT(partWay, -450.f);
    Seconds(1.0);
    EXPECT_NEAR(holder.localPosition().x, -500.f, 1.f);
    EXPECT_FLOAT_EQ(holder.localPosition().y, 77.f);
    scroller.Toggle();
    EXPECT_EQ(scroller.positionIndex, 0);
    Seconds(1.1);
    EXPECT_NEAR(holder.localPosition().x, 0.f, 1.f);
    EXPECT_FALSE(hint.activeSelf());
}

TEST_F(LevelTest, BingosAmountShowsTheCurrentQuestsBingos) {
    core::GameObject& go = LoneObject(engine(), "bingosAmount_test");
    auto& amount = go.addComponent<UI_BingosAmount>();
    amount.amountText = &go.addChild("amountText").addComponent<core::ui::Text>();
    struct Case {
        int questPath;
        int32_t bingos;
    };
    for (const Case c : {Case{0, 0}, Case{0, 7}, Case{1, 12}, Case{0, 1234}}) {
        save().questPathIndex = c.questPath;
        GameVars::bingo.SetNumBingos(c.bingos);
        Frames(1);
        EXPECT_EQ(amount.amountText->text, std::to_string(GameVars::bingo.GetNumBingos()));
        EXPECT_EQ(amount.amountText->text, std::to_string(c.bingos)) << "quest path " << c.questPath;
    }
    // Each quest path keeps its own count.
    save().questPathIndex = 0;
    Frames(1);
    EXPECT_EQ(amount.amountText->text, "1234");
    save().questPathIndex = 1;
    Frames(1);
    EXPECT_EQ(amount.amountText->text, "12");
}


// Both layouts: the rack's six balls sit on its tray, however small the tray
// is drawn, and the meter's end-phase count stays readable.
TEST_F(LevelTest, RackBallsStayOnTheTrayAndTheEndCountReadsInBothLayouts) {
    for (int questPath : {0, 1}) {
        SCOPED_TRACE("quest path " + std::to_string(questPath));
        LevelController_Bingo& round = StartRound(questPath);
        BingoBallsHolder& rack = *round.ballsHolder;
        FramesUntil([&] { return rack.ballsInRack.size() >= 8; });
        Seconds(0.5);  // the last call's moves are over
        std::vector<float> xs;
        for (BingoBall* ball : rack.ballsInRack)
            if (ball->innerGO->activeSelf()) xs.push_back(ball->gameObject().worldPosition().x);
        ASSERT_EQ(xs.size(), 6u);
        std::sort(xs.begin(), xs.end());
        const core::Affine m = rack.gameObject().worldMatrix();
        const float pitch = rack.inRackOffset * std::hypot(m.a, m.b);
        EXPECT_NEAR(xs[1] - xs[0], rack.firstSlotOffset * std::hypot(m.a, m.b), 0.5f) << "the newest ball's gap";
        for (size_t i = 2; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], pitch, 0.5f) << "slot " << i;
        // The last slot ends before the meter begins.
        BingoPowerupHolder& meter = *round.powerupHolder;
        if (meter.gameObject().worldPosition().y < 400.f) {
            const core::Affine mm = meter.gameObject().worldMatrix();
            EXPECT_LT(xs.back() + pitch / 2, meter.gameObject().worldPosition().x - 160.f * std::hypot(mm.a, mm.b));
        }

        FramesUntil([&] { return round.state == BingoRoundBase::State::EndOfLevel; });
        Frames(2);
        SpriteLabel& text = *meter.levelOverText;
        ASSERT_TRUE(text.gameObject().activeInHierarchy());
        const core::Affine t = text.gameObject().worldMatrix();
        const float scale = std::hypot(t.a, t.b);
        // The text as the meter draws it: rendered at its on-screen size,
        // shrunk to the label's width when longer.
        const int px = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale));
        const core::Texture run = core::ui::FontLibrary::instance().render(text.text, 0, px, core::ui::StyleBold);
        ASSERT_TRUE(run);
        const float fit = std::min(1.f, text.maxWidth * scale / static_cast<float>(run.width()));
        const float width = static_cast<float>(run.width()) * fit;
        EXPECT_GE(static_cast<float>(run.height()) * fit, 36.f) << "line height on screen, " << px << " px font";
        const float left = text.gameObject().worldPosition().x - width / 2;
        EXPECT_GE(left, 0.f);
        EXPECT_LE(left + width, 1080.f);
        engine().scenes().unloadAll();
        Frames(1);
    }
}

}  // namespace
}  // namespace leveltest
