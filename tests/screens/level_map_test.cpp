// The level map over saved records: which levels are locked, open and
// complete, the unlock badge, the glow, the daubers, the one-time prizes,
// the quest-complete popup, the stored scroll positions, culling, and a
// map whose picture is missing.
#include <filesystem>
#include <fstream>

#include "content/GetWQBackgroundImage.h"
#include "content/ImageLoader.h"
#include "core/Input.h"
#include "core/gfx/UiMaterial.h"
#include "core/ui/UiBuild.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/ui/Button.h"
#include "core/ui/Canvas.h"
#include "core/ui/RawImage.h"
#include "core/ui/ScrollRect.h"
#include "core/ui/Text.h"
#include "progress/SaveData.h"
#include "screens/LevelSelectSingleMap.h"
#include "screens/UI_LevelSelect.h"
#include "screens/UI_LevelSelectButton.h"
#include "screens/UI_QuestCompletePopup.h"
#include "screens/UI_Treasures_ChestItem.h"
#include "screens/UI_TreasuresOverlay.h"
#include "map_screen_fixture.h"
#include "ui/SceneNames.h"

namespace {
using mapscreens::MapScreenTest;
namespace fs = std::filesystem;

// Level indices run from 0 to 79, while button names and the numbers drawn on them are the index
// plus one, so index 79 is shown as level 80.
constexpr int kLevels = 80;

class LevelMapTest : public MapScreenTest {
protected:
    // The base fixture goes first and the record is adjusted after it, so both values are already
    // in place when a test opens the map.
    void SetUp() override {
        MapScreenTest::SetUp();
        save().hasShownFirstTimeHelp = true;
        save().dailyBingoNumberLastDay = GameVars_Bingo::GetUTCDayIndex();  // wheel not due
    }
    // The tests take a new reference from here, or from Find, after a scene load instead of going
    // on with the map they held before it.
    UI_LevelSelect& OpenMap(int frames = 60) {
        Open(SceneNames::kLevelSelect, frames);
        UI_LevelSelect* map = Find<UI_LevelSelect>();
        EXPECT_NE(map, nullptr);
        return *map;
    }
    // Reads the object's own flag and not its parents', and counts a null pointer as inactive.
    // Where a hidden parent matters, as with the chests overlay, the tests ask activeInHierarchy
    // instead.
    static bool Active(const core::GameObject* go) { return go && go->activeSelf(); }
    // Marks indices 0 to upTo - 1 as taken and then clears the listed ones, an order that matters
    // because the first loop would mark them again. TakePrizes(29, {4}) leaves 0 to 28 taken
    // except 4. The clearing goes straight to slot 0, so it suits tests on the first quest.
    static void TakePrizes(int upTo, std::initializer_list<int> untaken) {
        for (int i = 0; i < upTo; ++i) GameVars::bingo.SetTakenPrize(i);
        for (int i : untaken) GameVars::bingo.saveState.slots[0].levelBonusesHaveBeenTaken.Set(i, false);
    }
};

// What one button should show, worked out from the rules by hand.
struct Expect {
    int level;  // index
    // In the table, pressable is false only for a complete level whose prize is gone. A locked
    // level still takes the press, and a complete one with its prize waiting must be pressable to
    // hand it over.
    bool locked, complete, glow, badge, prize, dauber, pressable;
    // Null means the text is not compared, which suits buttons whose badge is hidden.
    const char* badgeText;
};

// One saved record and the buttons worth checking on it. With 78 bingos on the two-card quest,
// index 30 costs 80 and stays locked with the badge "78/80 to unlock", while index 29 just below
// it is open and glows.
struct MapCase {
    const char* name;
    // 0 is the two-card quest and 1 the four-card quest, whose costs differ: the same 78 bingos
    // open index 29 on the first but not on the second.
    int questPath;
    int bingos;
    // Exclusive bound: 29 marks the prizes of indices 0 to 28.
    int prizesTakenUpTo;
    std::vector<int> untaken;
    std::vector<Expect> buttons;
};

class LevelMapRecordTest : public LevelMapTest, public ::testing::WithParamInterface<MapCase> {};

// The record is complete before the map opens, and the quest is chosen before the count and the
// prizes so that they belong to the quest on show. The untaken list is cleared in slot 0, so cases
// that use it need questPath 0.
TEST_P(LevelMapRecordTest, ButtonsFollowTheRecord) {
    const MapCase& c = GetParam();
    save().questPathIndex = c.questPath;
    GameVars::bingo.SetNumBingos(c.bingos);
    for (int i = 0; i < c.prizesTakenUpTo; ++i) GameVars::bingo.SetTakenPrize(i);
    for (int i : c.untaken) save().slots[0].levelBonusesHaveBeenTaken.Set(i, false);
    UI_LevelSelect& map = OpenMap();
    // A fatal check, because the loops below index the buttons up to kLevels.
    ASSERT_EQ(map.levelGroup.GetItems().size(), static_cast<size_t>(kLevels));

    // Totals over the whole map catch a second badge or glow on a button that the case does not
    // list.
    int badges = 0, glows = 0;
    for (int i = 0; i < kLevels; ++i) {
        UI_LevelSelectButton* b = map.LevelButton(i);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->gameObject().name(), "LevelButton_" + std::to_string(i + 1));
        EXPECT_EQ(b->numberText->text, std::to_string(i + 1));
        badges += Active(b->numToUnlockGO);
        glows += Active(b->glowGO);
    }
    // The one finished quest in the table has 400 bingos, well over the 318 that complete it, so
    // no level is left to unlock or to glow. The other cases expect exactly one of each.
    EXPECT_EQ(badges, c.bingos >= 400 ? 0 : 1) << "the badge is on the next level only";
    EXPECT_EQ(glows, c.bingos >= 400 ? 0 : 1) << "one glow, on the highest open level";

