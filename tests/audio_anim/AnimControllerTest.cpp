// The clip state machine: play modes at a clip's end, clip choice, clip
// events (loops inside the clip, callbacks, particles), the state queue, the
// state's own timeline and the authors' text forms. Frames are 1/60 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "audio_anim/AnimController.h"
#include "core/Log.h"
#include "core/anim/Animation.h"
#include "core/anim/AnimationClip.h"
#include "core/gfx/ParticleBurst.h"

namespace {
using EventType = AnimControllerEvent::EventType;
using PlayMode = AnimControllerState::PlayMode;
using MultiClipMode = AnimControllerState::MultiClipMode;
// One frame of the run; RunFor turns seconds into frames with it, and the tests give their time
// tolerances as multiples of it.
constexpr float kFrame = 1.f / 60.f;

// Makes a clip that moves X from 0 to 100 over its length. The tests read the clip's name and
// time, not the position.
std::shared_ptr<core::AnimationClip> Clip(const std::string& name, float length) {
    auto clip = std::make_shared<core::AnimationClip>(name);
    clip->curve("", core::AnimProperty::PositionX, core::AnimationCurve::linear({{0, 0}, {length, 100}}));
    clip->setLength(length);
    // Holds its last frame while the time runs on, as the controller's own
    // modes do; TakeSettingFromClip then leaves the time to the events.
    clip->setWrapMode(core::WrapMode::ClampForever);
    return clip;
}

AnimControllerAnimation Anim(const std::string& name, float length, std::vector<AnimControllerEvent> events = {}) {
    AnimControllerAnimation a;
    a.animationClip = Clip(name, length);
    // Without a cross-fade no two clips blend while a test reads the current clip's name and time.
    a.crossFadeTime = 0;
    a.events = std::move(events);
    return a;
}

// Leaves nextState, speedRange and timelines at their defaults; a test that needs them sets them
// on the returned copy before giving it to Make.
AnimControllerState State(const std::string& name, PlayMode mode, std::vector<AnimControllerAnimation> anims,
                          MultiClipMode multi = MultiClipMode::Sequential) {
    AnimControllerState s;
    s.name = name;
    s.playMode = mode;
    s.multiClipMode = multi;
    s.animations = std::move(anims);
    return s;
}

// Fills in only what every kind of event shares. Loop targets, ignoreLoop, particles and the audio
// player depend on the kind and are set by the test.
AnimControllerEvent Event(EventType type, float time, std::string text = {}) {
    AnimControllerEvent e;
    e.eventType = type;
    e.eventTime = time;
    e.callbackText = std::move(text);
    return e;
}

class AnimControllerTest : public AudioGameTest {
protected:
    core::GameObject* obj = nullptr;
    core::Animation* anim = nullptr;
    AnimController* ctl = nullptr;
    std::vector<std::string> calls;  // callback texts and "end:<state>"

    // Builds a new object with its own controller and overwrites obj, anim and ctl. A test that
    // calls it in a loop therefore destroys the old object first, while it still has the pointer.
    // With no autoState nothing starts by itself and the test calls SetState. `calls` is not
    // cleared here, so entries from an earlier round stay unless the test clears them.
    void Make(std::vector<AnimControllerState> states, const std::string& autoState = {}) {
        obj = &scene->createRoot("animated");
        anim = &obj->addComponent<core::Animation>();
        ctl = &obj->addComponent<AnimController>();
        ctl->anim = anim;
        ctl->states = std::move(states);
        ctl->playAutomatically = !autoState.empty();
        ctl->playAutomaticState = autoState;
        ctl->eventCallback = [this](AnimControllerState&, AnimControllerEvent& e) { calls.push_back(e.callbackText); };
        ctl->oneShotAnimEndedCB = [this](AnimControllerState& s) { calls.push_back("end:" + s.name); };
    }
    // Needs a clip state to be set: unlike StateName, this and ClipName follow the pointer without
    // a check.
    float ClipTime() const { return ctl->currentEngineAnimationState->time(); }
    std::string ClipName() const { return ctl->currentEngineAnimationState->name(); }
    std::string StateName() const { return ctl->currentState ? ctl->currentState->name : "(none)"; }
    // Runs until `seconds` have passed, calling `each` after every frame.
    template <class F>
    void RunFor(float seconds, F each) {
        // The added half rounds to the nearest frame: 1.1 s is 66 frames, and without it a float
        // result just under 66 would be cut to 65.
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) {
            Frame();
            each();
        }
    }
    void RunFor(float seconds) {
        RunFor(seconds, [] {});
    }
    size_t Count(const std::string& text) const { return static_cast<size_t>(std::count(calls.begin(), calls.end(), text)); }
};
}  // namespace

