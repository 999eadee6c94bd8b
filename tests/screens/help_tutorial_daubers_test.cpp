// The help panel (only its screen's page stays, translated; stacking and
// closing), the help book overlay's paging, the tutorial's paging at both
// ends with each page's timeline started once, and the daubers' ticks and
// locks from a saved record.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/EngineSetup.h"
#include "core/Scene.h"
#include "core/ui/Button.h"
#include "core/ui/Text.h"
#include "core/ui/UiBuild.h"
#include "localization/Localization_SceneAutoReplacer.h"
#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"
#include "screens/UI_Dauber.h"
#include "screens/UI_Daubers.h"
#include "screens/UI_HelpOverlay.h"
#include "screens/UI_TutorialOverlay.h"
#include "support/FreshGameState.h"
#include "ui/Pop_HelpOverlay.h"
#include "ui/Pop_Scene_HelpButton.h"
#include "ui/SceneNames.h"
#include "ui/UI_Sequencer2.h"

using namespace core::ui;

namespace {
// Runs the help, tutorial and dauber screens on a headless engine, each built into a scene by its
// own Build function or by a small host scene. Load registers and loads the scene, the tests then
// call InitScreen where the screen has one, press buttons or paging methods, and read the
// resulting objects. The dauber tests depend on the saved record, which has to be filled in before
// the screen is initialised.
class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override { engine = core::createEngine(core::EngineConfig{.headless = true}); }
    void TearDown() override { engine.reset(); }
    void Load(const char* name, void (*build)(core::Scene&)) {
        engine->scenes().registerScene(name, build);
        engine->scenes().loadScene(name);
        engine->runFrames(3);
    }
    static std::string TextOf(core::GameObject& root, const char* name) {
        core::GameObject* go = root.findDescendant(name);
        auto* t = go ? go->getComponent<Text>() : nullptr;
        return t ? t->text : std::string("<none>");
    }
    FreshGameState state{"bingo_help"};
    std::unique_ptr<core::Engine> engine;
};

// The smallest scene for the help panel: a canvas with one help button set to the gallery's page,
// and the localization component on a root of its own.
void BuildHost(core::Scene& scene) {
    auto& canvas = build::canvas(scene, "Canvas");
    Pop_Scene_HelpButton::Place(canvas, HelpScreen::Gallery, Place::topLeft({10, 10}, {150, 150}));
    scene.createRoot("LocalizationReplacer").addComponent<Localization_SceneAutoReplacer>();
}
}  // namespace

TEST_F(ScreensTest, AHelpButtonKeepsOnlyItsScreensPageTranslated) {
    // Chosen before the scene is loaded, so the button and the panels it opens come up under
    // German.
    GameVars::SetCurrentLanguage(Localization_Language::German);
    Load("T_Help", BuildHost);
    auto* button = engine->scenes().findComponent<Pop_Scene_HelpButton>();
    ASSERT_NE(button, nullptr);
    Pop_HelpOverlay* first = button->ButtonPressed(nullptr);
    // Pressed again with no frame in between: each press returns a panel of its own, and the first
    // one stays open.
    Pop_HelpOverlay* second = button->ButtonPressed(nullptr);
    engine->runFrames(2);
    ASSERT_TRUE(first && second);
    for (Pop_HelpOverlay* p : {first, second}) {
        // The panel holds a page for each help screen at first; after the frames above only the
        // button's own page may be left.
        ASSERT_EQ(p->PageCount(), 1);
        EXPECT_EQ(p->pages[0]->screenID, HelpScreen::Gallery);
        // Both panels are siblings of the button, which is what makes their sibling indices
        // comparable below.
        EXPECT_EQ(p->gameObject().parent(), button->gameObject().parent());
        EXPECT_EQ(TextOf(p->gameObject(), "pageTitle"), "Galerie");
        EXPECT_EQ(TextOf(p->gameObject(), "title"), "Hilfe");
    }
    // Stacked: the second is drawn above the first; closing it leaves the first.
    EXPECT_GT(second->gameObject().siblingIndex(), first->gameObject().siblingIndex());
    second->closeButton->press();
    engine->runFrames(2);
    EXPECT_EQ(engine->scenes().findComponent<Pop_HelpOverlay>(), first);
}

