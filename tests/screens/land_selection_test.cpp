// The land selection over saved records: the second land's lock and token
// meter, the land titles from "Sets/Info", the first-time help, and where
// each land button leads.
#include <filesystem>
#include <fstream>

#include "content/ImageLoader.h"
#include "core/Files.h"
#include "core/ui/Button.h"
#include "core/ui/Image.h"
#include "core/ui/Text.h"
#include "screens/UI_QuestSelection.h"
#include "screens/UI_QuestSelectionItem.h"
#include "map_screen_fixture.h"
#include "ui/SceneNames.h"

namespace {
using mapscreens::MapScreenTest;
namespace fs = std::filesystem;

// Opens the land selection over a record prepared by each test, taps its buttons and reads both
// the active scene and the record afterwards. SetUp marks today's spin as used, because a due
// wheel would come up in place of the level map. Tests that tap a land or the back button also
// mark the first-time help as shown before opening, since its overlay would otherwise be open; the
// help tests leave that flag unset.
class LandSelectionTest : public MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        save().dailyBingoNumberLastDay = GameVars_Bingo::GetUTCDayIndex();  // wheel not due
    }
    // Uses EXPECT because an ASSERT can't stand in a function that returns a value.
    UI_QuestSelection& OpenLands() {
        Open(SceneNames::kLandSelection);
        UI_QuestSelection* s = Find<UI_QuestSelection>();
        EXPECT_NE(s, nullptr);
        return *s;
    }
    // A null object counts as not active.
    static bool Active(const core::GameObject* go) { return go && go->activeSelf(); }
};

// The meter text and fill are compared only while the land is locked, so open cases leave the text
// null.
struct TokenCase {
    const char* name;
    int tokens;
    bool open;
    const char* meterText;
    float fill;
};

// The fixture already derives from the test base class, so only the parameter interface is added,
// not a second test base.
class LandTokensTest : public LandSelectionTest, public ::testing::WithParamInterface<TokenCase> {};

TEST_P(LandTokensTest, SecondLandOpensAtTheTokenCount) {
    const TokenCase& c = GetParam();
    save().hasShownFirstTimeHelp = true;
    // The tokens that open the second land are counted under index 0, the first land.
    save().landTokens.Set(0, c.tokens);
    UI_QuestSelection& lands = OpenLands();
    ASSERT_EQ(lands.items.size(), 2u);
    UI_QuestSelectionItem& first = *lands.items[0];
    UI_QuestSelectionItem& second = *lands.items[1];
    EXPECT_EQ(first.gameObject().name(), "LandItem_1");
    EXPECT_EQ(second.gameObject().name(), "LandItem_2");
    // The first land is never locked, so it shows neither lock nor meter, and it has no bonus
    // line.
    EXPECT_FALSE(Active(first.lockGO));
    EXPECT_FALSE(Active(first.meterGO));
    EXPECT_FALSE(Active(&first.infoText->gameObject()));
    EXPECT_TRUE(Active(&second.infoText->gameObject()));
    EXPECT_EQ(second.infoText->text, "+1 ball per round");

    EXPECT_EQ(Active(second.lockGO), !c.open);
    EXPECT_EQ(Active(second.meterGO), !c.open);
    if (!c.open) {
        EXPECT_EQ(second.meterText->text, c.meterText);
        // The fill is the share of the 1000 tokens needed: 999 / 1000 = 0.999.
        EXPECT_NEAR(second.meterFillImage->fillAmount, c.fill, 1e-6);
    }

    // The tap must be accepted on a locked land as well; only what follows it differs.
    ASSERT_TRUE(Tap(second.gameObject()));
    Frames(60);
    if (c.open) {
        EXPECT_EQ(save().questSetIndex, 1);
        EXPECT_EQ(ActiveName(), SceneNames::kLevelSelect);
    } else {
        EXPECT_EQ(save().questSetIndex, 0) << "a locked land does nothing";
        EXPECT_EQ(ActiveName(), SceneNames::kLandSelection);
    }
}