    for (const Expect& e : c.buttons) {
        SCOPED_TRACE("level index " + std::to_string(e.level));
        UI_LevelSelectButton* b = map.LevelButton(e.level);
        EXPECT_EQ(b->locked, e.locked);
        EXPECT_EQ(Active(b->lockedGO), e.locked);
        // Asked of the static rule and not of the button, so the rule and the drawing below are
        // checked separately against the same expectation.
        EXPECT_EQ(UI_LevelSelect::IsLevelComplete(e.level), e.complete);
        // Index 4 in the "middle" case is complete with its prize untaken, so the stars are hidden
        // and completedPrizeGO shows. Index 0 has had its prize taken and shows the stars.
        EXPECT_EQ(Active(b->completedGO), e.complete && !e.prize) << "stars, or the chest in their place";
        EXPECT_EQ(Active(b->topPartGO), !e.complete);
        EXPECT_EQ(Active(b->glowGO), e.glow);
        EXPECT_EQ(Active(b->numToUnlockGO), e.badge);
        if (e.badgeText) {
            EXPECT_EQ(b->unlockText->text, e.badgeText);
        }
        EXPECT_EQ(b->prizeIsAvailable, e.prize);
        EXPECT_EQ(Active(b->completedPrizeGO), e.prize);
        EXPECT_EQ(Active(b->dauberGO), e.dauber);
        if (e.dauber) {
            // Daubers come on each fourth level, so the integer division numbers them in order:
            // index 8 gives dauber 2, and 36 gives 9. Once the level is complete the button no
            // longer shows one.
            EXPECT_EQ(b->dauberIndex, e.level / 4);
        }
        EXPECT_EQ(b->IsInteractable(), e.pressable);
    }
}

