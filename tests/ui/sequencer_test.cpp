// The UI sequencer: start times summed in list order (with multipliers,
// pauses and resets), fades that end exactly at 0 and 1, the wait for a
// button that halts everything, starting on its own or from code, and the
// authoring copy of a range.
#include <gtest/gtest.h>

#include <memory>

#include "core/EngineSetup.h"
#include "core/Scene.h"
#include "core/ui/Button.h"
#include "core/ui/CanvasGroup.h"
#include "core/ui/UiBuild.h"
#include "ui/UI_Sequencer2.h"

using Mode = UI_Sequencer2_ItemDef::Mode;
using State = UI_Sequencer2_ItemRuntime::State;
using namespace core::ui;

namespace {
// Builds a small scene with three elements, one button and a sequencer, then drives the sequencer
// by calling its update directly. Most tests fill itemDefsList, start the sequence and let Run
// pass the time, then read opacities through Alpha and entry states from runtimeItems. SetUp has
// to load the scene first, because the element, button and sequencer pointers are null until the
// scene builder has run. The start times and the range copy are checked on separate local
// sequencers that are never updated, so their results depend on the item list alone.
class SequencerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = core::createEngine(core::EngineConfig{.headless = true});
        engine->scenes().registerScene("T_Seq", [this](core::Scene& scene) {
            auto& canvas = build::canvas(scene, "Canvas");
            for (int i = 0; i < 3; ++i) el[i] = &build::rect(canvas, "el" + std::to_string(i), Place::topLeft({0, 0}, {10, 10}), {}).gameObject();
            button = &build::button(canvas, "wait", "sprites/ui/button_round.svg", Place::topLeft({200, 200}, {100, 100}));
            seq = &scene.createRoot("seq").addComponent<UI_Sequencer2>();
            // Set before the first frame runs, so the sequencer does not start by itself while its
            // item list is still empty; tests begin it with TriggerFromCode.
            seq->waitForTrigger = true;
        });
        engine->scenes().loadScene("T_Seq");
        engine->runFrames(1);
    }
    float Alpha(int i) const {
        auto* g = el[i]->getComponent<CanvasGroup>();
        // -1 is no real opacity, so an element without a CanvasGroup fails a check for 0 or 1
        // instead of passing as faded out.
        return g ? g->alpha : -1;
    }
    // Advances `seconds` in frames of `dt` straight through the sequencer.
    void Run(float seconds, float dt = 0.01f) {
        // The last frame may overshoot: 0.5 s in frames of 0.03 takes 17 updates, 0.51 s in all.
        // The small slack stops rounding in t from adding one more frame.
        for (float t = 0; t < seconds - 1e-6f; t += dt) seq->update(dt);
    }
    std::unique_ptr<core::Engine> engine;
    core::GameObject* el[3] = {};
    Button* button = nullptr;
    UI_Sequencer2* seq = nullptr;
};
}  // namespace

