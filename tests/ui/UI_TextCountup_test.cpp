// Count-up labels: the step bands on screen, each format's text, the forced
// first display, named statistics and their missing-value markers, and the
// holder's staggered starts.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio_anim/AudioPlayer.h"
#include "core/EngineSetup.h"
#include "core/audio/AudioClip.h"
#include "core/audio/AudioMath.h"
#include "core/audio/AudioSource.h"
#include "core/GameObject.h"
#include "core/Scene.h"
#include "core/ui/Text.h"
#include "ui/UI_TextCountup.h"
#include "ui/UI_TextCountupHolder.h"

namespace {

using Format = UI_TextCountup::Format;
using TSF = ZvUtils::TimeStringFormat;

// A label with its count-up, outside any scene: frames are Step() calls.
struct Label {
    // Declared first on purpose: members are built in declaration order, and the two references
    // below bind to components this object creates.
    core::GameObject go{"count"};
    core::ui::Text& text = go.addComponent<core::ui::Text>();
    UI_TextCountup& c = go.addComponent<UI_TextCountup>();
    Label() {
        c.text = &text;
        // No scene drives this label, so start() is called by hand. It has to run here, before a
        // test calls Init, because start() drops a count that is already set up.
        c.start();
    }
    // The texts shown on successive frames (a frame that changes nothing shows nothing new).
    std::vector<std::string> Run(int frames) {
        // Collects changes, not frames: a step that leaves the text alone adds nothing, so the
        // result can be much shorter than `frames`.
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            const std::string before = text.text;
            // Read before Step(), so that the forced first display is recorded even when it writes
            // the same text the label already had.
            const bool first = c.firstTime;
            c.Step();
            if (text.text != before || first) shown.push_back(text.text);
        }
        return shown;
    }
};

// Statistics by name, standing in for the round's record.
struct FakeStats {
    // std::less<> lets find() take the string_view directly, without building a std::string for
    // each lookup.
    std::map<std::string, int32_t, std::less<>> ints;
    std::map<std::string, float, std::less<>> floats;
    FakeStats() {
        // The source is static, shared by every count-up, and both lambdas hold `this`. The object
        // must therefore stay where it was built while labels read from it.
        UI_TextCountup::SetStatSource({[this](std::string_view n) -> std::optional<int32_t> {
                                           auto it = ints.find(n);
                                           // An empty optional is how an unknown name is reported;
                                           // the count-up then uses its missing-value marker.
                                           if (it == ints.end()) return std::nullopt;
                                           return it->second;
                                       },
                                       [this](std::string_view n) -> std::optional<float> {
                                           auto it = floats.find(n);
                                           if (it == floats.end()) return std::nullopt;
                                           return it->second;
                                       }});
    }
    // Clears the shared source before the maps go, so no later test calls a lambda that points at
    // a destroyed object.
    ~FakeStats() { UI_TextCountup::SetStatSource({}); }
};

TEST(TextCountupSteps, RollsThroughTheBandsToTheTarget) {
    struct Case {
        int32_t from, to;
        std::vector<std::string> shown;
    };
    // The step shrinks as the distance left shrinks. From 0 to 1250 it is 1000 once, then 100
    // twice, then 10 while more than 10 remain. At 1240 exactly 10 are left, so the ones begin
    // there: 1241, not 1250. Counting down from 30 to 7 follows the same rule: 23 left gives 20,
    // 13 left gives 10, then ones.
    const Case cases[] = {
        {0, 1250, {"1000", "1100", "1200", "1210", "1220", "1230", "1240", "1241", "1242", "1243", "1244", "1245",
                   "1246", "1247", "1248", "1249", "1250"}},
        {30, 7, {"20", "10", "9", "8", "7"}},  // counting down; the start value is never shown
        {5, 5, {"5"}},                          // the first frame shows the value that is already there
        {0, 3, {"1", "2", "3"}},
        {-2, 1, {"-1", "0", "1"}},
    };
    for (const auto& k : cases) {
        // A fresh label for each case, so the forced first display and the old text do not carry
        // over.
        Label l;
        l.c.Init(k.from, k.to);
        // The longest case changes 17 times; the remaining frames show that nothing moves once the
        // target is reached.
        EXPECT_EQ(l.Run(40), k.shown) << k.from << " -> " << k.to;
        EXPECT_TRUE(l.c.active) << "counting never ends by itself";
    }
}