TEST_F(AnimControllerTest, TheAutomaticStateStartsBeforeTheFirstFrame) {
    Make({State("Idle", PlayMode::Loop, {Anim("idle", 1)}), State("Wave", PlayMode::Once, {Anim("wave", 1)})}, "Wave");
    // Make has only filled in the fields; the automatic state is entered during the first frame.
    // Wave is second in the list, so starting the first state by mistake would show.
    EXPECT_EQ(ctl->currentState, nullptr);
    Frame();
    EXPECT_EQ(StateName(), "Wave");
    EXPECT_TRUE(ctl->IsInState("Wave"));
    EXPECT_TRUE(anim->isPlaying("wave"));
}

// What each play mode does when its one-second clip reaches its end.
TEST_F(AnimControllerTest, PlayModesAtTheClipEnd) {
    struct Case {
        PlayMode mode;
        bool timeWrapped;     // back near the start within the same clip state
        bool endCallback;     // the one-shot end was reported
        const char* stateAfter;
    };
    const Case cases[] = {
        {PlayMode::Loop, true, false, "S"},
        {PlayMode::LoopWithRestart, true, false, "S"},
        {PlayMode::Once, false, true, "Next"},
        {PlayMode::TakeSettingFromClip, false, false, "S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        calls.clear();
        auto s = State("S", c.mode, {Anim("clip", 1)});
        // Only the Once case gets a next state; the other modes are expected to stay in S.
        if (c.mode == PlayMode::Once) s.nextState = "Next";
        Make({s, State("Next", PlayMode::Loop, {Anim("next", 5)})}, "S");
        // Runs 0.1 s past the end of the one-second clip. A wrapped clip then stands near 0.1,
        // under the 0.2 limit, and one that runs on stands near 1.1, over 1.
        RunFor(1.1f);
        EXPECT_EQ(StateName(), c.stateAfter);
        EXPECT_EQ(Count("end:S") > 0, c.endCallback);
        if (std::string(c.stateAfter) == "S") {
            if (c.timeWrapped) EXPECT_LT(ClipTime(), 0.2f);
            else EXPECT_GT(ClipTime(), 1.f);  // keeps counting, the clip holds its last frame
        }
        // The old object goes, and a frame passes, before the next case builds its own, so two
        // controllers do not write to `calls` together.
        obj->destroy();
        Frame();
    }
}

TEST_F(AnimControllerTest, AOnceStateWithoutNextStateReportsItsEndEveryFrameUntilMovedOn) {
    Make({State("Pop", PlayMode::Once, {Anim("pop", 0.5f)}), State("Idle", PlayMode::Loop, {Anim("idle", 1)})}, "Pop");
    RunFor(0.5f);
    EXPECT_EQ(Count("end:Pop"), 0u);
    RunFor(0.1f);
    const size_t ends = Count("end:Pop");
    // 0.1 s is six frames with one report in each; the bounds allow one frame either way for where
    // the end falls. A listener must therefore expect repeats until it changes the state.
    EXPECT_GE(ends, 5u);
    EXPECT_LE(ends, 7u);
    ctl->SetState("Idle");
    RunFor(0.2f);
    EXPECT_EQ(Count("end:Pop"), ends);
}

TEST_F(AnimControllerTest, AOnceStateEntersItsNextStateInTheFrameItsClipEnds) {
    auto pop = State("Pop", PlayMode::Once, {Anim("pop", 0.5f)});
    pop.nextState = "Idle";
    Make({pop, State("Idle", PlayMode::Loop, {Anim("idle", 1)})}, "Pop");
    float latest = 0;
    RunFor(1.f, [&] {
        // Holds the last clip time seen while still in Pop, which shows how far the clip ran
        // before the change.
        if (ctl->IsInState("Pop")) latest = ClipTime();
    });
    EXPECT_EQ(StateName(), "Idle");
    // Pop went on no further than the first frame that reached its end.
    EXPECT_GE(latest, 0.5f - 1e-4f);
    EXPECT_LT(latest, 0.5f + kFrame);
    // One report only, in contrast to a Once state with no next state, because leaving the state
    // stops the repeats.
    EXPECT_EQ(Count("end:Pop"), 1u);
}

TEST_F(AnimControllerTest, ClipChoiceByMultiClipMode) {
    // Sequential moves on before it plays: 1, 2, 0, 1, 2, 0.
    Make({State("Seq", PlayMode::Loop, {Anim("a", 1), Anim("b", 1), Anim("c", 1)}),
          State("Code", PlayMode::Loop, {Anim("x", 1), Anim("y", 1)}, MultiClipMode::SetFromCode),
          State("Rnd", PlayMode::Loop, {Anim("r1", 1), Anim("r2", 1), Anim("r3", 1)}, MultiClipMode::Random)});
    std::vector<std::string> played;
    for (int i = 0; i < 6; ++i) {
        // No frame runs in this test: SetState chooses and starts the clip at once, so its name
        // can be read straight after. Setting the same state again also counts as a new choice.
        ctl->SetState("Seq");
        played.push_back(ClipName());
    }
    EXPECT_EQ(played, (std::vector<std::string>{"b", "c", "a", "b", "c", "a"}));

    // In SetFromCode mode the caller names the clip, by index (1 is "y") or by name.
    ctl->SetState("Code", 1);
    EXPECT_EQ(ClipName(), "y");
    ctl->SetState("Code", "x");
    EXPECT_EQ(ClipName(), "x");
    // An unknown name gives 0, the index of the first clip, so the result alone does not tell a
    // missing name from a match on that clip.
    EXPECT_EQ(ctl->GetAnimIndexByName("Code", "missing"), 0);

    std::vector<std::string> seen;
    // Forty draws make a miss very unlikely: if the three clips are equally likely, a given one
    // stays away with a chance of (2/3)^40, about 1 in 10 million.
    for (int i = 0; i < 40; ++i) {
        ctl->SetState("Rnd");
        if (std::find(seen.begin(), seen.end(), ClipName()) == seen.end()) seen.push_back(ClipName());
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(AnimControllerTest, LoopWithRestartChoosesAFreshClipAtEveryEnd) {
    Make({State("Idle", PlayMode::LoopWithRestart, {Anim("a", 0.5f), Anim("b", 0.5f)})}, "Idle");
    std::vector<std::string> order;
    // The half-second clips end at about 0.5, 1, 1.5 and 2 s, which gives four changes and five
    // names. Stopping at 2.4 s keeps clear of the next end at 2.5 s. The order opens with "b"
    // because the Sequential choice moves on before it plays.
    RunFor(2.4f, [&] {
        if (order.empty() || order.back() != ClipName()) order.push_back(ClipName());
    });
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "b", "a", "b"}));
}

