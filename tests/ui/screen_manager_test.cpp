// The navigator: back stack, input gate, overlays with their owners, the
// overlay fader, the notification overlay and the device back key.
#include "framework_fixture.h"

#include <SDL.h>

#include "core/Log.h"
#include "core/ui/CanvasGroup.h"
#include "core/ui/Text.h"
#include "core/Time.h"
#include "ui/UI_DialogBox.h"
#include "ui/UI_GenericNotificationOverlay.h"
#include "ui/UI_OverlayFader.h"

using namespace fwtest;

namespace {

// ---- screens and the back stack ---------------------------------------------
struct Op {
    enum Kind { Start, Pop, Reset } kind;
    std::string name;
    bool push = false;
};
struct NavCase {
    const char* label;
    std::vector<Op> ops;
    std::string screen;
    std::vector<std::string> stack;
};
// ctest lists the case by its name rather than a dump of its bytes.
inline void PrintTo(const NavCase& c, std::ostream* os) { *os << c.label; }

class NavigationTest : public FrameworkTest, public ::testing::WithParamInterface<NavCase> {};

TEST_P(NavigationTest, StackAndLoadedScreenFollowTheCalls) {
    startOn("S_T");
    for (const Op& op : GetParam().ops) {
        switch (op.kind) {
            case Op::Start: GlobalUIController::StartScreen(op.name, 0.3f, op.push); break;
            case Op::Pop: GlobalUIController::PopScreen(0.3f); break;
            case Op::Reset: GlobalUIController::ResetStack(op.name); break;
        }
        settle();
    }
    EXPECT_EQ(GlobalUIController::screenName, GetParam().screen);
    EXPECT_EQ(activeName(), GetParam().screen);
    EXPECT_EQ(GlobalUIController::screenStack, GetParam().stack);
    EXPECT_TRUE(GlobalUIController::canPressButton);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NavigationTest,
    ::testing::Values(
        NavCase{"PushGainsTheCurrentScreen", {{Op::Start, "S_A", true}}, "S_A", {"S_T"}},
        NavCase{"PopGoesBackAndForgets", {{Op::Start, "S_A", true}, {Op::Pop}}, "S_T", {}},
        NavCase{"TwoDeep", {{Op::Start, "S_A", true}, {Op::Start, "S_B", true}, {Op::Pop}}, "S_A", {"S_T"}},
        NavCase{"NoPush", {{Op::Start, "S_A", false}}, "S_A", {}},
        // The results screen's next button: back from the map leads to the title.
        NavCase{"ResetThenStart", {{Op::Start, "S_A", true}, {Op::Reset, "S_T"}, {Op::Start, "S_B", false}, {Op::Pop}},
                "S_T", {}},
        // Nothing to go back to: the screen stays.
        NavCase{"PopOnEmptyStackDoesNothing", {{Op::Pop}}, "S_T", {}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(FrameworkTest, SecondStartInTheSameFrameIsIgnored) {
    startOn("S_T");
    GlobalUIController::StartScreen("S_A", 0.3f, true);
    GlobalUIController::StartScreen("S_B", 0.3f, true);
    EXPECT_FALSE(GlobalUIController::canPressButton);
    settle();
    EXPECT_EQ(activeName(), "S_A");
    EXPECT_EQ(GlobalUIController::screenStack, std::vector<std::string>{"S_T"});
}

TEST_F(FrameworkTest, PopScreenDuringAChangeLosesTheTopName) {
    startOn("S_T");
    GlobalUIController::PushScreenName("S_B");
    GlobalUIController::StartScreen("S_A", 0.3f, true);  // stack: S_B, S_T
    frames(3);
    GlobalUIController::PopScreen(0.3f);
    settle();
    EXPECT_EQ(activeName(), "S_A");
    EXPECT_EQ(GlobalUIController::screenStack, std::vector<std::string>{"S_B"});
}

TEST_F(FrameworkTest, ScreenComesUpCoveredWithItsAddedScenesAndInitScreenOnce) {
    startOn("S_T");
    auto& scenes = engine->scenes();
    EXPECT_NE(scenes.getScene("UI_BackgroundScene"), nullptr);
    EXPECT_NE(scenes.getScene("UI_RequiredObjects"), nullptr);
    ASSERT_NE(screen("S_T"), nullptr);
    EXPECT_EQ(screen("S_T")->initScreenCalls, 1);
    EXPECT_EQ(loader()->alpha, 0.f);
    // The next screen's loader starts covered before its first drawn frame.
    GlobalUIController::StartScreen("S_A", 0.3f, true);
    UILoader* leaving = loader();
    float last = 0;
    for (int i = 0; i < 60 && activeName() == "S_T"; ++i) {
        ASSERT_GE(leaving->alpha, last) << "the cover only closes";
        last = leaving->alpha;
        frames();
    }
    EXPECT_EQ(last, 1.f);
    frames();
    EXPECT_GT(loader()->alpha, 0.9f);
    EXPECT_EQ(screen("S_A")->initScreenCalls, 1);
}

// A page without a loader (a development page) has no cover to wait for:
// the next screen loads at once and the player can go on from it.
TEST_F(FrameworkTest, AStartScreenWithoutLoaderLoadsTheNextScreenAtOnce) {
    engine->scenes().registerScene("Bare", [](core::Scene& s) { s.createRoot("nothing"); });
    startOn("Bare");
    GlobalUIController::StartScreen("S_A", 0.3f, true);
    settle();
    EXPECT_EQ(activeName(), "S_A");
    EXPECT_EQ(GlobalUIController::screenName, "S_A");
    EXPECT_EQ(GlobalUIController::screenStack, std::vector<std::string>{"Bare"});
    EXPECT_TRUE(GlobalUIController::canPressButton);
}

// A name nobody registered: the player keeps the screen and can still leave it.
TEST_F(FrameworkTest, AnUnknownSceneKeepsTheScreenAndTheGateOpen) {
    startOn("S_T");
    core::LogCapture log;
    engine->scenes().loadScene("S_Missing");
    settle();
    EXPECT_EQ(activeName(), "S_T");
    EXPECT_NE(screen("S_T"), nullptr);
    EXPECT_NE(engine->scenes().getScene(SceneNames::kBackgroundScene), nullptr);
    EXPECT_TRUE(log.contains("S_Missing"));

    log.clear();
    GlobalUIController::StartScreen("S_Missing", 0.3f, true);
    settle();
    screen("S_T")->StartOverlay("O_Missing");
    settle();
    EXPECT_EQ(activeName(), "S_T");
    EXPECT_EQ(loader()->alpha, 0.f) << "the screen uncovers again";
    EXPECT_EQ(GlobalUIController::screenName, "S_T");
    EXPECT_TRUE(GlobalUIController::screenStack.empty());
    EXPECT_TRUE(GlobalUIController::overlayStack.empty());
    EXPECT_TRUE(GlobalUIController::canPressButton);
    EXPECT_TRUE(log.contains("S_Missing"));
    EXPECT_TRUE(log.contains("O_Missing"));

    GlobalUIController::StartScreen("S_A", 0.3f, true);
    settle();
    EXPECT_EQ(activeName(), "S_A");
    EXPECT_TRUE(GlobalUIController::canPressButton);
}

// An overlay that finishes loading under a screen change's cover must not
// let a second change in before the first one's load is asked for.
TEST_F(FrameworkTest, AnOverlayLoadEndingMidChangeKeepsTheGateClosed) {
    startOn("S_T");
    screen("S_T")->StartOverlay("O_A");
    GlobalUIController::StartScreen("S_A", 0.3f, true);
    bool reopenedEarly = false;
    for (int i = 0; i < 60 && activeName() == "S_T"; ++i) {
        frames();
        if (activeName() != "S_T") break;
        if (GlobalUIController::canPressButton) reopenedEarly = true;
        GlobalUIController::StartScreen("S_B", 0.3f, true);
    }
    settle();
    EXPECT_FALSE(reopenedEarly);
    EXPECT_EQ(activeName(), "S_A");
    EXPECT_EQ(GlobalUIController::screenStack, std::vector<std::string>{"S_T"});
    EXPECT_TRUE(GlobalUIController::canPressButton);
}

// ---- overlays ----------------------------------------------------------------
TEST_F(FrameworkTest, OverlayOverOverlayTellsEachOwnerInTurn) {
    startOn("S_T");
    ProbeScreen* s = screen("S_T");
    s->StartOverlay("O_A");
    EXPECT_TRUE(GlobalUIController::canPressButton) << "opening an overlay leaves the gate open";
    settle();
    ProbeOverlay* a = overlay("O_A");
    ASSERT_NE(a, nullptr);
    a->StartOverlay("O_B");
    settle();
    ProbeOverlay* b = overlay("O_B");
    ASSERT_NE(b, nullptr);

    EXPECT_EQ(GlobalUIController::overlayStack, (std::vector<std::string>{"O_A", "O_B"}));
    ASSERT_EQ(GlobalUIController::overlayOwnerStack.size(), 2u);
    EXPECT_EQ(GlobalUIController::overlayOwnerStack[0].get(), s);
    EXPECT_EQ(GlobalUIController::overlayOwnerStack[1].get(), a);
    // A heard InitOverlay again when B loaded but set itself up once.
    EXPECT_EQ(a->initOverlayCalls, 2);
    EXPECT_EQ(a->setupRuns, 1);
    EXPECT_EQ(b->setupRuns, 1);

    GlobalUIController::PopOverlay();
    EXPECT_EQ(a->popped, std::vector<std::string>{"O_B"});
    EXPECT_TRUE(s->popped.empty());
    frames();
    EXPECT_EQ(engine->scenes().getScene("O_B"), nullptr);
    GlobalUIController::PopOverlay();
    EXPECT_EQ(s->popped, std::vector<std::string>{"O_A"});
    frames();
    EXPECT_EQ(engine->scenes().getScene("O_A"), nullptr);
    EXPECT_EQ(GlobalUIController::ownerScreen.get(), s);
}

TEST_F(FrameworkTest, PopOverlayWithNoneOpenChangesNothing) {
    startOn("S_T");
    GlobalUIController::PopOverlay();
    frames();
    EXPECT_EQ(activeName(), "S_T");
    EXPECT_TRUE(screen("S_T")->popped.empty());
    EXPECT_EQ(GlobalUIController::ownerScreen.get(), nullptr);
}

TEST_F(FrameworkTest, OverlayWithoutOwnerOrWithAGoneOwnerTellsNobody) {
    startOn("S_T");
    GlobalUIController::StartOverlayDontCallThisDirectly("O_A", nullptr);
    settle();
    GlobalUIController::PopOverlay();
    EXPECT_TRUE(screen("S_T")->popped.empty());

    // The owner goes with a screen change while its overlay stays listed.
    screen("S_T")->StartOverlay("O_A");
    settle();
    GlobalUIController::StartScreen("S_A", 0.3f, false);
    settle();
    ASSERT_EQ(activeName(), "S_A");
    EXPECT_EQ(GlobalUIController::overlayStack, std::vector<std::string>{"O_A"});
    GlobalUIController::PopOverlay();  // must not touch the freed owner
    frames();
    EXPECT_TRUE(GlobalUIController::overlayStack.empty());
}

TEST_F(FrameworkTest, OverlayRequestsAreDroppedWhileAScreenChanges) {
    startOn("S_T");
    GlobalUIController::StartScreen("S_A", 0.3f, false);
    screen("S_T")->StartOverlay("O_A");
    settle();
    EXPECT_TRUE(GlobalUIController::overlayStack.empty());
    EXPECT_EQ(engine->scenes().getScene("O_A"), nullptr);
}

// ---- overlay fader -----------------------------------------------------------
// Reads the group's opacity in every frame's update, as drawing sees it.
class AlphaProbe : public core::Component {
public:
    core::ui::CanvasGroup* group = nullptr;
    std::vector<float> seen;
    void update(float) override { seen.push_back(group->alpha); }
};

struct FaderCase {
    float speed;
    std::vector<float> values;  // then 1 for ever
};
class FaderTest : public FrameworkTest, public ::testing::WithParamInterface<FaderCase> {};

TEST_P(FaderTest, OpacityStepsOncePerFrameFirstAtOnce) {
    const float speed = GetParam().speed;
    engine->scenes().registerScene("Faded", [speed](core::Scene& s) {
        auto& root = s.createRoot("overlay");
        auto& group = root.addComponent<core::ui::CanvasGroup>();
        group.alpha = 0;
        auto& fader = root.addChild("fader").addComponent<UI_OverlayFader>();
        fader.canvasGroup = &group;
        fader.fadeSpeed = speed;
        fader.gameObject().setLocalPosition({50, 50});
        root.addComponent<AlphaProbe>().group = &group;
    });
    engine->scenes().loadScene("Faded");
    frames(12);
    auto* probe = engine->scenes().activeScene()->findComponent<AlphaProbe>();
    std::vector<float> want = GetParam().values;
    want.resize(probe->seen.size(), 1.f);
    ASSERT_EQ(probe->seen.size(), 11u);
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(probe->seen[i], want[i], 1e-5f) << "frame " << i;
    EXPECT_EQ(probe->seen[GetParam().values.size() - 1], 1.f) << "the last step is exactly 1";
    auto* fader = engine->scenes().activeScene()->findComponent<UI_OverlayFader>();
    EXPECT_EQ(fader->gameObject().localPosition(), (core::Vec2{0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Speeds, FaderTest,
                         ::testing::Values(FaderCase{0.16f, {0.16f, 0.32f, 0.48f, 0.64f, 0.80f, 0.96f, 1.f}},
                                           FaderCase{1.f, {1.f}}, FaderCase{2.5f, {1.f}}));

// ---- notification ------------------------------------------------------------
struct NoteCase {
    float time;
    int framesOpen;  // frames after the overlay's InitOverlay during which it stays
};
class NotificationTest : public FrameworkTest, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(NotificationTest, ClosesItselfWhenItsTimeIsUp) {
    engine->scenes().registerScene("O_Note", [](core::Scene& s) {
        auto& root = s.createRoot("O_Note");
        auto& note = root.addComponent<UI_GenericNotificationOverlay>();
        auto& canvas = core::ui::build::canvas(s, "NoteCanvas", 10);
        note.titleText = &core::ui::build::text(canvas, "title", "", 40, core::ui::Place::at({0.5f, 0.4f}, {600, 80}));
        note.messageText = &core::ui::build::text(canvas, "message", "", 40, core::ui::Place::at({0.5f, 0.5f}, {600, 80}));
    });
    startOn("S_T");
    GlobalUIController::genericNotificationTitle = "Hello";
    GlobalUIController::genericNotificationMessage = "World";
    GlobalUIController::genericNotificationTime = GetParam().time;
    screen("S_T")->StartOverlay("O_Note");
    UI_GenericNotificationOverlay* note = nullptr;
    for (int i = 0; i < 10 && !(note && note->state != 0); ++i) {
        frames();
        note = find<UI_GenericNotificationOverlay>("O_Note");
    }
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->titleText->text, "Hello");
    EXPECT_EQ(note->messageText->text, "World");
    // The overlay's scene goes once it closes, so look the component up again
    // each frame instead of keeping the pointer.
    int open = 0, lastState = note->state;
    while (lastState == 1 && open < 1000) {
        frames();
        ++open;
        note = find<UI_GenericNotificationOverlay>("O_Note");
        lastState = note ? note->state : 2;
    }
    EXPECT_EQ(lastState, 2);
    EXPECT_NEAR(open, GetParam().framesOpen, 1);
    EXPECT_TRUE(GlobalUIController::overlayStack.empty());
    EXPECT_EQ(screen("S_T")->popped, std::vector<std::string>{"O_Note"});
}

// Time 0 closes on the overlay's first frame; 0.5 s at 60 frames a second
// stays about 30 frames.
INSTANTIATE_TEST_SUITE_P(Times, NotificationTest, ::testing::Values(NoteCase{0.f, 1}, NoteCase{0.5f, 30}));

// ---- device back key -----------------------------------------------------------
// One press answers once, in the newest layer only: the open overlay, not
// the screen under it (nor an overlay below it), and not again in the same
// frame once that overlay has closed on it.
TEST_F(FrameworkTest, BackKeyClicksOnlyTheNewestOverlaysBackButtonOnce) {
    startOn("S_T");
    screen("S_T")->StartOverlay("O_A");
    settle();
    overlay("O_A")->StartOverlay("O_B");
    settle();
    int screenClicks = 0, clicksA = 0, clicksB = 0;
    auto addBack = [](UI_Screen_Base& owner, int& counter, bool closes) {
        auto& go = owner.gameObject().addChild("back");
        go.addComponent<core::ui::RectTransform>();
        go.addComponent<core::ui::Button>().onClick.addListener([&counter, closes] {
            ++counter;
            if (closes) GlobalUIController::PopOverlay();
        });
        owner.controllerBackButtonGO = &go;
    };
    addBack(*screen("S_T"), screenClicks, false);
    addBack(*overlay("O_A"), clicksA, true);
    addBack(*overlay("O_B"), clicksB, true);
    // A long frame runs several fixed steps: still one click, in O_B.
    core::input().injectKey(SDLK_ESCAPE);
    engine->frame(0.1f, false);
    EXPECT_EQ(clicksB, 1);
    EXPECT_EQ(clicksA, 0) << "O_B closed on this press; O_A must not close on it too";
    EXPECT_EQ(screenClicks, 0);
    frames(3);
    // Paused, no fixed step runs; the key still answers, now in O_A.
    core::time().timeScale = 0;
    core::input().injectKey(SDLK_AC_BACK);
    frames();
    core::time().timeScale = 1;
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(screenClicks, 0);
    frames(3);
    core::input().injectKey(SDLK_ESCAPE);
    frames();
    EXPECT_EQ(screenClicks, 1) << "with no overlay open the screen answers";
    EXPECT_EQ(clicksA + clicksB, 2);
}

// Frames at 60 Hz do not all run a fixed step; a press in any of them counts,
// once.
TEST_F(FrameworkTest, BackKeyAnswersInEveryFrameOfAFixedStepCycle) {
    startOn("S_T");
    int clicks = 0;
    auto& go = screen("S_T")->gameObject().addChild("back");
    go.addComponent<core::ui::RectTransform>();
    go.addComponent<core::ui::Button>().onClick.addListener([&clicks] { ++clicks; });
    screen("S_T")->controllerBackButtonGO = &go;
    int framesWithoutStep = 0;
    for (int i = 0; i < 12; ++i) {
        const uint64_t steps = core::time().fixedStepCount;
        core::input().injectKey(SDLK_ESCAPE);
        frames();
        if (core::time().fixedStepCount == steps) ++framesWithoutStep;
        EXPECT_EQ(clicks, i + 1) << "press in frame " << i;
    }
    EXPECT_GT(framesWithoutStep, 0) << "the cycle must include frames with no fixed step";
}

// A panel built into the screen's scene with its own close control takes the
// key while it shows; hidden again, the screen answers.
TEST_F(FrameworkTest, BackKeyGoesToAnInSceneOverlayWhileItShows) {
    startOn("S_T");
    UI_Screen_Base& host = *screen("S_T");
    int screenClicks = 0, panelClicks = 0;
    auto addBack = [](core::GameObject& parent, int& counter) -> core::GameObject& {
        auto& go = parent.addChild("back");
        go.addComponent<core::ui::RectTransform>();
        go.addComponent<core::ui::Button>().onClick.addListener([&counter] { ++counter; });
        return go;
    };
    host.controllerBackButtonGO = &addBack(host.gameObject(), screenClicks);
    auto& panel = host.gameObject().addChild("panel");
    auto& panelScreen = panel.addComponent<UI_Screen_Base>();
    panelScreen.controllerBackButtonGO = &addBack(panel, panelClicks);
    host.LeaveBackKeyTo(panel);
    frames();

    core::input().injectKey(SDLK_ESCAPE);
    frames();
    EXPECT_EQ(panelClicks, 1);
    EXPECT_EQ(screenClicks, 0) << "the panel shows: the key is its";

    panel.setActive(false);
    frames();
    core::input().injectKey(SDLK_ESCAPE);
    frames();
    EXPECT_EQ(panelClicks, 1);
    EXPECT_EQ(screenClicks, 1) << "the panel is gone: the screen answers";
}

// Every open overlay hears InitOverlay again when another loads: a set-up
// shared by both hooks runs once, whichever comes first.
TEST_F(FrameworkTest, OverlaySetUpSharedByBothHooksRunsOnce) {
    struct Counting : UI_Overlay_Base {
        int setUps = 0;
        void InitScreen() override { InitOnce(); }
        void InitOverlay() override { InitOverlayOnce(); }
        void DoInit() override { ++setUps; }
    };
    startOn("S_T");
    for (bool screenFirst : {true, false}) {
        auto& o = screen("S_T")->gameObject().addChild("counting").addComponent<Counting>();
        if (screenFirst) o.InitScreen();
        o.InitOverlay();
        o.InitOverlay();
        o.InitScreen();
        EXPECT_EQ(o.setUps, 1) << (screenFirst ? "screen hook first" : "overlay hook first");
        EXPECT_TRUE(o.overlayHasBeenInitialised);
    }
}

// ---- dialog ----------------------------------------------------------------------
TEST_F(FrameworkTest, DialogAnswersItsCallbackAndCloses) {
    startOn("S_T");
    auto& go = active()->createRoot("dialog");
    auto& dialog = go.addComponent<UI_DialogBox>();
    std::vector<UIController::DialogResult> answers;
    dialog.StartDialog("t", "m", [&](UIController::DialogResult r) { answers.push_back(r); });
    dialog.NoPressed(nullptr);
    go.setActive(true);
    dialog.YesPressed(nullptr);
    EXPECT_EQ(answers, (std::vector{UIController::DialogResult::No, UIController::DialogResult::Yes}));
    EXPECT_FALSE(go.activeSelf());
    core::LogCapture log;
    dialog.callback = nullptr;
    go.setActive(true);
    dialog.YesPressed(nullptr);
    EXPECT_TRUE(log.contains("Yes Pressed, callback is null"));
    EXPECT_FALSE(go.activeSelf());
}

}  // namespace