TEST(TextCountupSteps, IdleUntilInitialisedAndCancelledByItsOwnStart) {
    Label l;
    // A known text makes any write visible, both before Init and after the dropped one.
    l.text.text = "unchanged";
    l.Run(3);
    EXPECT_EQ(l.text.text, "unchanged");
    l.c.Init(0, 4);
    l.c.start();  // the label's first frame comes after an early Init: that Init is dropped
    l.Run(3);
    EXPECT_EQ(l.text.text, "unchanged");
}

TEST(TextCountupSteps, ReinitialisingRestartsFromTheNewStart) {
    Label l;
    l.c.Init(0, 2);
    l.Run(5);
    l.c.Init(10, 12);
    // The leftover 2 does not appear and neither does the new start 10: the first step already
    // shows 11.
    EXPECT_EQ(l.Run(5), (std::vector<std::string>{"11", "12"}));
}

// The text each format shows once the count has settled on `value`.
std::string Settled(Format f, int32_t value, int32_t outOf = 0, TSF tsf = TSF::Format_0_0) {
    Label l;
    l.c.format = f;
    l.c.timeStringFormat = tsf;
    l.c.outOfValue = outOf;
    // Times go through the float overload of Init, the other formats through the integer one.
    if (f == Format::TimeFloat) {
        l.c.Init(static_cast<float>(value), static_cast<float>(value));
    } else {
        l.c.Init(value, value);
    }
    // Start and target are equal, so the forced first display shows the final text in a single
    // frame.
    l.Run(1);
    return l.text.text;
}

TEST(TextCountupFormats, EachFormatAtTypicalValues) {
    struct Case {
        Format f;
        int32_t v;
        const char* shown;
    };
    // The number is printed plainly after its prefix: 1000 gets no thousands separator.
    const Case cases[] = {
        {Format::Integer, 0, "0"},          {Format::Integer, 1, "1"},          {Format::Integer, 999, "999"},
        {Format::Integer, 1000, "1000"},    {Format::Cash, 0, "$0"},            {Format::Cash, 1, "$1"},
        {Format::Cash, 25, "$25"},          {Format::Cash, 999, "$999"},        {Format::Cash, 1000, "$1000"},
        {Format::IntMultiplier, 0, "x0"},   {Format::IntMultiplier, 1, "x1"},   {Format::IntMultiplier, 3, "x3"},
        {Format::IntMultiplier, 999, "x999"}, {Format::IntMultiplier, 1000, "x1000"},
    };
    for (const auto& k : cases) EXPECT_EQ(Settled(k.f, k.v), k.shown) << static_cast<int>(k.f) << " " << k.v;
}

TEST(TextCountupFormats, OutOfATotal) {
    const std::pair<int32_t, const char*> cases[] = {{0, "0/12"}, {1, "1/12"}, {3, "3/12"}, {999, "999/12"}, {1000, "1000/12"}};
    // The value is not held to the total: 999 of 12 shows as 999/12.
    for (auto [v, shown] : cases) EXPECT_EQ(Settled(Format::IntOutOfInt, v, 12), shown) << v;
}

TEST(TextCountupFormats, Times) {
    struct Case {
        int32_t seconds;
        TSF f;
        const char* shown;
    };
    // Format_0_0 stays in seconds however long the time, so 3599 shows as 3599.0. Format_0_00_0
    // splits off minutes: 999 = 16 * 60 + 39 shows as 16:39.0.
    const Case cases[] = {
        {0, TSF::Format_0_0, "0.0"},         {1, TSF::Format_0_0, "1.0"},        {999, TSF::Format_0_0, "999.0"},
        {1000, TSF::Format_0_0, "1000.0"},   {3599, TSF::Format_0_0, "3599.0"},  {0, TSF::Format_0_00_0, "0:00.0"},
        {1, TSF::Format_0_00_0, "0:01.0"},   {999, TSF::Format_0_00_0, "16:39.0"}, {1000, TSF::Format_0_00_0, "16:40.0"},
        {3599, TSF::Format_0_00_0, "59:59.0"},
    };
    for (const auto& k : cases) EXPECT_EQ(Settled(Format::TimeFloat, k.seconds, 0, k.f), k.shown) << k.seconds;
    // Fractions: tenths are cut, not rounded.
    Label l;
    l.c.format = Format::TimeFloat;
    l.c.timeStringFormat = TSF::Format_0_00_0;
    // 75.59 s is one minute and 15.59 s; rounding would give 1:15.6.
    l.c.Init(75.59f, 75.59f);
    l.Run(1);
    EXPECT_EQ(l.text.text, "1:15.5");
}

