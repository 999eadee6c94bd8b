// The map's small movers and announcements: the rising map tiles and
// clouds wrap where they should, the parallax layer follows at its fraction,
// and the new-level and new-land ribbons show once per change.
#include "core/GameObject.h"
#include "core/ui/RectTransform.h"
#include "progress/SaveData.h"
#include "round/LevelCompleteStats.h"
#include "screens/CloudScroller.h"
#include "screens/MapScroller.h"
#include "screens/UI_NewLandUnlockedOverlay.h"
#include "screens/UI_NewLevelUnlockedOverlay.h"
#include "screens/UI_Parallaxer.h"
#include "map_screen_fixture.h"
#include "ui/SceneNames.h"

namespace {
using mapscreens::MapScreenTest;

// Both tests open one scene by name and move its objects afterwards. The builder's values are the
// starting ones the checks refer back to: tile x 40, cloud x -30, layer y 20.
class MapMoversTest : public MapScreenTest {
protected:
    // A bare scene with one object per mover, the second sibling last.
    static void SetUpTestSuite() {
        MapScreenTest::SetUpTestSuite();
        engine().scenes().registerScene("T_Movers", [](core::Scene& s) {
            auto& parent = s.createRoot("movers");
            auto& tile = parent.addChild("tile");
            // Height 2190 is just under the wrap at 2200: the two frames of Open() lift the tile
            // about 2 px, so it does not start again before the test has placed it.
            tile.setLocalPosition({40, -2190});
            auto& scroller = tile.addComponent<MapScroller>();
            scroller.scrollSpeed = 60.f;
            scroller.panelRectTransform = &tile.addComponent<core::ui::RectTransform>();
            // Gives the sibling order something to show: the first tile begins at index 0 and has
            // to end up last.
            parent.addChild("other tile");
            auto& cloud = parent.addChild("cloud");
            cloud.setLocalPosition({-30, -890});
            cloud.addComponent<CloudScroller>().scrollSpeed = 60.f;
            auto& followed = s.createRoot("followed");
            auto& layer = s.createRoot("layer");
            layer.setLocalPosition({10, 20});
            auto& par = layer.addComponent<UI_Parallaxer>();
            par.xAxis = false;
            par.yAxis = true;
            par.scaler = 0.25f;
            par.otherObject = &followed;
        });
    }
};

TEST_F(MapMoversTest, TilesAndCloudsRiseAndStartAgainBelow) {
    Open("T_Movers", 2);
    core::GameObject* tile = FindObject("movers/tile");
    core::GameObject* cloud = FindObject("movers/cloud");
    ASSERT_TRUE(tile && cloud);
    // Heights run upwards: y = -height in the engine's downward y.
    tile->setLocalPosition({55, -2150});
    // Both x values are moved off the starting ones, so the checks on x can tell a restart from
    // plain rising.
    cloud->setLocalPosition({-12, -850});
    Frames(30);  // half a second at 60 px/s: 30 px up
    // One frame is one pixel here, so the tolerance of 1.5 allows for a frame counted early or
    // late.
    EXPECT_NEAR(tile->localPosition().y, -2180, 1.5f);
    EXPECT_NEAR(cloud->localPosition().y, -880, 1.5f);
    Frames(30);
    // It passed 2200 ten frames ago and started 2500 below, rising since.
    EXPECT_NEAR(tile->localPosition().y, -MapScroller::kRestartHeight - 9, 1.5f) << "past 2200 it starts 2500 below";
    // The test moved x to 55, so 40 can only come from the position remembered before that.
    EXPECT_NEAR(tile->localPosition().x, 40, 0.01f) << "at its first x";
    EXPECT_EQ(tile->siblingIndex(), tile->parent()->childCount() - 1) << "drawn in front of the other tile";
    EXPECT_NEAR(cloud->localPosition().y, -CloudScroller::kRestartHeight - 9, 1.5f);
    EXPECT_NEAR(cloud->localPosition().x, -30, 0.01f);
}

TEST_F(MapMoversTest, ParallaxFollowsOnItsEnabledAxisOnly) {
    Open("T_Movers", 2);
    core::GameObject* followed = FindObject("followed");
    core::GameObject* layer = FindObject("layer");
    ASSERT_TRUE(followed && layer);
    // 77 is neither the layer's first x of 10 nor 10 + 0.25 x 400 = 110, so it shows that x is
    // left unwritten, not restored or scaled.
    layer->setLocalPosition({77, layer->localPosition().y});
    followed->setLocalPosition({400, 800});
    Frames(1);
    EXPECT_NEAR(layer->worldPosition().y, 20 + 0.25f * 800, 0.01f);
    EXPECT_NEAR(layer->worldPosition().x, 77, 0.01f) << "a disabled axis keeps its coordinate";
}

class AnnouncementTest : public MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        save().hasShownFirstTimeHelp = true;
        // Today's index counts as a spin already taken, so the wheel is not due.
        save().dailyBingoNumberLastDay = GameVars_Bingo::GetUTCDayIndex();
    }
};

TEST_F(AnnouncementTest, NewLevelRibbonShowsOncePerNewLevelAndRemembersIt) {
    struct Case {
        int bingos, lastSeen;
        bool shows;
        int remembered;
    };
    // With 78 bingos the highest level comes out as 29: last seen 28 shows the ribbon and stores
    // 29, last seen 29 shows nothing. A fresh game with 0 and 0 is no change either.
    for (const Case& c : {Case{0, 0, false, 0}, Case{78, 28, true, 29}, Case{78, 29, false, 29}}) {
        GameVars::bingo.SetNumBingos(c.bingos);
        GameVars::bingo.SetLastHighestLevelUnlocked(c.lastSeen);
        Open(SceneNames::kLevelSelect);
        auto* ribbon = Find<UI_NewLevelUnlockedOverlay>();
        ASSERT_NE(ribbon, nullptr);
        EXPECT_EQ(ribbon->shown, c.shows) << c.bingos << " " << c.lastSeen;
        EXPECT_EQ(GameVars::bingo.GetLastHighestLevelUnlocked(), c.remembered);
        if (c.shows) {
            EXPECT_NEAR(ribbon->gameObject().localPosition().y, 0, 0.5f);
            // Over three seconds, enough for the ribbon to wait and leave.
            Frames(200);
            EXPECT_NEAR(ribbon->gameObject().localPosition().y, ribbon->initialPos.y, 0.5f) << "back out of view";
        }
    }
}

TEST_F(AnnouncementTest, NewLandRibbonShowsOnceAfterTheRoundThatOpenedIt) {
    // A static flag carries the news from the round to this screen. Showing the ribbon clears it,
    // so the second opening below finds nothing to announce.
    LevelCompleteStats::unlockedNewLand = true;
    Open(SceneNames::kLandSelection);
    auto* ribbon = Find<UI_NewLandUnlockedOverlay>();
    ASSERT_NE(ribbon, nullptr);
    EXPECT_TRUE(ribbon->shown);
    EXPECT_FALSE(LevelCompleteStats::unlockedNewLand);
    EXPECT_NEAR(ribbon->gameObject().localPosition().x, 0, 0.5f);
    Frames(200);
    EXPECT_NEAR(ribbon->gameObject().localPosition().x, UI_NewLandUnlockedOverlay::kAwayX, 0.5f);

    Open(SceneNames::kLandSelection);
    EXPECT_FALSE(Find<UI_NewLandUnlockedOverlay>()->shown);
}

}  // namespace
