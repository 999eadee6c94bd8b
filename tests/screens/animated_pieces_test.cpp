// The animated pieces of the menus as a player meets them: Bingo Bob on
// the title (hello wave, idle, a hop on a tap, a wave queued behind it), the
// chests' states, and the wheel's win with its self-removing confetti.
#include "menu_fixture.h"

#include "audio_anim/AnimController.h"
#include "audio_anim/SpriteAnimController.h"
#include "core/ui/Canvas.h"
#include "core/ui/Image.h"
#include "core/ui/RectTransform.h"
#include "core/ui/UiBuild.h"
#include "screens/PrizeBurst.h"
#include "screens/TitleMascot.h"
#include "screens/WheelWinAnimation.h"

using namespace menutest;

namespace {
class AnimatedPiecesTest : public MenuTest {};
}  // namespace

TEST_F(AnimatedPiecesTest, BobWavesHelloHopsOnATapAndWavesAfterIfTappedAgain) {
    openScreen(SceneNames::kTitle);
    auto* bob = find<TitleMascot>();
    ASSERT_NE(bob, nullptr);
    AnimController& ctl = *bob->controller;
    EXPECT_TRUE(ctl.IsInState(TitleMascot::kWave));
    EXPECT_TRUE(bob->eyes->isPaused);  // happy eyes while he waves
    seconds(1.6f);
    EXPECT_TRUE(ctl.IsInState(TitleMascot::kIdle));
    EXPECT_FALSE(bob->eyes->isPaused);  // blinking again

    press(bob->button);
    EXPECT_TRUE(ctl.IsInState(TitleMascot::kHop));
    press(bob->button);  // mid-hop: the wave waits for the landing
    press(bob->button);  // and is not queued twice
    EXPECT_TRUE(ctl.IsInState(TitleMascot::kHop));
    EXPECT_EQ(ctl.stateQueue.size(), 1u);
    seconds(1.2f);
    EXPECT_TRUE(ctl.IsInState(TitleMascot::kWave));
    seconds(2.f);
    EXPECT_TRUE(ctl.IsInState(TitleMascot::kIdle));
    EXPECT_TRUE(ctl.stateQueue.empty());
}

TEST_F(AnimatedPiecesTest, TheWheelsWinPopsCelebratesAndItsConfettiTidiesItselfAway) {
    engine->scenes().registerScene("WinTest", [](core::Scene&) {});
    auto& scene = *engine->scenes().loadSceneAdditiveNow("WinTest");
    auto& canvas = scene.createRoot("Canvas");
    canvas.addComponent<core::ui::RectTransform>();
    canvas.addComponent<core::ui::Canvas>();
    auto& popup = core::ui::build::element(canvas, "popupGO", core::ui::Place::at({0.5f, 0.5f}, {760, 720}));
    for (const char* part : {"popupGlow", "popupImage", "popupAmtText"})
        core::ui::build::element(popup, part, core::ui::Place::top(130, {260, 260}));
    auto& coins = PrizeBurst::Build(popup);
    AnimController& win = WheelWinAnimation::Build(popup, &coins);
    frames();
    win.SetState(WheelWinAnimation::kWin);
    EXPECT_EQ(popup.find(WheelWinAnimation::kConfettiName), nullptr);
    seconds(0.5f);
    EXPECT_NE(popup.find(WheelWinAnimation::kConfettiName), nullptr);
    EXPECT_TRUE(coins.playing());
    // The picture drops back onto its own place, whatever the layout put there.
    seconds(0.6f);
    EXPECT_TRUE(win.IsInState(WheelWinAnimation::kCelebrate));
    EXPECT_NEAR(popup.find("popupImage")->localPosition().y, -360 + 130, 2.f);
    seconds(2.5f);
    EXPECT_EQ(popup.find(WheelWinAnimation::kConfettiName), nullptr);
    EXPECT_FALSE(popup.isDestroyed());
}