TEST_F(AnimControllerTest, ACallbackInALoopFiresOncePerCycleOrOnlyInTheFirstWithIgnoreLoop) {
    for (bool ignoreLoop : {false, true}) {
        SCOPED_TRACE(ignoreLoop);
        calls.clear();
        auto ev = Event(EventType::Callback, 0.5f, "half");
        ev.ignoreLoop = ignoreLoop;
        Make({State("Loop", PlayMode::Loop, {Anim("loop", 1, {ev})})}, "Loop");
        // Stops well before the fourth crossing at 3.5 s, so a frame of drift cannot change the
        // count.
        RunFor(3.2f);  // crosses 0.5, 1.5 and 2.5
        EXPECT_EQ(Count("half"), ignoreLoop ? 1u : 3u);
        obj->destroy();
        Frame();
    }
}

// Loops inside a clip: over a long run the clip time stays in the played
// window and keeps coming back to its start.
TEST_F(AnimControllerTest, LoopEventsKeepTheClipInsideItsWindow) {
    struct Case {
        const char* name;
        AnimControllerEvent event;
        float low, high;  // the window the time stays in once the first jump happened
    };
    // The AtEnd kinds act at the end of the clip, so their event time stays 0. An offset of -0.5
    // on the three-second clip leads back to 2.5.
    auto offsetAtEnd = Event(EventType::LoopOffsetAtEnd, 0);
    offsetAtEnd.loopOffset = -0.5f;
    auto toAtEnd = Event(EventType::LoopToAtEnd, 0);
    toAtEnd.loopTime = 1.f;
    auto toTime = Event(EventType::LoopToTime, 2.f);
    toTime.loopTime = 1.f;
    auto offsetTime = Event(EventType::LoopOffsetTime, 2.f);
    // The window expected for this case begins at 1.5, which is the clip's length 3 less 1.5.
    // Counting back from the event's own time 2 would give 0.5 instead.
    offsetTime.loopOffset = -1.5f;
    const Case cases[] = {
        {"LoopOffsetAtEnd -0.5 replays the last half second", offsetAtEnd, 2.5f, 3.f},
        {"LoopToAtEnd 1 plays 1 to 3", toAtEnd, 1.f, 3.f},
        {"LoopToTime 2 -> 1 plays 1 to 2", toTime, 1.f, 2.f},
        {"LoopOffsetTime 2, -1.5 plays 1.5 to 2", offsetTime, 1.5f, 2.f},
        {"LoopAtEnd plays 0 to 3", Event(EventType::LoopAtEnd, 0), 0.f, 3.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // TakeSettingFromClip: only the event moves the time.
        Make({State("S", PlayMode::TakeSettingFromClip, {Anim("clip", 3, {c.event})})}, "S");
        // Start values beyond any clip time, so the first sample replaces both.
        float lo = 1e9f, hi = -1e9f;
        int jumps = 0;
        float last = 0;
        // Left unmeasured: the time climbs from 0 and is below most windows until the first jump,
        // which comes at 3 s at the latest.
        RunFor(3.2f);
        RunFor(6.f, [&] {
            const float t = ClipTime();
            lo = std::min(lo, t);
            hi = std::max(hi, t);
            // Time that runs backwards can only be a jump here, because the state's own mode does
            // not wrap the clip.
            if (t < last) ++jumps;
            last = t;
        });
        // Two frames of slack on each side, since a jump happens in the frame that passes its time
        // and not exactly on it.
        EXPECT_GE(lo, c.low - 2 * kFrame);
        EXPECT_LE(hi, c.high + 2 * kFrame);
        // The slowest case, 0 to 3, jumps at about 6 and 9 s of the 9.2 s run, so two is the least
        // that the measured part can hold.
        EXPECT_GE(jumps, 2);
        obj->destroy();
        Frame();
    }
}

// A jump ends the pass: an event at the jump's own time placed after it
// never sees its time, one placed before it fires (once: the clip is not
// started again).
TEST_F(AnimControllerTest, EventsAfterALoopJumpAreNotVisitedInTheFrameOfTheJump) {
    for (bool callbackFirst : {false, true}) {
        SCOPED_TRACE(callbackFirst);
        calls.clear();
        auto jump = Event(EventType::LoopToTime, 0.5f);
        jump.loopTime = 0.f;
        const auto cb = Event(EventType::Callback, 0.5f, "at jump");
        // Both events stand at 0.5 s, so only their place in the list decides which one is visited
        // first.
        std::vector<AnimControllerEvent> events = callbackFirst ? std::vector{cb, jump} : std::vector{jump, cb};
        Make({State("S", PlayMode::TakeSettingFromClip, {Anim("clip", 2, events)})}, "S");
        RunFor(2.f);
        EXPECT_EQ(Count("at jump"), callbackFirst ? 1u : 0u);
        // Shows that the jump did its work in both orders; without it the clip would be near 2 s
        // by now.
        EXPECT_LT(ClipTime(), 0.5f + 2 * kFrame);
        obj->destroy();
        Frame();
    }
}

TEST_F(AnimControllerTest, QueuedStatesAreTakenOnePerClipEndInOrder) {
    Make({State("Idle", PlayMode::Loop, {Anim("idle", 0.5f)}), State("A", PlayMode::Loop, {Anim("a", 0.5f)}),
          State("B", PlayMode::Loop, {Anim("b", 0.5f)})},
         "Idle");
    // Lets Idle start first, so that the two queued states wait behind a running clip.
    Frame();
    ctl->QueueState("A");
    ctl->QueueState("B");
    std::vector<std::string> order;
    // Idle ends at about 0.5 s and A at about 1 s, and the run stops before B's end at 1.5 s. All
    // three states loop, so only the queue can move them on.
    RunFor(1.4f, [&] {
        if (order.empty() || order.back() != StateName()) order.push_back(StateName());
    });
    EXPECT_EQ(order, (std::vector<std::string>{"Idle", "A", "B"}));
    EXPECT_TRUE(ctl->stateQueue.empty());
}

TEST_F(AnimControllerTest, AnUnknownStateIsLoggedAndLeavesNoState) {
    Make({State("Idle", PlayMode::Loop, {Anim("idle", 1)})}, "Idle");
    Frame();
    core::LogCapture log;
    ctl->SetState("Dance");
    EXPECT_TRUE(log.contains("Unknown anim state Dance"));
    // A wrong name also drops the state that was running; the controller does not fall back to
    // Idle.
    EXPECT_EQ(ctl->currentState, nullptr);
    RunFor(0.2f);  // and nothing runs without one
    // Called without a current state, it must start no clip.
    ctl->InitFromContainer();
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimControllerTest, ParticlesPlayFromTheClip) {
    // The object has to exist before the particles can be hung on it, so the states follow later
    // and SetState starts them by hand.
    Make({});
    auto& burst = obj->addChild("sparks").addComponent<core::ParticleBurst>();
    burst.burstCount = 12;
    auto ev = Event(EventType::PlayParticles, 0.3f);
    ev.particles = &burst;
    ctl->states = {State("Open", PlayMode::Once, {Anim("open", 1, {ev})})};
    ctl->SetState("Open");
    // 15 frames, up to 0.25 s, stay short of the event at 0.3 s; the six after them pass it, and
    // the whole burst is out at once.
    RunFor(0.25f);
    EXPECT_EQ(burst.particleCount(), 0u);
    RunFor(0.1f);
    EXPECT_EQ(burst.particleCount(), 12u);
}

// A timeline with a one-second delay and a two-second period plays its
// sound 1.5 s after the state starts and then every 2 s, whether or not a
// clip plays.
TEST_F(AnimControllerTest, TheTimelinePlaysOnItsOwnClock) {
    // Made once and shared by both rounds; only the animated object is built anew.
    auto& player = MakePlayer("chime", {SilentClip("chime", 0.05f)});
    player.canInterruptSelf = true;
    for (bool withClip : {true, false}) {
        SCOPED_TRACE(withClip);
        Make({});
        // Without an Animation no clip can run, so only the timeline's own clock can bring the
        // sound.
        if (!withClip) ctl->anim = nullptr;
        AnimControllerTimeline tl;
        tl.initialDelay = 1;
        tl.max = 2;
        auto ev = Event(EventType::PlayAudioPlayer, 0.5f);
        ev.audioPlayer = &player;
        // The callback sits in the same timeline and its time is passed in every period, yet it
        // must not be reported: timelines skip that kind of event.
        tl.events = {ev, Event(EventType::Callback, 0.1f, "never in a timeline")};
        // A clip of 0.7 s does not fit evenly into the two-second period, so a timeline tied to
        // the clip's loops would miss the expected times.
        auto s = State("Idle", PlayMode::Loop, {Anim("idle", 0.7f)});
        s.timelines = {tl};
        ctl->states = {s};
        ctl->SetState("Idle");
        core::LogCapture log;
        std::vector<float> playedAt;
        float t = 0;
        RunFor(6.f, [&] {
            t += kFrame;
            // Each play is recognised by a new log line and stamped with the time of the frame it
            // came in. The fourth would be due at 7.5 s, after the run.
            if (log.count(" audio played") > playedAt.size()) playedAt.push_back(t);
        });
        ASSERT_EQ(playedAt.size(), 3u);
        EXPECT_NEAR(playedAt[0], 1.5f, 2 * kFrame);
        EXPECT_NEAR(playedAt[1], 3.5f, 2 * kFrame);
        EXPECT_NEAR(playedAt[2], 5.5f, 2 * kFrame);
        EXPECT_EQ(Count("never in a timeline"), 0u);
        obj->destroy();
        Frame();
    }
}

// Card layouts and prizes come from the global source under a seed; an
// idling animation must not move that sequence on.
TEST_F(AnimControllerTest, ItsRandomDrawsLeaveTheGamesSequenceAlone) {
    ZvRandom::SetSeed(99);
    const int32_t expected = ZvRandom::RandBetweenInt(0, 1000000);
    // Seeding again takes the sequence back to its start, so the draw at the end of the test must
    // give `expected` once more. A single draw by the controller from this source would shift it.
    ZvRandom::SetSeed(99);
    auto idle = State("Idle", PlayMode::LoopWithRestart, {Anim("a", 0.2f), Anim("b", 0.2f), Anim("c", 0.2f)},
                      MultiClipMode::Random);
    // A speed range gives the controller a second thing to draw besides the clip.
    idle.speedRange = {0.5f, 1.5f};
    Make({idle}, "Idle");
    std::set<std::string> clips;
    // Even at the slowest speed, 0.5, a 0.2 s clip lasts 0.4 s, so three seconds hold about seven
    // choices or more.
    RunFor(3.f, [&] { clips.insert(ClipName()); });
    EXPECT_GE(clips.size(), 2u);  // it did draw
    EXPECT_EQ(ZvRandom::RandBetweenInt(0, 1000000), expected);
}

TEST_F(AnimControllerTest, TextFormsForTheAuthors) {
    auto two = State("Idle", PlayMode::Loop, {Anim("a", 1), Anim("b", 1)});
    // The number of clips is added unless it is exactly one, so an empty state shows "(0)".
    EXPECT_EQ(two.ToString(), "Idle (2)");
    EXPECT_EQ(State("Wave", PlayMode::Once, {Anim("w", 1)}).ToString(), "Wave");
    EXPECT_EQ(State("Empty", PlayMode::Once, {}).ToString(), "Empty (0)");
    EXPECT_EQ(Anim("blink", 1).ToString(), "blink");
    EXPECT_EQ(AnimControllerAnimation{}.ToString(), "undefined");
    // Kinds that act at the clip's end print only their name, even though the event time is set to
    // 0.5; the others add the time.
    const struct {
        EventType type;
        const char* text;
    } events[] = {{EventType::LoopOffsetAtEnd, "LoopOffsetAtEnd"}, {EventType::LoopToAtEnd, "LoopToAtEnd"},
                  {EventType::LoopToTime, "LoopToTime 0.5"},       {EventType::LoopAtEnd, "LoopAtEnd"},
                  {EventType::Label, "Label 0.5"},                 {EventType::PlayAudioPlayer, "PlayAudioPlayer 0.5"}};
    for (const auto& e : events) EXPECT_EQ(Event(e.type, 0.5f).ToString(), e.text);
    AnimControllerTimeline tl;
    tl.initialDelay = 1.5f;
    tl.speed = 2;
    // Initial delay, then speed. The event count follows only when the timeline has events.
    EXPECT_EQ(tl.ToString(), "[1.5, 2]");
    tl.events.resize(3);
    EXPECT_EQ(tl.ToString(), "[1.5, 2]   events:3");

    Make({two, State("Wave", PlayMode::Once, {Anim("w", 1)})});
    EXPECT_EQ(ctl->StateNames(), (std::vector<std::string>{"Idle", "Wave"}));
    core::LogCapture log;
    ctl->LogStateNameConstants();
    // The log holds one name-and-text pair per state, in a form that can be pasted into code as a
    // constant.
    EXPECT_TRUE(log.contains("Wave = \"Wave\""));
}