TEST(TextCountupFormats, TimeRollsSecondsThenTensInTheMinuteFormat) {
    Label l;
    l.c.format = Format::TimeFloat;
    l.c.timeStringFormat = TSF::Format_0_00_0;
    // Same rule as for whole numbers: tens up to 60, where 5 s remain, then ones. The sixth step
    // crosses the minute and shows 1:00.0.
    l.c.Init(0.f, 65.f);
    EXPECT_EQ(l.Run(30), (std::vector<std::string>{"0:10.0", "0:20.0", "0:30.0", "0:40.0", "0:50.0", "1:00.0",
                                                  "1:01.0", "1:02.0", "1:03.0", "1:04.0", "1:05.0"}));
}

TEST(TextCountupFormats, OrdinalPlaces) {
    // The value is a 0-based place: 0 shows "1st".
    const std::pair<int32_t, const char*> cases[] = {
        {0, "1st"},   {1, "2nd"},   {2, "3rd"},   {3, "4th"},   {10, "11th"},  {11, "12th"},  {12, "13th"},
        {20, "21st"}, {21, "22nd"}, {48, "49th"}, {49, "50th"},
        // Beyond the fifty places a panel is expected to show, the English rule carries on.
        {50, "51st"}, {51, "52nd"}, {52, "53rd"}, {99, "100th"}, {100, "101st"}, {110, "111th"}, {111, "112th"},
        {112, "113th"}, {120, "121st"},
    };
    // The suffix belongs to v + 1. Places ending in 11, 12 or 13 take "th" despite their last
    // digit, in the second hundred too: 110 shows 111th, while 120 shows 121st.
    for (auto [v, shown] : cases) EXPECT_EQ(Settled(Format::Cardinal, v), shown) << v;
}

TEST(TextCountupFormats, CashPrefixIsAuthored) {
    Label l;
    l.c.format = Format::Cash;
    l.c.cashString = "€";
    l.c.Init(0, 12);
    // Three steps are enough here (10, 11, 12); the other frames change nothing.
    l.Run(20);
    EXPECT_EQ(l.text.text, "€12");
}

TEST(TextCountupFormats, BothLabelsReceiveTheText) {
    Label l;
    auto& rich = l.go.addChild("rich").addComponent<core::ui::Text>();
    rich.supportRichText = true;
    l.c.tmProText = &rich;
    l.c.Init(0, 2);
    l.Run(5);
    EXPECT_EQ(l.text.text, "2");
    EXPECT_EQ(rich.text, "2");
    l.c.ClearText();
    EXPECT_EQ(l.text.text, "");
    EXPECT_EQ(rich.text, "");
    // Either label pointer may be null; the text still reaches the one that is set.
    l.c.text = nullptr;
    l.c.SetTextInner("only rich");  // a count-up with one label of the two
    EXPECT_EQ(rich.text, "only rich");
}

TEST(TextCountupVariables, NamedStatisticsAndMarkers) {
    FakeStats stats;
    stats.ints["levelKeys"] = 2;
    stats.ints["levelCash"] = 250;
    stats.floats["levelTime"] = 65.f;

    Label keys;
    keys.c.format = Format::IntOutOfInt;
    keys.c.variable = "levelKeys";
    // This name exists only among the floats, so the integer lookup misses and the total becomes
    // the marker 88888, while the count itself still runs to 2.
    keys.c.outOfVariable = "levelTime";  // a time is not a whole number
    keys.c.InitUsingVariable();
    EXPECT_EQ(keys.Run(5), (std::vector<std::string>{"1/88888", "2/88888"}));

    Label cash;
    cash.c.format = Format::Cash;
    cash.c.variable = "levelCash";
    cash.c.Init(7, 9);  // a named start counts from zero whatever came before
    cash.c.InitUsingVariable();
    // From zero, 250 away, the first step lands on 100. Had the 7 survived as the start, it would
    // show $107.
    EXPECT_EQ(cash.Run(1), std::vector<std::string>{"$100"});

    Label time;
    time.c.format = Format::TimeFloat;
    time.c.timeStringFormat = TSF::Format_0_00_0;
    time.c.variable = "levelTime";
    time.c.InitUsingVariable();
    time.Run(30);
    EXPECT_EQ(time.text.text, "1:05.0");

    Label typo;
    typo.c.variable = "levelKey";
    typo.c.InitUsingVariable();
    // Long enough to reach the marker: even with no step larger than 1000, 88888 takes 88 + 8 + 8
    // + 8 = 112 frames.
    typo.Run(200);
    EXPECT_EQ(typo.text.text, "88888");

    Label typoTime;
    typoTime.c.format = Format::TimeFloat;
    typoTime.c.variable = "levelTme";
    typoTime.c.InitUsingVariable();
    typoTime.Run(200);
    // The float marker is counted up to and formatted like a real time; by the same reckoning it
    // takes 126 frames at most.
    EXPECT_EQ(typoTime.text.text, "99999.0");
}

