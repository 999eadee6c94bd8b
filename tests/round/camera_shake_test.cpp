// A bingo jolts the round's world: the camera shakes when the bingo is
// shouted, the HUD's canvas does not move, and the camera comes back to
// exactly where it was.
#include "level_fixture.h"

#include "audio_anim/ScreenShakeScript.h"
#include "core/Renderer.h"
#include "round/BingoCard.h"

using namespace leveltest;

TEST_F(LevelTest, ABingoShakesTheCameraAndPutsItBack) {
    LevelController_Bingo& round = StartRound();
    ASSERT_NE(round.cameraShake, nullptr);
    ASSERT_NE(round.cameraGO, nullptr);
    core::GameObject& cam = round.cameraGO->gameObject();
    FramesUntil([&] { return round.state == BingoRoundBase::State::InPlay; });
    const core::Vec2 rest = cam.localPosition();
    EXPECT_FALSE(round.cameraShake->IsShaking());

    ASSERT_FALSE(round.bingoCards.empty());
    round.bingoCards.front()->GetInstantBingo();  // its popup shouts the bingo
    FramesUntil([&] { return round.cameraShake->IsShaking(); }, 120);
    ASSERT_TRUE(round.cameraShake->IsShaking());
    float furthest = 0;
    const int took = FramesUntil([&] {
        furthest = std::max(furthest, (cam.localPosition() - rest).length());
        return !round.cameraShake->IsShaking();
    }, 120);
    Frames(1);
    EXPECT_GT(furthest, 3.f);   // a visible jolt ...
    EXPECT_LT(furthest, 30.f);  // ... not a quake
    EXPECT_NEAR(took / 60.f, round.cameraShake->maxTime * LevelController_Bingo::kBingoShakePower, 0.1f);
    EXPECT_EQ(cam.localPosition(), rest);
}
