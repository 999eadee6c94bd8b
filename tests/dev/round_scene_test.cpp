// Builds the round pieces' test scene headless, runs it and checks what the
// opening frame shows. Set BINGO_ROUND_SHOT=<file.png> to keep the picture.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/EngineSetup.h"
#include "core/Renderer.h"
#include "progress/GameVars.h"
#include "round/AllNumbersBox.h"
#include "round/BingoBallsHolder.h"
#include "round/BingoCard.h"
#include "round/BingoCardNumber.h"
#include "round/BingoPowerupHolder.h"
#include "dev/RoundPiecesTest.h"

namespace {

// Loads the round pieces' scene in a headless engine, lets it run for 30 frames and counts what is
// lit or visible. The game variables are reset first so that earlier tests cannot shape the round,
// and the scenes must be registered before one can be loaded by name. The counts are then read
// from the pieces that the scene's driver holds.
TEST(RoundPiecesScene, OpensMidRoundWithSixBallsHalfChargedMeterAndLitBoard) {
    GameVars::DoReset();
    auto eng = core::createEngine(core::EngineConfig{.headless = true});
    RegisterRoundScenes(eng->scenes());
    ASSERT_TRUE(eng->scenes().isRegistered("RoundPiecesTest"));
    eng->scenes().loadScene("RoundPiecesTest");
    eng->runFrames(30, true);

    auto* driver = eng->scenes().findComponent<RoundPiecesDriver>();
    ASSERT_NE(driver, nullptr);
    ASSERT_EQ(driver->bingoCards.size(), 2u);

    // A ball counts as visible only if its object is active in the hierarchy, its inner object is
    // on and its scale is above zero.
    int visibleBalls = 0;
    for (BingoBall* b : driver->ballsHolder->balls)
        if (b->gameObject().activeInHierarchy() && b->innerGO->activeSelf() && b->scale > 0.f) ++visibleBalls;
    EXPECT_EQ(visibleBalls, 6);

    int lit = 0;
    for (PowerupHolderSegment* s : driver->powerupHolder->segmentSprites) lit += s->state == 1 ? 1 : 0;
    // Ten calls fill the first powerup's seven segments, which leaves 10 - 7 = 3 for the second.
    EXPECT_EQ(lit, 3) << "ten calls with two powerups: the second has three of seven segments";

    int litItems = 0;
    for (AllNumbersBoxItem* item : driver->allNumbersBox->items) litItems += item->isChecked ? 1 : 0;
    EXPECT_EQ(litItems, 10);

    if (const char* shot = std::getenv("BINGO_ROUND_SHOT")) {
        auto* renderer = eng->system<core::Renderer>();
        renderer->renderFrame();
        EXPECT_TRUE(renderer->saveScreenshot(shot));
    }
}

}  // namespace