TEST_F(ScreensTest, APanelWithoutAPageForItsScreenStillCloses) {
    Load("T_Help", BuildHost);
    auto* button = engine->scenes().findComponent<Pop_Scene_HelpButton>();
    // Replaces the panel's builder with one that labels each page as the title's. The button asks
    // for the gallery, so no page matches and the panel ends up with none.
    button->overlayTemplate = [](core::GameObject& parent) -> Pop_HelpOverlay& {
        Pop_HelpOverlay& p = Pop_HelpOverlay::Spawn(parent);
        for (auto* page : p.pages) page->screenID = HelpScreen::Title;
        return p;
    };
    Pop_HelpOverlay* panel = button->ButtonPressed(nullptr);
    engine->runFrames(1);
    EXPECT_EQ(panel->PageCount(), 0);
    panel->closeButton->press();
    engine->runFrames(2);
    EXPECT_EQ(engine->scenes().findComponent<Pop_HelpOverlay>(), nullptr);
}

TEST_F(ScreensTest, TheHelpBookPagesThroughEveryScreenAndStopsAtBothEnds) {
    Load(SceneNames::kHelpOverlay, UI_HelpOverlay::Build);
    auto* book = engine->scenes().findComponent<UI_HelpOverlay>();
    book->InitScreen();
    Pop_HelpOverlay& p = *book->panel;
    ASSERT_EQ(p.PageCount(), kNumHelpScreens);
    p.PrevPressed();
    EXPECT_EQ(p.currentPage, 0);
    // Ten presses are more than the six steps from the first page to the last, so the extra ones
    // must be ignored.
    for (int i = 0; i < 10; ++i) p.NextPressed();
    EXPECT_EQ(p.currentPage, kNumHelpScreens - 1);
    EXPECT_TRUE(p.pages.back()->gameObject().activeSelf());
    EXPECT_FALSE(p.pages.front()->gameObject().activeSelf());
    // The shown number is one above the index: page index 6 reads as 7.
    EXPECT_EQ(p.pageNumberText->text, "7 / 7");
}

TEST_F(ScreensTest, TheTutorialPagesStopAtBothEndsAndEachTimelineStartsOnce) {
    Load(SceneNames::kTutorialOverlay, UI_TutorialOverlay::Build);
    auto* t = engine->scenes().findComponent<UI_TutorialOverlay>();
    t->InitScreen();
    EXPECT_TRUE(UI_TutorialOverlay::isActive);
    ASSERT_EQ(t->GetPages().size(), 3u);
    // Fetches the timeline component of page i, which sits on the page object itself.
    auto seqOf = [&](int i) { return t->GetPages()[static_cast<size_t>(i)]->getComponent<UI_Sequencer2>(); };
    EXPECT_TRUE(seqOf(0)->isActive);
    EXPECT_FALSE(seqOf(1)->isActive);
    t->PrevPressed(nullptr);
    EXPECT_EQ(t->currentPage, 0);
    // With three pages the third press has nowhere to go, so the index stays at 2.
    for (int i = 0; i < 3; ++i) t->NextPressed(nullptr);
    EXPECT_EQ(t->currentPage, 2);
    EXPECT_TRUE(seqOf(1)->isActive);
    // Page 1 played part of its timeline; going back shows it where it was left.
    const auto* entry = seqOf(2)->runtimeItems.front().get();
    // Gives the last page's timeline time to run, so that a restart would show in the timer.
    engine->runFrames(120);
    const float timer = entry->timer;
    const auto state = entry->state;
    t->PrevPressed(nullptr);
    t->NextPressed(nullptr);
    // No frame runs between reading the timer and this check, so the values must be exactly equal.
    EXPECT_EQ(entry->timer, timer);
    EXPECT_EQ(entry->state, state);
    EXPECT_EQ(seqOf(2)->runtimeItems.front().get(), entry);
}

