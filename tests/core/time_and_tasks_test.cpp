// Fixed step under time scales, and the waits of cooperative tasks.
#include <gtest/gtest.h>

#include "core/EngineSetup.h"
#include "core/Task.h"

using namespace core;

namespace {

// Counts fixed steps, which may be none, one or several in a frame depending on the time scale.
struct StepCounter : Component {
    int steps = 0;
    void fixedUpdate(float) override { ++steps; }
};

// Adds nothing to Component: tasks are started on a component, and this gives them one to belong
// to.
struct TaskHost : Component {};

struct TaskFixture : ::testing::Test {
    std::unique_ptr<Engine> eng = createEngine(EngineConfig{.headless = true});
    GameObject* obj = nullptr;
    TaskHost* host = nullptr;
    void SetUp() override {
        eng->scenes().registerScene("T", [](Scene&) {});
        // Loads at once, so the host exists before the test body starts. Both pointers are
        // borrowed from the scene.
        Scene* s = eng->scenes().loadSceneAdditiveNow("T");
        obj = &s->createRoot("host");
        host = &obj->addComponent<TaskHost>();
    }
};

}  // namespace

struct FixedStepCase {
    float timeScale;
    int frames;
    int expectedSteps;
};

// TaskFixture is already a GoogleTest fixture, so only the parameter interface is added.
class FixedStepTest : public TaskFixture, public ::testing::WithParamInterface<FixedStepCase> {};

TEST_P(FixedStepTest, StepsFollowScaledTime) {
    auto& counter = obj->addComponent<StepCounter>();
    eng->runFrames(1);  // start() pass; the first frame runs its steps too
    // Drops the steps of the warm-up frame. After that, scale 2 turns 60 frames into 2 s, or 100
    // steps of 0.02 s, and scale 0 gives none.
    counter.steps = 0;
    time().timeScale = GetParam().timeScale;
    eng->runFrames(GetParam().frames);
    EXPECT_EQ(counter.steps, GetParam().expectedSteps);
}

// 60 frames of 1/60 s = 1 s of unscaled time = 50 steps of 0.02 s at scale 1.
INSTANTIATE_TEST_SUITE_P(TimeScales, FixedStepTest,
                         ::testing::Values(FixedStepCase{0.f, 60, 0}, FixedStepCase{1.f, 60, 50},
                                           FixedStepCase{2.f, 60, 100}, FixedStepCase{0.5f, 60, 25}));

TEST_F(TaskFixture, WaitSecondsUsesScaledTimeAndStopsAtScaleZero) {
    bool done = false;
    // The lambda captures nothing and takes the flag as a parameter. The closure dies at the end
    // of this statement, while parameters are kept in the coroutine's own frame until it finishes.
    host->startTask([](bool& d) -> Task {
        co_await waitSeconds(0.5f);
        d = true;
    }(done));
    // 0.5 s is 30 frames, so 29 are too few. The two that follow leave one spare for rounding.
    eng->runFrames(29);
    EXPECT_FALSE(done);
    eng->runFrames(2);
    EXPECT_TRUE(done);

    done = false;
    time().timeScale = 0;
    host->startTask([](bool& d) -> Task {
        co_await waitSeconds(0.1f);
        d = true;
    }(done));
    // 2 s of real frames, far beyond the 0.1 s wait, yet none of it counts at scale 0. Afterwards
    // 6 frames are due and 7 are run.
    eng->runFrames(120);
    EXPECT_FALSE(done);
    time().timeScale = 1;
    eng->runFrames(7);
    EXPECT_TRUE(done);
}

TEST_F(TaskFixture, WaitUnscaledRunsWhilePaused) {
    bool done = false;
    time().timeScale = 0;
    host->startTask([](bool& d) -> Task {
        co_await waitUnscaled(0.25f);
        d = true;
    }(done));
    // 0.25 s is 15 frames, plus one for rounding.
    eng->runFrames(16);
    EXPECT_TRUE(done);
}