TEST(TextCountupVariables, WithoutASourceEveryNameIsMissing) {
    // The source is static, so the test clears it itself instead of relying on what ran before.
    UI_TextCountup::SetStatSource({});
    Label l;
    l.c.variable = "levelKeys";
    EXPECT_EQ(l.c.GetVariableValueInt(), UI_TextCountup::kMissingInt);
    EXPECT_EQ(l.c.GetVariableValueFloat(), UI_TextCountup::kMissingFloat);
}

class CountupHolderTest : public ::testing::Test {
protected:
    // The holder's pauses pass with engine frames, so unlike the tests above this one needs a
    // running engine.
    void SetUp() override { engine = core::createEngine(core::EngineConfig{.headless = true}); }
    void TearDown() override { engine.reset(); }
    std::unique_ptr<core::Engine> engine;
};

TEST_F(CountupHolderTest, StartsItsCountupsOneAfterTheOtherAfterTheInitialPause) {
    FakeStats stats;
    stats.ints["levelTotalBingos"] = 3;
    stats.ints["levelKeys"] = 2;
    std::vector<core::ui::Text*> texts;
    AudioPlayer* tick = nullptr;
    // The builder runs when the scene is loaded and fills `texts` and `tick` by reference; both
    // stay null or empty until then.
    engine->scenes().registerScene("panel", [&](core::Scene& s) {
        auto& root = s.createRoot("panel");
        auto& holder = root.addComponent<UI_TextCountupHolder>();
        holder.itemAppearInitialDelay = 0.5f;
        holder.itemAppearDelay = 1.f;
        // A tick of 0.3 s that keeps its player busy while it sounds.
        auto& tickGo = root.addChild("tick");
        auto& source = tickGo.addComponent<core::audio::AudioSource>();
        tick = &tickGo.addComponent<AudioPlayer>();
        tick->audioSource = &source;
        // Silent samples, two for each moment of sound, hence the * 2. Only the length matters to
        // the test.
        tick->audioClips = {core::audio::AudioClip::fromSamples(
            "tick", std::vector<int16_t>(static_cast<size_t>(core::audio::kSampleRate * 3 / 10) * 2, 0))};
        // With ClipLength the player's timer runs for the clip's 0.3 s, so a timer above 0 means a
        // tick is sounding and 0 means it is idle.
        tick->timeDelayType = AudioPlayer::TimeDelayType::ClipLength;
        holder.countupAudio = tick;
        for (const char* var : {"levelTotalBingos", "levelKeys"}) {
            auto& label = root.addChild(var);
            auto& t = label.addComponent<core::ui::Text>();
            // Gives the holder something to clear; an empty label would pass the first checks
            // without it doing anything.
            t.text = "authored placeholder";
            auto& c = label.addComponent<UI_TextCountup>();
            c.text = &t;
            c.variable = var;
            // The order in this list is the order in which the labels start.
            holder.textCountups.push_back(&c);
            texts.push_back(&t);
        }
    });
    engine->scenes().loadScene("panel");
    engine->runFrames(2);
    EXPECT_EQ(texts[0]->text, "") << "cleared until its turn";
    EXPECT_EQ(texts[1]->text, "");
    // 22 frames so far, about 0.37 s at 60 frames a second, short of the 0.5 s pause.
    engine->runFrames(20);
    EXPECT_EQ(texts[0]->text, "") << "still in the initial pause";
    EXPECT_EQ(tick->timer, 0.f) << "no tick yet";
    // Frame 37, about 0.62 s: the first count began near frame 30 and needs three steps to show 3.
    // Its tick lasts about 18 frames, so it is still sounding.
    engine->runFrames(15);  // past 0.5 s: the first has started, with its tick
    EXPECT_EQ(texts[0]->text, "3");
    EXPECT_EQ(texts[1]->text, "");
    EXPECT_GT(tick->timer, 0.f);
    // Frame 67, about 1.12 s: the first tick ended near frame 48 and the second start is not due
    // until about 1.5 s.
    engine->runFrames(30);
    EXPECT_EQ(tick->timer, 0.f) << "the tick is over between starts";
    // Frame 102, about 1.7 s: the second count began near frame 90, so it has reached 2 and its
    // tick has not yet run out. Changing a delay or the clip length means choosing these frame
    // counts again.
    engine->runFrames(35);  // one pause later the second, with a tick of its own
    EXPECT_EQ(texts[1]->text, "2");
    EXPECT_GT(tick->timer, 0.f);
}

}  // namespace