TEST_F(ScreensTest, DaubersAreTickedAndLockedFromTheSavedRecord) {
    struct Case {
        const char* name;
        int path;
        int bingos2, bingos4;  // bingos of land 0's two-card and four-card slots
        int ticked;
        int open2, open4;  // daubers open on each path
    };
    const auto& db = GlobalDatabase::GetAsset().bingoGlobalDatabase;
    // Levels count from 0 here, so 9 is the level the case below calls level 10, and 4 is level 5.
    const int level9 = GameVars_Bingo::BingosToUnlockLevel(db.settings_2cards, 9);
    const int level4 = GameVars_Bingo::BingosToUnlockLevel(db.settings_4cards, 4);
    // The ticked dauber is the last open one on the record's path, counted over both groups: three
    // open on two cards give 3 - 1 = 2, and two open on four cards give 20 + 2 - 1 = 21.
    for (const Case c : {Case{"new player", 0, 0, 0, 0, 1, 1}, Case{"level 10 open on two cards", 0, level9, 0, 2, 3, 1},
                         Case{"four cards, level 5 open", 1, level9, level4, 21, 3, 2}}) {
        SCOPED_TRACE(c.name);
        // Starts each case from a default record, as the bingos of the case before would keep
        // daubers open.
        GameVars::bingo = GameVars_Bingo{};
        auto& s = GameVars::bingo.saveState;
        s.questPathIndex = c.path;
        s.slots[0].numBingos = c.bingos2;
        s.slots[1].numBingos = c.bingos4;
        // Loads the scene anew for each case, after the record is filled, because ticks and locks
        // are taken from it.
        Load(SceneNames::kDaubers, UI_Daubers::Build);
        auto* screen = engine->scenes().findComponent<UI_Daubers>();
        screen->InitScreen();
        engine->runFrames(2);
        ASSERT_EQ(screen->dauberButtons.size(), 40u);
        int ticks = 0, open2 = 0, open4 = 0;
        for (int i = 0; i < 40; ++i) {
            UI_Dauber* d = screen->dauberButtons[static_cast<size_t>(i)];
            EXPECT_EQ(d->index, i);
            EXPECT_EQ(d->gameObject().name(), "Dauber_" + std::to_string(i + 1));
            if (d->tickImage->gameObject().activeSelf()) {
                ++ticks;
                // Checks the place of each tick found; the count after the loop then makes sure
                // there is exactly one.
                EXPECT_EQ(i, c.ticked);
            }
            // Indices 0 to 19 are the two-card daubers and 20 to 39 the four-card ones; the
            // conditional picks which counter goes up.
            if (!d->lockImage->gameObject().activeSelf()) ++(i < 20 ? open2 : open4);
        }
        EXPECT_EQ(ticks, 1);
        EXPECT_EQ(open2, c.open2);
        EXPECT_EQ(open4, c.open4);
    }
}

// The two groups' plates each hold their twenty daubers, stand apart and
// stay on the 1080 x 1920 screen.
TEST_F(ScreensTest, TheDaubersGroupsHoldTheirDaubersAndStandApart) {
    Load(SceneNames::kDaubers, UI_Daubers::Build);
    auto* screen = engine->scenes().findComponent<UI_Daubers>();
    ASSERT_NE(screen, nullptr);
    screen->InitScreen();
    engine->runFrames(2);
    ASSERT_EQ(screen->dauberButtons.size(), 40u);
    core::Rect plates[2];
    for (int p = 0; p < 2; ++p) {
        core::GameObject* plate = engine->scenes().findObject("section_" + std::to_string(p + 1));
        ASSERT_NE(plate, nullptr);
        plates[p] = plate->getComponent<RectTransform>()->worldRect();
        EXPECT_GE(plates[p].x, 0);
        EXPECT_LE(plates[p].x + plates[p].w, 1080);
        EXPECT_LE(plates[p].y + plates[p].h, 1920);
    }
    // The first plate has to end before the second begins along y; touching plates fail too.
    EXPECT_LT(plates[0].y + plates[0].h, plates[1].y) << "the groups' plates overlap";
    for (int i = 0; i < 40; ++i) {
        const core::Rect r = screen->dauberButtons[static_cast<size_t>(i)]->gameObject().getComponent<RectTransform>()->worldRect();
        // Dauber 19 belongs to plate 0 and dauber 20 to plate 1.
        const core::Rect& plate = plates[i / 20];
        // The far corner is moved in by one unit, so a dauber flush with the plate's edge still
        // counts as inside.
        EXPECT_TRUE(plate.contains(r.min()) && plate.contains(r.max() - core::Vec2{1, 1})) << "Dauber_" << i + 1 << " sticks out of its group";
    }
}
