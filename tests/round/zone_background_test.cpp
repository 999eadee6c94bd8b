// The round adds its zone's background scene beside itself (the base name
// followed by the zone number, or the mega-bingo overlay), and the object
// its support scene keeps across screen changes stays one object however
// many rounds are played.
#include "level_fixture.h"

#include "core/Scene.h"
#include "ui/LevelLoader.h"
#include "ui/SceneNames.h"

namespace leveltest {
namespace {

TEST(ZoneSceneNameTest, BaseNameAndZoneNumberOrTheMegaBingoOverlay) {
    struct Case {
        int zoneIndex;
        bool megaBingo;
        const char* scene;
    };
    const Case cases[] = {
        {0, false, "RoundZone1"},
        {2, false, "RoundZone3"},
        {2, true, "ZoneOverlay_MegaBingo"},
        {0, true, "ZoneOverlay_MegaBingo"},
    };
    const SaveState_GameVars saved = GameVars::bingo.saveState;
    Pop_ZoneBackgroundLoaderInGame loader;
    loader.zoneBaseName = SceneNames::kRoundZoneBase;
    for (const Case& c : cases) {
        GameVars::bingo.saveState.zoneIndex = c.zoneIndex;
        GameVars::bingo.isPlayingMegaBingo = c.megaBingo;
        EXPECT_EQ(loader.ZoneSceneName(), c.scene) << "zone " << c.zoneIndex << (c.megaBingo ? ", mega bingo" : "");
    }
    GameVars::bingo.saveState = saved;
    GameVars::bingo.isPlayingMegaBingo = false;
}

TEST_F(LevelTest, TheRoundAddsItsZoneBackground) {
    StartRound();
    core::Scene* zone = engine().scenes().getScene(SceneNames::kRoundZone1);
    ASSERT_NE(zone, nullptr) << "the zone scene is added with the round";
    EXPECT_NE(engine().scenes().findObject("zoneBackground/vignette"), nullptr);
    EXPECT_EQ(engine().scenes().getScene(SceneNames::kZoneOverlayMegaBingo), nullptr);
}

TEST_F(LevelTest, AMegaBingoRoundAddsTheMegaBingoOverlayInstead) {
    GameVars::bingo.isPlayingMegaBingo = true;
    StartRound();
    GameVars::bingo.isPlayingMegaBingo = false;
    EXPECT_NE(engine().scenes().getScene(SceneNames::kZoneOverlayMegaBingo), nullptr);
    EXPECT_EQ(engine().scenes().getScene(SceneNames::kRoundZone1), nullptr);
    EXPECT_NE(engine().scenes().findObject("zoneBackground/megaBingoGlow"), nullptr);
}

TEST_F(LevelTest, TheKeptObjectOutlivesScreenChangesAndStaysOne) {
    auto kept = [&] {
        int n = 0;
        for (auto& root : engine().scenes().persistentScene().roots())
            if (!root->isDestroyed() && root->getComponent<MobileOnPauseScript>()) ++n;
        return n;
    };
    for (int round = 0; round < 3; ++round) {
        StartRound();
        Frames(2);
        engine().scenes().loadScene(SceneNames::kRound);  // a screen change replaces every scene
        Frames(3);
        EXPECT_EQ(kept(), 1) << "after round " << round + 1;
    }
}

}  // namespace
}  // namespace leveltest