TEST_F(TaskFixture, FrameWaitsAndOrderWithinAFrame) {
    std::vector<std::string> log;
    host->startTask([](std::vector<std::string>& l) -> Task {
        l.push_back("begin");
        co_await nextFrame();
        l.push_back("frame");
        co_await endOfFrame();
        l.push_back("end");
        co_await nextFixedStep();
        l.push_back("fixed");
    }(log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));  // runs to its first wait at once
    eng->runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "frame", "end"}));
    // Two frames are 0.033 s, longer than a 0.02 s step, so at least one fixed step falls within
    // them.
    eng->runFrames(2);
    EXPECT_EQ(log.back(), "fixed");
}

TEST_F(TaskFixture, ChildTasksRunToCompletionFirst) {
    std::vector<int> order;
    auto child = [](std::vector<int>& o, int id) -> Task {
        o.push_back(id);
        co_await nextFrame();
        o.push_back(id + 10);
    };
    host->startTask([](std::vector<int>& o, auto c) -> Task {
        co_await c(o, 1);
        co_await c(o, 2);
        o.push_back(99);
    }(order, child));
    // Child 1 logs 1 at once and 11 in the first frame. Child 2 then starts and logs 2 in that
    // same frame, and 12 and 99 follow in the second.
    eng->runFrames(3);
    EXPECT_EQ(order, (std::vector<int>{1, 11, 2, 12, 99}));
}

TEST_F(TaskFixture, TasksStopWhenTheirObjectIsDestroyed) {
    int ticks = 0;
    host->startTask([](int& t) -> Task {
        for (;;) {
            ++t;
            co_await nextFrame();
        }
    }(ticks));
    eng->runFrames(3);
    const int before = ticks;
    obj->destroy();
    eng->runFrames(3);
    // The object lives until the end of its last frame, so one more tick is allowed. The count
    // below shows that the endless task is gone, not merely idle.
    EXPECT_LE(ticks, before + 1);
    EXPECT_EQ(eng->tasks().count(), 0u);
}

TEST_F(TaskFixture, WaitUntilAndAsyncLoad) {
    bool flag = false, resumed = false, loaded = false;
    host->startTask([](bool& f, bool& r) -> Task {
        // The condition reads the test's own flag by reference, so setting it below is seen on the
        // next frame.
        co_await waitUntil([&f] { return f; });
        r = true;
    }(flag, resumed));
    eng->runFrames(3);
    EXPECT_FALSE(resumed);
    flag = true;
    eng->runFrames(1);
    EXPECT_TRUE(resumed);

    eng->scenes().registerScene("Later", [](Scene&) {});
    auto op = eng->scenes().loadSceneAsync("Later", LoadSceneMode::Additive);
    host->startTask([](std::shared_ptr<AsyncOperation> o, bool& l) -> Task {
        co_await waitFor(o);
        l = true;
    }(op, loaded));
    eng->runFrames(3);
    EXPECT_TRUE(loaded);
}

// Owning waits hand their captures back exactly once (GCC 12 destroys
// temporaries of a co_await expression twice; the engine's waits are built
// so that this cannot release anything twice).
namespace {
WaitAwaiter waitForFlag(std::shared_ptr<int> f) {
    // Captures the pointer by value: the parameter is gone once this function returns, so the wait
    // must own its share.
    return waitUntilOwning([f] { return *f == 1; });
}
}  // namespace

TEST_F(TaskFixture, OwningWaitsReleaseTheirCapturesOnce) {
    auto flag = std::make_shared<int>(0);
    auto op = std::make_shared<AsyncOperation>();
    // Both pointers are taken by value, so the coroutine frame holds shares of its own. The body
    // then tries an unnamed wait, a named one and a wait on an operation.
    host->startTask([](std::shared_ptr<int> f, std::shared_ptr<AsyncOperation> o) -> Task {
        co_await waitForFlag(f);
        auto named = waitForFlag(f);
        co_await named;
        co_await waitFor(o);
    }(flag, op));
    eng->runFrames(1);
    *flag = 1;
    eng->runFrames(2);
    // No scene load stands behind this operation, so the test finishes it by hand.
    op->isDone = true;
    eng->runFrames(2);
    EXPECT_EQ(eng->tasks().count(), 0u);
    // A count of 1 means that only the local pointer is left. A leaked capture would leave it
    // higher, and a second release would take away the test's own share.
    EXPECT_EQ(flag.use_count(), 1);
    EXPECT_EQ(op.use_count(), 1);
}