TEST_F(SequencerTest, StartTimesAreSummedInListOrder) {
    struct Case {
        const char* name;
        std::vector<UI_Sequencer2_ItemDef> defs;
        std::vector<float> starts;  // timer of each runtime entry that names an element
    };
    // In "plain" the first entry starts at 0.5, the next one second later at 1.5, and the third
    // after another second plus the pause of 2, at 4.5. A multiplier of 2 doubles the first start
    // as well, giving 1.0 and then 3.0. A reset forgets the 3 seconds before it, so the next start
    // is 0.5 again.
    const std::vector<Case> cases = {
        {"plain", {{Mode::Appear, nullptr, 1, 1}, {Mode::Appear, nullptr, 1, 1}, {Mode::Pause, nullptr, 2, 1}, {Mode::Appear, nullptr, 1, 1}},
         {0.5f, 1.5f, 4.5f}},
        {"multiplier first", {{Mode::SetDelayMultiplier, nullptr, 2, 1}, {Mode::Appear, nullptr, 1, 1}, {Mode::Appear, nullptr, 1, 1}},
         {1.0f, 3.0f}},
        {"reset", {{Mode::Appear, nullptr, 3, 1}, {Mode::ResetTime, nullptr, 0, 1}, {Mode::Appear, nullptr, 1, 1}}, {0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UI_Sequencer2 s;
        s.itemDefsList = c.defs;
        int k = 0;
        // Appear entries without an element are skipped and take no time, so each gets one here; k
        // % 3 reuses the three elements.
        for (auto& d : s.itemDefsList)
            if (d.mode == Mode::Appear) d.gameObject = el[k++ % 3];
        s.StartSequence();
        std::vector<float> starts;
        for (const auto& e : s.runtimeItems)
            if (e->def.mode == Mode::Appear) starts.push_back(e->timer);
        // Stops here on a mismatch, since the loop below indexes both lists by the same i.
        ASSERT_EQ(starts.size(), c.starts.size());
        for (size_t i = 0; i < starts.size(); ++i) EXPECT_FLOAT_EQ(starts[i], c.starts[i]) << i;
        EXPECT_TRUE(s.isActive);
    }
    // A pause under multiplier 2 at cursor 1.5 with time 1 moves the cursor to 5.
    UI_Sequencer2_ItemRuntime pause;
    UI_Sequencer2 s;
    s.delayMultiplier = 2;
    // 5 matches (1.5 + 1) * 2: the multiplier acts on the cursor too. Scaling only the pause would
    // give 3.5.
    EXPECT_FLOAT_EQ(pause.Init(&s, {Mode::Pause, nullptr, 1, 1}, 1.5f), 5.0f);
}

TEST_F(SequencerTest, FadesEndExactlyAtOneAndZero) {
    seq->itemDefsList = {{Mode::Appear, el[0], 1, 1}, {Mode::AppearThenDisappear, el[1], 1, 0.5f}, {Mode::Disappear, el[2], 1, 1}};
    seq->TriggerFromCode();
    // No update has run yet, so the trigger itself must hide the elements, even the one that is
    // only due to disappear.
    EXPECT_EQ(Alpha(0), 0.f);
    EXPECT_EQ(Alpha(2), 0.f);
    Run(0.75f);  // el0 half faded in
    EXPECT_GT(Alpha(0), 0.2f);
    EXPECT_LT(Alpha(0), 0.8f);
    // Uneven frame lengths make a fade step past its end, so these exact comparisons hold only if
    // the last step lands on the end value itself.
    Run(0.5f, 0.03f);
    EXPECT_EQ(Alpha(0), 1.f);
    Run(2.0f, 0.07f);  // el1 in, held, out; el2 shown then faded out
    EXPECT_EQ(Alpha(1), 0.f);
    EXPECT_EQ(Alpha(2), 0.f);
    for (const auto& e : seq->runtimeItems) EXPECT_EQ(e->state, State::Stopped);
}

TEST_F(SequencerTest, AZeroFadeJumpsToTheEndOpacity) {
    seq->fadeTime = 0;
    seq->itemDefsList = {{Mode::Appear, el[0], 1, 1}, {Mode::Disappear, el[1], 1, 1}};
    seq->TriggerFromCode();
    // Just past the first start at 0.5; the second entry follows one second later, at 1.5, which
    // the next run passes in the same way.
    Run(0.51f);
    EXPECT_EQ(Alpha(0), 1.f);
    Run(1.0f);
    EXPECT_EQ(Alpha(1), 0.f);
}

TEST_F(SequencerTest, AWaitForAButtonHaltsEveryEntryUntilPressed) {
    seq->itemDefsList = {{Mode::Appear, el[0], 0.1f, 1}, {Mode::WaitForButtonPress, &button->gameObject(), 0.1f, 1},
                         {Mode::Appear, el[1], 1, 1}};
    seq->TriggerFromCode();
    // el0 starts at 0.5 and its time of 0.1 puts the wait at 0.6, so 0.65 lies just after it.
    Run(0.65f);  // el0 mid fade, the wait has begun
    const float a0 = Alpha(0);
    EXPECT_TRUE(seq->sequencePaused);
    Run(3.0f);
    // Three seconds would have finished the fade, so an unchanged opacity shows that the wait
    // freezes running fades and not just later starts.
    EXPECT_EQ(Alpha(0), a0);
    EXPECT_EQ(Alpha(1), 0.f);
    button->press();
    // Checked with no update in between: the press itself must lift the pause.
    EXPECT_FALSE(seq->sequencePaused);
    EXPECT_EQ(seq->runtimeItems[1]->state, State::ButtonHasBeenPressed);
    Run(2.0f);
    EXPECT_EQ(Alpha(0), 1.f);
    EXPECT_EQ(Alpha(1), 1.f);
}

TEST_F(SequencerTest, PressingTheButtonBeforeItsTimeMeansItNeverWaits) {
    seq->itemDefsList = {{Mode::WaitForButtonPress, &button->gameObject(), 1, 1}, {Mode::Appear, el[0], 1, 1}};
    seq->TriggerFromCode();
    // Pressed at time 0, before the wait is due, so the entry has to listen from the moment the
    // sequence starts.
    button->press();
    Run(3.0f);
    EXPECT_FALSE(seq->sequencePaused);
    EXPECT_EQ(Alpha(0), 1.f);
}

TEST_F(SequencerTest, StartsOnlyOnceAndMissingElementsAreSkipped) {
    seq->itemDefsList = {{Mode::Appear, nullptr, 5, 1}, {Mode::Appear, el[0], 1, 1}};
    seq->waitForTrigger = false;
    seq->TriggerFromCode();  // not waiting for a trigger: it starts by itself
    EXPECT_FALSE(seq->isActive);
    seq->start();
    ASSERT_TRUE(seq->isActive);
    EXPECT_EQ(seq->runtimeItems[0]->state, State::GameObjectDoesntExist);
    EXPECT_FLOAT_EQ(seq->runtimeItems[1]->timer, 0.5f);  // the missing item moved nothing
    Run(1.2f);
    // Waiting is switched back on so that only the running sequence can cause the refusal. A
    // restart would set the opacity back to 0.
    seq->waitForTrigger = true;
    seq->TriggerFromCode();  // refused: already active
    EXPECT_EQ(Alpha(0), 1.f);
    UI_Sequencer2 empty;
    empty.StartSequence();
    EXPECT_TRUE(empty.isActive);
    EXPECT_TRUE(empty.runtimeItems.empty());
}

TEST_F(SequencerTest, CopyRangeAppendsCopiesAndStopsAtTheEnd) {
    struct Case {
        int r0, r1;
        size_t size;
    };
    // With three items, 0..1 adds two and 1..9 is cut at the last item, also adding two. 2..2 adds
    // one. A start past the end (3..4) or a reversed range (2..1) adds nothing.
    for (const Case c : {Case{0, 1, 5}, Case{1, 9, 5}, Case{2, 2, 4}, Case{3, 4, 3}, Case{2, 1, 3}}) {
        SCOPED_TRACE(std::to_string(c.r0) + ".." + std::to_string(c.r1));
        UI_Sequencer2 s;
        s.itemDefsList = {{Mode::Appear, el[0], 1, 1}, {Mode::Pause, nullptr, 2, 1}, {Mode::Disappear, el[1], 3, 1}};
        s.range0 = c.r0;
        s.range1 = c.r1;
        s.CopyRangeInclusive();
        ASSERT_EQ(s.itemDefsList.size(), c.size);
        // Copies begin at index 3, so copy i matches item r0 + i - 3; for r0 = 1, index 4 matches
        // item 2. When nothing was added the loop does not run and r0 = 3 is never used as an
        // index.
        for (size_t i = 3; i < c.size; ++i) {
            EXPECT_EQ(s.itemDefsList[i].time, s.itemDefsList[static_cast<size_t>(c.r0) + i - 3].time);
            EXPECT_EQ(s.itemDefsList[i].gameObject, s.itemDefsList[static_cast<size_t>(c.r0) + i - 3].gameObject);
        }
    }
}

TEST_F(SequencerTest, AuthoringLabels) {
    EXPECT_EQ((UI_Sequencer2_ItemDef{Mode::Spacer}).ToString(), std::string(43, '='));
    EXPECT_EQ((UI_Sequencer2_ItemDef{Mode::Appear, el[0], 1.5f, 1}).ToString(), "[Appear] [el0] (time:1.5) ");
    EXPECT_EQ((UI_Sequencer2_ItemDef{Mode::Pause, nullptr, 2, 1}).ToString(), "[Pause] (time:2) ");
    // The time of 2 is left out of the text for this mode, while a pause prints its time but no
    // element.
    EXPECT_EQ((UI_Sequencer2_ItemDef{Mode::SetInactive, el[1], 2, 1}).ToString(), "[SetInactive] [el1] ");
}
