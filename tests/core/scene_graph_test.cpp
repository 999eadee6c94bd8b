// Scene tree, component lifecycle, deferred destruction and scene loading.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/EngineSetup.h"
#include "core/Log.h"
#include "core/Scene.h"

using namespace core;

namespace {

// Writes one "tag:hook" line per lifecycle call, so a test can compare the exact order of hooks
// across several components. The log is a borrowed raw pointer: the vector must outlive the
// component, because disable and destroy hooks still write to it.
struct Recorder : Component {
    std::vector<std::string>* log;
    std::string tag;
    Recorder(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
    void awake() override { log->push_back(tag + ":awake"); }
    void onEnable() override { log->push_back(tag + ":enable"); }
    void start() override { log->push_back(tag + ":start"); }
    void update(float) override { log->push_back(tag + ":update"); }
    void onDisable() override { log->push_back(tag + ":disable"); }
    void onDestroy() override { log->push_back(tag + ":destroy"); }
};

struct EngineFixture : ::testing::Test {
    // GoogleTest builds a new fixture object for each test, so this initialiser gives every test
    // its own engine, with no scenes or tasks carried over.
    std::unique_ptr<Engine> eng = createEngine(EngineConfig{.headless = true});
    Scene& scene() {
        // Registers and loads "T" on the first call and returns that same scene afterwards. The
        // Now variant is needed because the return line dereferences the scene at once, while a
        // queued load would not be there until a frame had run.
        if (!eng->scenes().getScene("T")) {
            eng->scenes().registerScene("T", [](Scene&) {});
            eng->scenes().loadSceneAdditiveNow("T");
        }
        return *eng->scenes().getScene("T");
    }
};

}  // namespace

TEST(GameObjectTest, PathsNamesAndWorldTransform) {
    GameObject root("Screen");
    GameObject& canvas = root.addChild("Canvas");
    GameObject& button = canvas.addChild("Button");
    canvas.setLocalPosition({100, 50});
    canvas.setLocalScale(2.f);
    button.setLocalPosition({10, 5});
    // The path given to find() starts below the object it is called on, so "Screen" is left out
    // here, while path() below includes it. findDescendant() takes a bare name and reaches a
    // grandchild with it.
    EXPECT_EQ(root.find("Canvas/Button"), &button);
    EXPECT_EQ(root.find("Canvas/Missing"), nullptr);
    EXPECT_EQ(root.findDescendant("Button"), &button);
    EXPECT_EQ(button.path(), "Screen/Canvas/Button");
    // The parent's scale applies to the child's offset before the parent's position is added: 100
    // + 2 * 10 = 120 and 50 + 2 * 5 = 60.
    EXPECT_EQ(button.worldPosition(), (Vec2{120, 60}));
    // Goes the other way and solves for the local position: (200 - 100) / 2 = 50 and (100 - 50) /
    // 2 = 25. The rotation check below starts from this result.
    button.setWorldPosition({200, 100});
    EXPECT_NEAR(button.localPosition().x, 50, 1e-4);
    EXPECT_NEAR(button.localPosition().y, 25, 1e-4);

    canvas.setLocalScale(1.f);
    canvas.setLocalRotation(90);
    const Vec2 w = button.worldPosition();  // (50,25) rotated 90 deg clockwise (y down) -> (-25, 50)
    EXPECT_NEAR(w.x, 100 - 25, 1e-3);
    EXPECT_NEAR(w.y, 50 + 50, 1e-3);
}

TEST(GameObjectTest, ActiveFlagHidesSubtree) {
    GameObject root("r");
    GameObject& a = root.addChild("a");
    GameObject& b = a.addChild("b");
    // Only the flag of "a" changes. The child keeps its own flag, so switching the parent on again
    // restores the subtree without touching "b".
    a.setActive(false);
    EXPECT_TRUE(b.activeSelf());
    EXPECT_FALSE(b.activeInHierarchy());
    a.setActive(true);
    EXPECT_TRUE(b.activeInHierarchy());
}

TEST(GameObjectTest, ReparentKeepsLocalTransformAndRefusesCycles) {
    GameObject root("r");
    GameObject& a = root.addChild("a");
    GameObject& b = root.addChild("b");
    b.setLocalPosition({3, 4});
    // The local position is carried over as it is, not recomputed to hold the world position, so
    // moving under a parent with another transform would shift the object on screen.
    b.setParent(&a);
    EXPECT_EQ(a.find("b"), &b);
    EXPECT_EQ(b.localPosition(), (Vec2{3, 4}));
    a.setParent(&b);  // would make a cycle: ignored
    EXPECT_EQ(a.parent(), &root);
}

TEST_F(EngineFixture, LifecycleOrderAndDeferredDestroy) {
    std::vector<std::string> log;
    GameObject& go = scene().createRoot("obj");
    go.addComponent<Recorder>(&log, "c");
    // awake and enable run inside addComponent(), before any frame. start waits for the first
    // frame and comes ahead of the first update, which is why it is entry 2.
    EXPECT_EQ(log, (std::vector<std::string>{"c:awake", "c:enable"}));
    eng->runFrames(1);
    EXPECT_EQ(log.back(), "c:update");
    EXPECT_EQ(log[2], "c:start");

    log.clear();
    go.setActive(false);
    eng->runFrames(1);
    // An exact match, so it also proves that an inactive object gets no update during the frame.
    EXPECT_EQ(log, (std::vector<std::string>{"c:disable"}));

    go.setActive(true);
    go.destroy();
    // Lookups skip it at once, but the object lives until the end of the frame.
    EXPECT_EQ(scene().find("obj"), nullptr);
    // The roots list still holds the object although find() no longer returns it. That keeps the
    // reference `go` valid for the check below.
    EXPECT_EQ(scene().roots().size(), 1u);
    EXPECT_TRUE(go.isDestroyed());
    log.clear();
    eng->runFrames(1);
    EXPECT_TRUE(scene().roots().empty());
    // Guards the index below: size() is unsigned, so size() - 2 would wrap round to a huge value
    // on a shorter log.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "c:disable");
    EXPECT_EQ(log.back(), "c:destroy");
}

TEST_F(EngineFixture, OneComponentGoesAtTheEndOfTheFrameAndItsObjectStays) {
    std::vector<std::string> log;
    GameObject& go = scene().createRoot("obj");
    auto& doomed = go.addComponent<Recorder>(&log, "a");
    go.addComponent<Recorder>(&log, "b");
    GameObject& child = go.addChild("child");
    auto& deep = child.addComponent<Recorder>(&log, "c");
    eng->runFrames(1);

    go.destroyComponent(doomed);
    child.destroyComponent(deep);
    // `deep` belongs to the child, so the call on the parent must change nothing. The component
    // counts after the frame confirm that "b" stays.
    go.destroyComponent(deep);  // not its component: ignored
    EXPECT_TRUE(doomed.isRemovalPending());
    // Unlike a destroyed object, which lookups skip at once, a component waiting for removal is
    // still returned, and as the first Recorder it comes before "b".
    EXPECT_EQ(go.getComponent<Recorder>(), &doomed);  // still there this frame
    log.clear();
    eng->runFrames(1);
    EXPECT_EQ(go.components().size(), 1u);
    EXPECT_TRUE(child.components().empty());
    EXPECT_EQ(scene().find("obj"), &go);
    // Both updated in their last frame, then went with disable and destroy.
    for (const char* line : {"a:update", "a:disable", "a:destroy", "c:disable", "c:destroy", "b:update"})
        EXPECT_NE(std::find(log.begin(), log.end(), line), log.end()) << line;
    log.clear();
    eng->runFrames(1);
    // The remaining component just goes on updating: losing its neighbour brings it no second
    // enable or start.
    EXPECT_EQ(log, (std::vector<std::string>{"b:update"}));
    // The engine belongs to the fixture and outlives this function's `log`, so the object has to
    // be gone before the function returns.
    go.destroy();  // its hooks write to `log`
    eng->runFrames(1);
}

TEST_F(EngineFixture, SingleLoadReplacesScenesButKeepsPersistentObjects) {
    // Counts runs of A's builder. It must still be 1 at the end, which shows that the loads of B
    // never build A again.
    int builtA = 0;
    eng->scenes().registerScene("A", [&](Scene& s) {
        ++builtA;
        s.createRoot("fromA");
    });
    eng->scenes().registerScene("B", [](Scene& s) { s.createRoot("fromB"); });
    eng->scenes().loadScene("A");
    EXPECT_EQ(eng->scenes().findObject("fromA"), nullptr);  // queued to the end of the frame
    eng->runFrames(1);
    ASSERT_NE(eng->scenes().findObject("fromA"), nullptr);
    // scene() loads "T" beside A, so the keeper lives in a third scene. The mark must let it
    // survive the single load of B below.
    scene().createRoot("keeper").dontDestroyOnLoad();
    eng->scenes().loadScene("B", LoadSceneMode::Additive);
    eng->runFrames(1);
    EXPECT_NE(eng->scenes().findObject("fromA"), nullptr);
    EXPECT_NE(eng->scenes().findObject("fromB"), nullptr);
    // Without a mode the load replaces what is loaded, unlike the additive one before it. A goes,
    // and "fromB" must be found although B was already loaded.
    eng->scenes().loadScene("B");
    eng->runFrames(1);
    EXPECT_EQ(eng->scenes().findObject("fromA"), nullptr);
    EXPECT_NE(eng->scenes().findObject("fromB"), nullptr);
    EXPECT_NE(eng->scenes().findObject("keeper"), nullptr);
    EXPECT_EQ(builtA, 1);
}

TEST_F(EngineFixture, AsyncLoadWaitsForActivation) {
    eng->scenes().registerScene("Next", [](Scene& s) { s.createRoot("next"); });
    auto op = eng->scenes().loadSceneAsync("Next", LoadSceneMode::Additive);
    // Holds the load at 0.9 however many frames pass. Once the flag is set again, a single frame
    // is enough to finish it and build the scene.
    op->allowSceneActivation = false;
    eng->runFrames(5);
    EXPECT_FALSE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    op->allowSceneActivation = true;
    eng->runFrames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(eng->scenes().findObject("next"), nullptr);
}

TEST_F(EngineFixture, UnknownSceneLogsAndLoadsNothing) {
    // Must exist before the load is requested, so that the message is caught whether it is logged
    // by the call or during the frame.
    LogCapture cap;
    eng->scenes().loadScene("Nowhere");
    eng->runFrames(1);
    EXPECT_TRUE(cap.contains("scene is not registered: Nowhere"));
}

TEST_F(EngineFixture, FindObjectTakesANameOrAPathWhosePartsMatchAtAnyDepth) {
    GameObject& screen = scene().createRoot("Screen");
    GameObject& button = screen.addChild("Canvas").addChild("Panel").addChild("Button");
    // A decoy whose name begins with "Button": it must not raise the count for "Button" nor
    // satisfy "Other/Button".
    screen.addChild("Other").addChild("Button2");
    // Two overlays with a close button each, one nested deeper, one with a
    // nested panel of the same name as its parent part.
    GameObject& closeA = scene().createRoot("OverlayA").addChild("Canvas").addChild("SafeArea").addChild("closeButton");
    GameObject& overlayB = scene().createRoot("OverlayB");
    GameObject& closeB = overlayB.addChild("closeButton");
    // Both boxes are ancestors of the label, so "box/label" can be matched in two ways, yet the
    // count is of objects and not of ways.
    GameObject& label = overlayB.addChild("box").addChild("box").addChild("label");
    struct Case {
        const char* query;
        GameObject* expected;
        // Number of distinct objects that match. It can exceed 1 while `expected` names just the
        // first, and it is 0 where `expected` is null.
        size_t count;
    } cases[] = {
        {"Button", &button, 1},
        {"Screen/Canvas/Panel/Button", &button, 1},
        {"Panel/Button", &button, 1},
        {"Canvas/Button", &button, 1},  // Panel in between
        {"Screen/Button", &button, 1},
        {"Other/Button", nullptr, 0},  // a name is whole, not a prefix
        {"Missing/Button", nullptr, 0},
        {"Button3", nullptr, 0},
        {"OverlayA/closeButton", &closeA, 1},
        {"OverlayB/closeButton", &closeB, 1},
        {"closeButton", &closeA, 2},  // the first in scene order; scripts refuse it as ambiguous
        {"Canvas/closeButton", &closeA, 1},
        {"box/label", &label, 1},  // found through either box, counted once
        {"Button/Canvas", nullptr, 0},  // parts go downwards only
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng->scenes().findObject(c.query), c.expected) << c.query;
        EXPECT_EQ(eng->scenes().countObjects(c.query), c.count) << c.query;
    }
}