// The cases stand on both sides of the limit: 999 is still locked, 1000 opens, and more keeps it
// open. The names become part of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tokens, LandTokensTest,
                         ::testing::Values(TokenCase{"none", 0, false, "0 / 1000", 0.f},
                                           TokenCase{"almost", 999, false, "999 / 1000", 0.999f},
                                           TokenCase{"enough", 1000, true, nullptr, 0.f},
                                           TokenCase{"more", 1450, true, nullptr, 0.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LandSelectionTest, FirstLandLeadsToItsMap) {
    save().hasShownFirstTimeHelp = true;
    // Starts on the other land, so the 0 checked below can only come from the tap.
    save().questSetIndex = 1;
    UI_QuestSelection& lands = OpenLands();
    ASSERT_TRUE(Tap(lands.items[0]->gameObject()));
    Frames(60);
    EXPECT_EQ(save().questSetIndex, 0);
    EXPECT_EQ(ActiveName(), SceneNames::kLevelSelect);
}

TEST_F(LandSelectionTest, FirstTimeHelpShowsOnceAndContinuesThroughItsPages) {
    UI_QuestSelection& lands = OpenLands();
    ASSERT_TRUE(Active(lands.firstTimeOverlay));
    // The flag is set as soon as the help opens, not when its last page is closed.
    EXPECT_TRUE(save().hasShownFirstTimeHelp);
    const size_t pages = lands.firstTimeOverlayPages.size();
    ASSERT_GE(pages, 2u);
    // Before each tap exactly one page is visible, the one at p. The tap on the last page closes
    // the overlay, so as many taps as pages are needed.
    for (size_t p = 0; p < pages; ++p) {
        for (size_t q = 0; q < pages; ++q) EXPECT_EQ(Active(lands.firstTimeOverlayPages[q]), p == q) << p << " " << q;
        ASSERT_TRUE(Tap(lands.buttonFirstTimeOverlayContinue->gameObject()));
    }
    EXPECT_FALSE(Active(lands.firstTimeOverlay));

    UI_QuestSelection& again = OpenLands();
    EXPECT_FALSE(Active(again.firstTimeOverlay));
}

TEST_F(LandSelectionTest, TitlesFromTheLandTitlesText) {
    save().hasShownFirstTimeHelp = true;
    UI_QuestSelection& lands = OpenLands();
    struct Case {
        const char* text;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"Green Hills", "Green Hills", "Land 2"},                    // one line renames only land 1
        {"North\nSouth\nEast\nWest\n", "North", "South"},           // extra lines are ignored
        {"Windows\r\nLine ends\r\n", "Windows", "Line ends"},       // CR LF
        {"\nOnly second", "", "Only second"},                       // empty lines are kept
    };
    for (const Case& c : cases) {
        // The titles are put back for each case, since a text with fewer lines leaves the later
        // titles as they were.
        lands.items[0]->titleText->text = "Land 1";
        lands.items[1]->titleText->text = "Land 2";
        lands.ApplyLandTitles(c.text);
        EXPECT_EQ(lands.items[0]->titleText->text, c.first) << c.text;
        EXPECT_EQ(lands.items[1]->titleText->text, c.second) << c.text;
    }
}

TEST_F(LandSelectionTest, ShippedTitlesAndDefaultsWithoutTheFile) {
    save().hasShownFirstTimeHelp = true;
    {
        UI_QuestSelection& lands = OpenLands();
        EXPECT_EQ(lands.items[0]->titleText->text, "Sunny Meadows");
        EXPECT_EQ(lands.items[1]->titleText->text, "Aurora Peaks");
    }
    // A content folder without "Sets/Info".
    const fs::path root = fresh().dir() / "content";
    // Kept so that the shipped root can be restored after the screen is built.
    const std::string shipped = core::files::contentRoot();
    fs::create_directories(root / "Sets");
    // Everything but "Sets" is linked into the temporary root. "Sets" itself is a real folder, so
    // that its content can be chosen below without touching the shipped one.
    for (const auto& e : fs::directory_iterator(shipped))
        if (e.path().filename() != "Sets") fs::create_directory_symlink(e.path(), root / e.path().filename());
    // Only the subfolders are linked, which leaves out the plain files of "Sets" and with them the
    // land titles.
    for (const auto& e : fs::directory_iterator(fs::path(shipped) / "Sets"))
        if (e.is_directory()) fs::create_directory_symlink(e.path(), root / "Sets" / e.path().filename());
    core::files::setContentRoot(root.string());
    UI_QuestSelection& lands = OpenLands();
    // Restored right after opening, before the checks, so later tests in the same process read the
    // shipped content again.
    core::files::setContentRoot(shipped);
    EXPECT_EQ(lands.items[0]->titleText->text, "Land 1");
    EXPECT_EQ(lands.items[1]->titleText->text, "Land 2");
}

TEST_F(LandSelectionTest, BackKeyClosesTheHelpFirstThenLeaves) {
    UI_QuestSelection& lands = OpenLands();
    ASSERT_TRUE(Active(lands.firstTimeOverlay));
    // The first Escape is used up by the open overlay; the land selection must stay the active
    // scene until the second one.
    core::input().injectKey(SDLK_ESCAPE);
    Frames(60);
    EXPECT_FALSE(Active(lands.firstTimeOverlay));
    EXPECT_EQ(ActiveName(), SceneNames::kLandSelection);
    core::input().injectKey(SDLK_ESCAPE);
    Frames(60);
    EXPECT_NE(ActiveName(), SceneNames::kLandSelection);
}

TEST_F(LandSelectionTest, BackLeavesTheLandSelection) {
    save().hasShownFirstTimeHelp = true;
    UI_QuestSelection& lands = OpenLands();
    ASSERT_TRUE(Tap(lands.buttonBack->gameObject()));
    Frames(60);
    EXPECT_NE(ActiveName(), SceneNames::kLandSelection);
    // Leaving has to end on some scene; which one isn't fixed here.
    EXPECT_FALSE(ActiveName().empty());
}

}  // namespace