// Costs (two-card quest): level index 1 costs 2, 30 costs 80; all 80 levels
// are complete from 318 bingos. The four-card quest: 29 costs 79.
INSTANTIATE_TEST_SUITE_P(
    Records, LevelMapRecordTest,
    ::testing::Values(
        MapCase{"fresh", 0, 0, 0, {},
                {{0, false, false, true, false, false, true, true, nullptr},
                 {1, true, false, false, true, false, false, true, "0/2 to unlock"},
                 {2, true, false, false, false, false, false, true, nullptr},
                 {4, true, false, false, false, false, true, true, nullptr},
                 {8, true, false, false, false, false, true, true, nullptr},
                 {79, true, false, false, false, false, false, true, nullptr}}},
        MapCase{"middle", 0, 78, 29, {4, 9},
                {{0, false, true, false, false, false, false, false, nullptr},
                 {4, false, true, false, false, true, false, true, nullptr},
                 {9, false, true, false, false, true, false, true, nullptr},
                 {28, false, true, false, false, false, false, false, nullptr},
                 {29, false, false, true, false, false, false, true, nullptr},
                 {30, true, false, false, true, false, false, true, "78/80 to unlock"},
                 {32, true, false, false, false, false, true, true, nullptr},
                 {36, true, false, false, false, false, true, true, nullptr}}},
        MapCase{"middle_four_cards", 1, 78, 0, {},
                {{3, false, true, false, false, true, false, true, nullptr},
                 {28, false, false, true, false, false, true, true, nullptr},
                 {29, true, false, false, true, false, false, true, "78/79 to unlock"}}},
        MapCase{"all_complete", 0, 400, 80, {},
                {{0, false, true, false, false, false, false, false, nullptr},
                 {79, false, true, false, false, false, false, false, nullptr}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows one prize from the tap, through the chests, to the saved file and a second visit. 78
// bingos complete index 4, and its prize is the only one left untaken among the first 29.
TEST_F(LevelMapTest, TakingAPrizeOpensTheChestsWithThreeKeysAndTheLevelStaysDone) {
    GameVars::bingo.SetNumBingos(78);
    TakePrizes(29, {4});
    // Starting from 7 tells setting the count apart from adding to it: adding three keys would
    // give 10, and the test expects 3.
    save().numKeys = 7;
    UI_LevelSelect& map = OpenMap();
    UI_LevelSelectButton* b = map.LevelButton(4);
    ASSERT_TRUE(b->prizeIsAvailable);
    ASSERT_NE(map.treasuresOverlay, nullptr);
    // The overlay must start hidden, otherwise finding it active after the tap would prove
    // nothing.
    EXPECT_FALSE(map.treasuresOverlay->gameObject().activeInHierarchy());
    ASSERT_TRUE(Tap(b->gameObject()));
    Frames(30);
    EXPECT_TRUE(GameVars::bingo.HasLevelBonusBeenTaken(4));
    EXPECT_EQ(save().numKeys, 3) << "three keys, whatever the count was";
    EXPECT_FALSE(b->prizeIsAvailable);
    EXPECT_FALSE(b->IsInteractable());
    EXPECT_TRUE(map.treasuresOverlay->gameObject().activeInHierarchy());
    EXPECT_EQ(ActiveName(), SceneNames::kLevelSelect) << "the chests open over the map";

    // The back key belongs to the chests while they are up.
    core::input().injectKey(SDLK_ESCAPE);
    // As many frames as BackKeyLeadsToTheLandSelection gives the same key to leave the map, so
    // still being here means that the key was kept from it.
    Frames(60);
    EXPECT_EQ(ActiveName(), SceneNames::kLevelSelect);

    // Opening a chest saves: the next visit shows the level done, not pressable.
    ASSERT_FALSE(map.treasuresOverlay->chestItems.empty());
    // Opening a chest spends one of the three keys, which is why the reloaded record is expected
    // to hold 2.
    ASSERT_TRUE(Tap(map.treasuresOverlay->chestItems[0]->gameObject()));
    Frames(30);
    // The record in memory is replaced by an empty one before loading, so the two checks that
    // follow can pass only on what was written to disk.
    GameVars::bingo = GameVars_Bingo{};
    GameVars::bingo.LoadLocal();
    EXPECT_EQ(GameVars::bingo.saveState.numKeys, 2);
    EXPECT_TRUE(GameVars::bingo.HasLevelBonusBeenTaken(4));
    UI_LevelSelect& again = OpenMap();
    EXPECT_FALSE(again.LevelButton(4)->prizeIsAvailable);
    EXPECT_FALSE(again.LevelButton(4)->IsInteractable());
}

// Tries the locked button first and the open one second, on a fresh record where index 0 is the
// only open level.
TEST_F(LevelMapTest, AnOpenLevelStartsTheRoundAndALockedOneDoesNothing) {
    UI_LevelSelect& map = OpenMap();
    ASSERT_TRUE(Tap(map.LevelButton(1)->gameObject()));  // locked
    Frames(60);
    EXPECT_EQ(ActiveName(), SceneNames::kLevelSelect);

    UI_LevelSelect& same = OpenMap();
    // Position 0 is the end of the map where level 1 sits. The two frames after it let the buttons
    // settle at their new places before the tap.
    same.scrollRect->setVerticalNormalizedPosition(0.f);
    Frames(2);
    ASSERT_TRUE(Tap(same.LevelButton(0)->gameObject()));
    // Checked straight after the tap, before the frames that change the screen: the choice and its
    // save happen on the press itself.
    EXPECT_EQ(GameVars::bingo.currentLevelIndex, 0);
    EXPECT_EQ(GameVars::bingo.currentDauber, 0);
    EXPECT_TRUE(fs::exists(fresh().dir() / "SaveGame" / "GameVars_1.txt")) << "the choice is saved";
    Frames(90);
    EXPECT_NE(ActiveName(), SceneNames::kLevelSelect);
}

// Runs the map twice on a finished quest. No flag may silence the popup after its first showing,
// so the second visit has to behave like the first.
TEST_F(LevelMapTest, QuestCompletePopupPlaysEachTimeTheMapOpens) {
    GameVars::bingo.SetNumBingos(400);
    for (int visit = 0; visit < 2; ++visit) {
        // Fewer frames than the default, so that the popup is still waiting when its hidden state
        // is checked.
        UI_LevelSelect& map = OpenMap(30);
        UI_QuestCompletePopup* popup = map.questCompletePopup;
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->innerGO->activeSelf());
        // Seconds become frames at 60 a second, with half a second to spare: a wait of 2 seconds
        // would give 150 frames. Taking the delay from the popup keeps the test right when that
        // value is changed.
        Frames(static_cast<int>((popup->timeToWaitBeforePopup + 0.5f) * 60));
        EXPECT_TRUE(popup->innerGO->activeSelf()) << "visit " << visit;
        // The count belongs to this visit's popup, so it is 1 on the second visit too.
        EXPECT_EQ(popup->timesPoppedUp, 1);
        Frames(static_cast<int>((popup->timeToWaitWhenPoppedUp + 0.5f) * 60));
        EXPECT_FALSE(popup->innerGO->activeSelf());
    }
}

// One bingo below the 318 that complete the last level, the closest a record can come without
// finishing the quest.
TEST_F(LevelMapTest, NoPopupWhileALevelIsLeft) {
    GameVars::bingo.SetNumBingos(317);  // level 80 not yet complete
    UI_LevelSelect& map = OpenMap();
    Frames(240);
    // A counter is checked instead of the popup's visibility, since a popup that had come and gone
    // within the wait would look hidden again.
    EXPECT_EQ(map.questCompletePopup->timesPoppedUp, 0);
}

// Goes from the two-card quest to the four-card one and back. The test only moves the scroll view;
// storing the position on leaving and restoring it on arrival are left to the map.
TEST_F(LevelMapTest, SwitchingQuestsKeepsEachSlotsScrollPosition) {
    UI_LevelSelect& two = OpenMap();
    // The button offered is the one for the other quest, so the two-card map shows the four-card
    // button and hides its own.
    EXPECT_TRUE(Active(two.button4CardQuest ? &two.button4CardQuest->gameObject() : nullptr));
    EXPECT_FALSE(Active(&two.button2CardQuest->gameObject()));
    EXPECT_TRUE(Active(two.title2GO));
    two.scrollRect->setVerticalNormalizedPosition(0.4f);
    ASSERT_TRUE(Tap(two.button4CardQuest->gameObject()));
    Frames(60);
    EXPECT_EQ(save().questPathIndex, 1);

    // The map is looked up again because the tap has switched quests and the earlier pointer may
    // no longer be the one on show.
    UI_LevelSelect* four = Find<UI_LevelSelect>();
    ASSERT_NE(four, nullptr);
    EXPECT_TRUE(Active(&four->button2CardQuest->gameObject()));
    EXPECT_TRUE(Active(four->title4GO));
    // The second slot has no stored position yet, so it starts at 0 and must not inherit the 0.4
    // left on the first quest.
    EXPECT_NEAR(four->scrollRect->verticalNormalizedPosition(), 0.f, 1e-3);
    four->scrollRect->setVerticalNormalizedPosition(0.75f);
    ASSERT_TRUE(Tap(four->button2CardQuest->gameObject()));
    Frames(60);

    UI_LevelSelect* back = Find<UI_LevelSelect>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(save().questPathIndex, 0);
    EXPECT_NEAR(back->scrollRect->verticalNormalizedPosition(), 0.4f, 1e-3);
    // Read from the record, because the map on show is the first quest's: coming back must leave
    // the other slot's value alone.
    EXPECT_NEAR(save().slots[1].levelSelectMapPosition, 0.75f, 1e-3);
}

// Compares each button with a band worked out here from its world position, at both ends of the
// scroll range and at three places between.
TEST_F(LevelMapTest, ButtonsOutsideTheBandDrawNothingWhileScrolling) {
    UI_LevelSelect& map = OpenMap();
    const core::Rect screen = core::ui::screenRect();
    for (float pos : {0.f, 0.2f, 0.5f, 0.83f, 1.f}) {
        SCOPED_TRACE("position " + std::to_string(pos));
        map.scrollRect->setVerticalNormalizedPosition(pos);
        Frames(2);
        int culled = 0;
        for (int i = 0; i < kLevels; ++i) {
            UI_LevelSelectButton* b = map.LevelButton(i);
            const float y = b->gameObject().worldPosition().y;
            // The band reaches a tenth of the screen height past each edge. On a screen 1000 high
            // that starts at 0 it runs from -100 to 1100, so a button is drawn shortly before it
            // scrolls into view.
            const bool inBand = y >= screen.y - 0.1f * screen.h && y <= screen.y + 1.1f * screen.h;
            EXPECT_EQ(b->isVisible, inBand) << i;
            if (!inBand) {
                EXPECT_EQ(b->EnabledGraphicCount(), 0) << "level " << i + 1 << " outside the band draws";
                ++culled;
            } else {
                EXPECT_GT(b->EnabledGraphicCount(), 0) << i;
            }
        }
        // At least 66 of the 80 buttons must draw nothing, so no more than 14 are drawn at once.
        EXPECT_GE(culled, kLevels - 14) << "a screen shows about a dozen levels";
        int sectionsDrawn = 0;
        // Each enabled flag adds 0 or 1. One section is in view, or two where the screen spans a
        // seam.
        for (LevelSelectSingleMap* m : map.allMaps) sectionsDrawn += m->backgroundRawImage->enabled();
        EXPECT_LE(sectionsDrawn, 2);
        EXPECT_GE(sectionsDrawn, 1);
    }
}

// A content folder like the shipped one, with some files of Set1 replaced.
class ContentCopy {
public:
    // Only Sets and Set1 become real folders; what lies beside them is linked. Removing or
    // replacing a file of Set1 then touches the copy alone, which linking either folder whole
    // would not allow. The caches are emptied after the switch so that pictures loaded from the
    // old root are not reused.
    explicit ContentCopy(const fs::path& root) : root_(root), previous_(core::files::contentRoot()) {
        const fs::path shipped = previous_;
        fs::create_directories(root_ / "Sets");
        for (const auto& e : fs::directory_iterator(shipped))
            if (e.path().filename() != "Sets") fs::create_directory_symlink(e.path(), root_ / e.path().filename());
        for (const auto& e : fs::directory_iterator(shipped / "Sets")) {
            if (e.path().filename() == "Set1") continue;
            if (e.is_directory()) fs::create_directory_symlink(e.path(), root_ / "Sets" / e.path().filename());
            else fs::create_symlink(e.path(), root_ / "Sets" / e.path().filename());
        }
        fs::create_directories(root_ / "Sets" / "Set1");
        for (const auto& e : fs::directory_iterator(shipped / "Sets" / "Set1"))
            fs::create_symlink(e.path(), root_ / "Sets" / "Set1" / e.path().filename());
        core::files::setContentRoot(root_.string());
        ClearLoaderCaches();
    }
    // The old root is put back before the folder goes, so nothing is looked up in a deleted tree.
    // remove_all deletes the links and not their targets, and the error code keeps a failed
    // clean-up from throwing out of a destructor.
    ~ContentCopy() {
        core::files::setContentRoot(previous_);
        ClearLoaderCaches();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    void Remove(const std::string& rel) { fs::remove(root_ / rel); }
    // The link has to go first: opening it for writing would follow it and overwrite the shipped
    // file.
    void Write(const std::string& rel, const std::string& bytes) {
        fs::remove(root_ / rel);
        std::ofstream(root_ / rel, std::ios::binary) << bytes;
    }

private:
    static void ClearLoaderCaches() {
        // Without a loader there are no caches yet, so there is nothing to clear.
        if (ImageLoader* l = ImageLoader::Inst()) {
            l->textureDictionary.clear();
            l->spriteDictionary.clear();
        }
    }
    fs::path root_;
    // Read in the initialiser list, before the constructor changes the root, so it still names the
    // folder to return to.
    std::string previous_;
};

struct BadMapCase {
    const char* name;
    // Relative to the content root, as Remove and Write expect.
    const char* file;
    bool corrupt;  // written as garbage instead of removed
};

class BadMapTest : public LevelMapTest, public ::testing::WithParamInterface<BadMapCase> {};

// A lost mask counts as much as a lost picture: in all four cases the map goes without its picture
// and the buttons still work. The copy must be in place before the map opens and loads its files.
TEST_P(BadMapTest, ButtonsStayUsableOverTheMenuBackgroundWithOneLogLine) {
    ContentCopy content(fresh().dir() / "content");
    if (GetParam().corrupt) content.Write(GetParam().file, "not a picture at all");
    else content.Remove(GetParam().file);
    // Capturing starts before the map opens, since the line may be logged while it loads.
    core::LogCapture log;
    UI_LevelSelect& map = OpenMap();
    Frames(30);
    EXPECT_FALSE(map.mapShown);
    for (LevelSelectSingleMap* m : map.allMaps) EXPECT_FALSE(m->backgroundRawImage->enabled());
    // Exactly one line for the whole map, although it has several sections and runs on for many
    // frames.
    EXPECT_EQ(log.count("level map shown without its picture"), 1u);
    ASSERT_TRUE(Tap(map.LevelButton(0)->gameObject())) << "level 1 is reachable";
    EXPECT_EQ(GameVars::bingo.currentLevelIndex, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, BadMapTest,
                         ::testing::Values(BadMapCase{"missing_picture", "Sets/Set1/map.jpg", false},
                                           BadMapCase{"corrupt_picture", "Sets/Set1/map.jpg", true},
                                           BadMapCase{"missing_mask", "Sets/Set1/map_alpha.png", false},
                                           BadMapCase{"corrupt_mask", "Sets/Set1/map_alpha.png", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelMapTest, BackKeyLeadsToTheLandSelection) {
    OpenMap();
    core::input().injectKey(SDLK_ESCAPE);
    Frames(60);
    EXPECT_EQ(ActiveName(), SceneNames::kLandSelection);
}

TEST_F(LevelMapTest, BackgroundImageComponentPutsPictureAndMaskOnItsMaterial) {
    // A bare scene with one picture element, so the component is tested without the level map
    // around it.
    engine().scenes().registerScene("T_MapImage", [](core::Scene& s) {
        auto& canvas = core::ui::build::canvas(s, "Canvas");
        auto& go = core::ui::build::element(canvas, "map", core::ui::Place::fill());
        auto& raw = go.addComponent<core::ui::RawImage>();
        // The material is on the element before the component that fills it is added.
        go.addComponent<core::UiMaterial>().material = std::make_shared<core::Material>(core::MaterialMode::ColorAlphaMask);
        go.addComponent<GetWQBackgroundImage>().backgroundRawImage = &raw;
    });
    // Set 1 and path 1 are both different from 0, the values the other map tests run on or start
    // from, so the component has to follow the record.
    save().questSetIndex = 1;
    save().questPathIndex = 1;
    Open("T_MapImage", 30);
    auto* c = Find<GetWQBackgroundImage>();
    ASSERT_NE(c, nullptr);
    auto* m = c->gameObject().getComponent<core::UiMaterial>();
    EXPECT_TRUE(c->mapTexture);
    EXPECT_EQ(m->material->texture(GetWQBackgroundImage::ColorTex), c->mapTexture);
    EXPECT_TRUE(m->material->texture(GetWQBackgroundImage::AlphaTex));
    EXPECT_TRUE(c->backgroundRawImage->enabled());
    EXPECT_EQ(c->mapTexture.width(), 1080);
    EXPECT_EQ(c->mapTexture.height(), 2160);
}

// The counterpart of BadMapTest, with the same frames over unchanged content. It shows that a
// false mapShown there comes from the damaged file.
TEST_F(LevelMapTest, TheShippedMapIsShownWithItsMask) {
    UI_LevelSelect& map = OpenMap();
    Frames(30);
    EXPECT_TRUE(map.mapShown);
    EXPECT_TRUE(map.mapTexture);
}

}  // namespace
