// The more-games button (which catalogue rows it shows, its per-frame fades
// and its press) and the cross-promotion banner (which banners take turns,
// its fades, its press).
#include <gtest/gtest.h>

#include "core/EngineSetup.h"
#include "core/Files.h"
#include "core/Scene.h"
#include "core/ui/CanvasGroup.h"
#include "core/ui/Text.h"
#include "core/ui/UiBuild.h"
#include "screens/CrossPromoBannerAd.h"
#include "screens/CrossPromoTwoBannerAd.h"
#include "screens/UI_ButtonMoregamesScript.h"
#include "services/OtherGamesAsset.h"
#include "services/ZvLinks.h"

namespace {

using Link = OtherGamesAsset::OtherGamesButtonLink;
using core::ui::Place;

// Builds a catalogue row whose caption and store id both derive from id, so a test can work out
// either from the row on show: "first" gives the caption "Game first". The groups value is a bit
// mask.
Link Game(const std::string& id, uint32_t groups) {
    Link l;
    l.id = id;
    l.groups = groups;
    l.displayText = "Game " + id;
    l.image = "sprites/promo/icon_gardenmatch.svg";
    l.id_googlePlay = "com.quarvex." + id;
    return l;
}

// One pair of include and exclude masks, tried against a single row that carries both Puzzle and
// Wordsearch.
struct FilterCase {
    const char* name;
    uint32_t include, exclude;
    bool shown;
};

class MoreGamesFilter : public ::testing::TestWithParam<FilterCase> {};

// A row needs a bit in common with the include mask and none with the exclude mask.
// ExcludedWordsearch shares Puzzle but is still dropped, so exclusion wins; excluding Zombies
// changes nothing, as the row lacks that bit.
TEST_P(MoreGamesFilter, GroupsDecideWhetherARowIsShown) {
    UI_ButtonMoregamesScript b;
    b.includeGroups = GetParam().include;
    b.excludeGroups = GetParam().exclude;
    const auto shown = b.Filter({Game("words", OtherGamesAsset::Puzzle | OtherGamesAsset::Wordsearch)});
    EXPECT_EQ(shown.size(), GetParam().shown ? 1u : 0u);
}

using G = OtherGamesAsset::GroupMask;
INSTANTIATE_TEST_SUITE_P(Cases, MoreGamesFilter,
                         ::testing::Values(FilterCase{"IncludedPuzzle", G::Puzzle, G::None, true},
                                           FilterCase{"ExcludedWordsearch", G::Puzzle, G::Wordsearch, false},
                                           FilterCase{"OtherGroupOnly", G::Arcade | G::Racing, G::None, false},
                                           FilterCase{"ExcludedOtherGroup", 0xFFFFFFFFu, G::Zombies, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The search starts after the given index and wraps, so with three enabled 2 leads to 0. The index
// itself comes last: a lone enabled banner follows itself, and with none enabled the index comes
// back unchanged.
TEST(CrossPromoBanner, NextEnabledBannerGoesRoundAndEndsAtItself) {
    const std::vector<bool> second{false, true, false, false};
    for (int from = 0; from < 4; ++from) EXPECT_EQ(CrossPromoBannerAd::NextEnabled(second, from), 1) << from;
    const std::vector<bool> all(3, true);
    EXPECT_EQ(CrossPromoBannerAd::NextEnabled(all, 2), 0);
    EXPECT_EQ(CrossPromoBannerAd::NextEnabled(all, 0), 1);
    EXPECT_EQ(CrossPromoBannerAd::NextEnabled(std::vector<bool>(3, false), 2), 2);
}

// Gives each test a headless engine and a scene holding just a canvas to build on. The last opened
// address and the catalogue are static and outlive a test, so they are cleared around it.
class CrossPromotionScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine = core::createEngine(core::EngineConfig{.headless = true});
        engine->scenes().registerScene("Promo", [](core::Scene& s) { core::ui::build::canvas(s, "Canvas"); });
        engine->scenes().loadScene("Promo");
        engine->runFrames(1);
        canvas = engine->scenes().findObject("Canvas");
        ZvLinks::lastAddress.clear();
    }
    void TearDown() override {
        // The engine goes first, taking the scene's components with it, so none of them is left
        // when the catalogue is dropped.
        engine.reset();
        OtherGamesAsset::SetAsset(std::nullopt);
    }
    std::unique_ptr<core::Engine> engine;
    core::GameObject* canvas = nullptr;
};

TEST_F(CrossPromotionScene, MoreGamesFadesEachGameInAndOutAndOpensItsStorePage) {
    OtherGamesAsset a;
    a.link_googlePlay = "market://details?id=";
    // Of these four rows two can be shown: "hidden" falls to the group exclusion set below and
    // "off" is inactive.
    a.buttonLinks = {Game("first", G::Puzzle), Game("second", G::Arcade), Game("hidden", G::Zombies)};
    a.buttonLinks.push_back(Game("off", G::Puzzle));
    a.buttonLinks.back().active = false;
    OtherGamesAsset::SetAsset(a);
    auto& b = UI_ButtonMoregamesScript::Build(*canvas, Place::topLeft({50, 40}, {240, 300}));
    // Must be set before the first frame, which is when the button builds listToUse.
    b.excludeGroups = G::Zombies;
    b.ButtonPressed();  // not yet initialised: nothing opens
    EXPECT_EQ(ZvLinks::lastAddress, "");

    engine->runFrames(1);
    ASSERT_TRUE(b.isInitialised);
    ASSERT_EQ(b.listToUse.size(), 2u);
    // Either row may come first, so the rest of the test is written relative to this one.
    const std::string shown = b.currentLink.id;
    EXPECT_TRUE(shown == "first" || shown == "second");
    EXPECT_EQ(b.text->text, "Game " + shown);

    // The face gains 0.01 a frame; the caption waits two seconds after it.
    engine->runFrames(50);
    // One frame for the start and 50 here make 51 steps of 0.01, about 0.51.
    EXPECT_NEAR(b.innerCanvasGroup->alpha, 0.51f, 0.02f);
    EXPECT_FLOAT_EQ(b.textCanvasGroup->alpha, 0.f);
    // The first 50 frames complete the face, 120 are the caption's two-second wait, and 30 steps
    // of 0.01 bring the caption to about 0.3.
    engine->runFrames(50 + 120 + 30);
    EXPECT_FLOAT_EQ(b.innerCanvasGroup->alpha, 1.f);
    EXPECT_NEAR(b.textCanvasGroup->alpha, 0.29f, 0.03f);
    // Without a ceiling, 60 more steps would take the caption to about 0.9.
    engine->runFrames(60);
    EXPECT_NEAR(b.textCanvasGroup->alpha, 0.7f, 0.011f);  // held at its ceiling

    b.ButtonPressed();
    EXPECT_EQ(ZvLinks::lastAddress, "market://details?id=com.quarvex." + shown);

    // Seven seconds on, the face fades out, a short pause, the other game.
    engine->runFrames(7 * 60 + 100 + 40);
    // The wait was 420 frames on show, 100 to fade out at 0.01 a frame and 40 for the pause and
    // change. With two rows in the list, a different id means the other one.
    EXPECT_NE(b.currentLink.id, shown);
    EXPECT_NE(b.currentLink.id, "hidden");
}

TEST_F(CrossPromotionScene, ButtonWithNothingToShowStepsAside) {
    OtherGamesAsset a;
    a.buttonLinks = {Game("zombies", G::Zombies)};
    OtherGamesAsset::SetAsset(a);
    auto& b = UI_ButtonMoregamesScript::Build(*canvas, Place::topLeft({50, 40}, {240, 300}));
    // The only row is excluded, so the list is empty and the button switches its own object off.
    b.excludeGroups = G::Zombies;
    engine->runFrames(2);
    EXPECT_FALSE(b.gameObject().activeInHierarchy());
}

TEST_F(CrossPromotionScene, BannerWithOneEnabledShowsOnlyItAndOpensItsGame) {
    OtherGamesAsset::SetAsset(OtherGamesAsset::FromJson(*core::files::loadResourceText("OtherGamesAsset")));
    auto& banner = CrossPromoBannerAd::Build(*canvas, Place::bottom(34, {900, 220}));
    ASSERT_EQ(banner.adsGOs.size(), 3u);
    // Matches adsGOs by index and is set before the first frame, so the banner already starts on
    // index 1.
    banner.adsToUse = {false, true, false};
    engine->runFrames(1);
    EXPECT_EQ(banner.adIndex, 1);
    // Fade in over half a second: half-way after a quarter.
    engine->runFrames(15);
    // 16 of the 30 fade frames have run, giving about 0.53.
    EXPECT_NEAR(banner.canvasGroup->alpha, 0.5f, 0.05f);
    // Twelve seconds cover more than two full turns. The checks look at the active flag rather
    // than alpha, so they hold through the fades and pauses too.
    for (int i = 0; i < 12; ++i) {
        engine->runFrames(60);
        EXPECT_FALSE(banner.adsGOs[0]->activeSelf());
        EXPECT_TRUE(banner.adsGOs[1]->activeSelf());
        EXPECT_FALSE(banner.adsGOs[2]->activeSelf());
    }
    banner.ButtonPressed();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that leaves the rest of the referrer open.
    EXPECT_EQ(ZvLinks::lastAddress.rfind("market://details?id=com.quarvex.wordorchard&referrer=utm_source%3D", 0), 0u)
        << ZvLinks::lastAddress;
}

TEST_F(CrossPromotionScene, BannerTakesTurnsWithFades) {
    OtherGamesAsset::SetAsset(OtherGamesAsset::FromJson(*core::files::loadResourceText("OtherGamesAsset")));
    auto& banner = CrossPromoBannerAd::Build(*canvas, Place::bottom(34, {900, 220}));
    engine->runFrames(1);
    const int first = banner.adIndex;
    // In 0.5 s, shown 3 s, out 0.5 s, off 1 s: the next one after 5 s.
    engine->runFrames(60 * 2);
    EXPECT_FLOAT_EQ(banner.canvasGroup->alpha, 1.f);
    // About 259 frames, or 4.3 s, since the start: the fade out ended at 4 s and the next banner
    // is due at 5 s. The index must not move during the pause.
    engine->runFrames(60 * 2 + 18);
    EXPECT_LT(banner.canvasGroup->alpha, 0.01f);  // in the pause
    EXPECT_EQ(banner.adIndex, first);
    // Now about 5.3 s in, just past the change; the modulo covers a start on the last banner.
    engine->runFrames(60);
    EXPECT_EQ(banner.adIndex, (first + 1) % 3);
    EXPECT_TRUE(banner.adsGOs[static_cast<size_t>(banner.adIndex)]->activeSelf());
}

TEST_F(CrossPromotionScene, TwoBannersSwitchEverySixSecondsWhileTheDecorationTurns) {
    OtherGamesAsset::SetAsset(OtherGamesAsset::FromJson(*core::files::loadResourceText("OtherGamesAsset")));
    auto& ad = CrossPromoTwoBannerAd::Build(*canvas, Place::top(100, {820, 200}));
    engine->runFrames(1);
    const int first = ad.shown;
    // The start may be either banner, and 1 - first always names the other.
    ASSERT_TRUE(first == 0 || first == 1);
    EXPECT_TRUE(ad.banners[static_cast<size_t>(first)]->activeSelf());
    EXPECT_FALSE(ad.banners[static_cast<size_t>(1 - first)]->activeSelf());
    // Banner 0 may be the hidden one here, so the lookup has to work on an inactive object.
    const auto* name = ad.banners[0]->getComponentInChildren<core::ui::Text>(true);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text, "Garden Match");
    const float turn0 = ad.decoration->localRotation();
    // 300 frames are 5 s, short of the six-second switch, and turn the decoration by 5 * 10 = 50
    // degrees.
    engine->runFrames(5 * 60);
    EXPECT_EQ(ad.shown, first);
    EXPECT_NEAR(ad.decoration->localRotation() - turn0, 50.f, 0.5f);  // ten degrees a second
    // The two extra frames carry the total just past six seconds.
    engine->runFrames(60 + 2);
    EXPECT_EQ(ad.shown, 1 - first);
    EXPECT_TRUE(ad.banners[static_cast<size_t>(1 - first)]->activeSelf());
    ad.ButtonPressed();
    // appIds runs parallel to banners, so a press must open the game now on show, not the one
    // shown at the start.
    EXPECT_EQ(ZvLinks::lastAddress.rfind("market://details?id=" + ad.appIds[static_cast<size_t>(1 - first)] +
                                             "&referrer=utm_source%3D", 0), 0u)
        << ZvLinks::lastAddress;
    engine->runFrames(6 * 60);
    EXPECT_EQ(ad.shown, first);
}

}  // namespace
