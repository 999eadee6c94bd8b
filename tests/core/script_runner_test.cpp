// Automation scripts: parse errors name the line; run errors name the command.
#include <gtest/gtest.h>

#include "core/EngineSetup.h"
#include "core/ScriptRunner.h"
#include "core/ui/UiBuild.h"

using namespace core;

namespace {
// Runs a script against the engine's loaded scenes for at most 100 frames;
// returns the runner's error (empty when it passed).
std::string runScript(Engine& eng, const char* script) {
    std::string err;
    auto cmds = ScriptRunner::parse(script, err);
    // The prefix keeps a parse failure apart from a run error and makes the result non-empty, so a
    // case that expects success fails on it.
    if (!cmds) return "parse: " + err;
    ScriptRunner runner(eng, std::move(*cmds));
    // step() comes before the frame: it issues the commands that are due and returns false once
    // the script has ended or failed. The cap keeps a stuck script from hanging the test, so
    // scripts used here must finish within 100 frames, about 1.67 s of engine time.
    for (int i = 0; i < 100 && runner.step(); ++i) eng.frame(1.f / 60.f, false);
    return runner.failed() ? runner.error() : std::string();
}
}  // namespace

// A script that must not parse, and a piece of the message it must give. Matching a piece lets a
// case leave out the line number where it is not the point.
struct ParseErrorCase {
    const char* script;
    const char* fragment;
};

class ScriptParseErrorTest : public ::testing::TestWithParam<ParseErrorCase> {};

TEST_P(ScriptParseErrorTest, NamesTheLine) {
    std::string err;
    // On failure parse() returns an empty optional and puts the reason in err.
    EXPECT_FALSE(ScriptRunner::parse(GetParam().script, err).has_value());
    EXPECT_NE(err.find(GetParam().fragment), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptParseErrorTest,
    ::testing::Values(ParseErrorCase{"jump 3", "line 1: unknown command"},
                      ParseErrorCase{"# c\nwait\n", "line 2: expected a non-negative number"},
                      ParseErrorCase{"wait -1", "expected a non-negative number"},
                      ParseErrorCase{"frames 2.5", "expected a whole number"},
                      ParseErrorCase{"tap", "missing argument"},
                      ParseErrorCase{"tap-if", "missing argument"},
                      ParseErrorCase{"key f12", "unknown key"},
                      ParseErrorCase{"expect-text onlyapath", "expected a path and a text"},
                      ParseErrorCase{"quit now", "quit takes no argument"},
                      ParseErrorCase{"frames 99999999999", "number too large"},
                      ParseErrorCase{"wait 40000000", "number too large"},
                      ParseErrorCase{"repeat 0\nend", "line 1: expected a whole number of times"},
                      ParseErrorCase{"repeat 2.5\nend", "expected a whole number of times"},
                      ParseErrorCase{"wait 1\nrepeat 2\nwait 1", "line 2: repeat without end"},
                      ParseErrorCase{"wait 1\nend", "line 2: end without repeat"},
                      ParseErrorCase{"repeat 2\nend now", "end takes no argument"},
                      ParseErrorCase{"repeat 10000\nrepeat 10000\nwait 1\nend\nend", "line 5: the repeated block is too long"},
                      ParseErrorCase{"expect-pixel 10 20 red", "expected X Y #RRGGBB [tolerance]"},
                      ParseErrorCase{"expect-pixel 10 20 #FF0000 300", "expected X Y #RRGGBB [tolerance]"}));

// Parsing leaves no repeat or end commands behind. The outer block holds one tap and three waits,
// so two rounds give 8 commands and quit makes 9. Each copy keeps the line it was written on,
// which is what lets a run error inside a loop point at the source.
TEST(ScriptParseTest, RepeatUnrollsNestedBlocksKeepingTheirLines) {
    std::string err;
    auto cmds = ScriptRunner::parse("repeat 2\n  tap a\n  repeat 3\n    wait 1\n  end\nend\nquit\n", err);
    // An assertion that stops the test, because the code below dereferences the optional.
    ASSERT_TRUE(cmds) << err;
    std::vector<std::pair<std::string, int>> got;
    for (const ScriptCommand& c : *cmds) got.push_back({c.verb, c.line});
    const std::vector<std::pair<std::string, int>> want = {{"tap", 2}, {"wait", 4}, {"wait", 4}, {"wait", 4},
                                                           {"tap", 2}, {"wait", 4}, {"wait", 4}, {"wait", 4},
                                                           {"quit", 7}};
    EXPECT_EQ(got, want);
}

TEST(ScriptParseTest, ReadsCommandsAndSkipsComments) {
    std::string err;
    auto cmds = ScriptRunner::parse("# hello\n\nwait 0.5\r\nexpect-text Canvas/title  Hello world \nquit\n", err);
    ASSERT_TRUE(cmds) << err;
    ASSERT_EQ(cmds->size(), 3u);
    EXPECT_EQ((*cmds)[0].line, 3);
    EXPECT_DOUBLE_EQ((*cmds)[0].number, 0.5);
    EXPECT_EQ((*cmds)[1].arg, "Canvas/title");
    EXPECT_EQ((*cmds)[1].arg2, "Hello world");
}

// A script that parses but must fail while running, with a piece of the error it must stop on.
struct RunErrorCase {
    const char* script;
    const char* fragment;
};

class ScriptRunErrorTest : public ::testing::TestWithParam<RunErrorCase> {};

TEST_P(ScriptRunErrorTest, StopsWithAClearLine) {
    auto eng = createEngine(EngineConfig{.headless = true});
    eng->scenes().registerScene("S", [](Scene& s) {
        // Inactive objects are still found by name, so the error can say "is inactive" instead of
        // "no object".
        s.createRoot("hidden").setActive(false);
        s.createRoot("plain");
        s.createRoot("twin");
        // The second "twin" makes the bare name ambiguous, while "holder/twin" still picks out one
        // object.
        s.createRoot("holder").addChild("twin");
    });
    eng->scenes().loadScene("S");
    // loadScene() only queues the load. Without this frame the script would start with none of
    // these objects in place.
    eng->runFrames(1);
    const std::string error = runScript(*eng, GetParam().script);
    EXPECT_NE(error.find(GetParam().fragment), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptRunErrorTest,
    ::testing::Values(RunErrorCase{"wait 0.1\ntap nothere", "line 2 (tap nothere): no object \"nothere\""},
                      RunErrorCase{"tap hidden", "is inactive"},
                      RunErrorCase{"repeat 2\nwait 0.1\ntap nothere\nend", "line 3 (tap nothere)"},
                      RunErrorCase{"expect-screen Title", "line 1 (expect-screen Title): the screen is \"S\""},
                      RunErrorCase{"frames 2\nexpect-text plain Hi", "line 2"},
                      RunErrorCase{"tap twin", "2 objects match \"twin\" (give a longer path)"},
                      RunErrorCase{"tap-if twin", "line 1 (tap-if twin): 2 objects match"},
                      RunErrorCase{"tap-if hidden\ntap-if nothere\nexpect-text holder/twin Hi", "line 3 (expect-text holder/twin Hi): object \"holder/twin\" shows no text"}));

TEST(ScriptRunTest, CompletesAndWaitsFrames) {
    auto eng = createEngine(EngineConfig{.headless = true});
    eng->scenes().registerScene("S", [](Scene&) {});
    eng->scenes().loadScene("S");
    std::string err;
    // The trailing "wait 9" must never run: it would add 540 frames to the count, so the exact
    // total also proves that quit ends the script.
    auto cmds = ScriptRunner::parse("wait 0.5\nexpect-screen S\nquit\nwait 9", err);
    ASSERT_TRUE(cmds);
    ScriptRunner runner(*eng, std::move(*cmds));
    int frames = 0;
    while (runner.step()) {
        eng->frame(1.f / 60.f, false);
        ++frames;
    }
    EXPECT_FALSE(runner.failed()) << runner.error();
    // 0.5 s at 1/60 s a frame is 30 frames. expect-screen and quit take no frame of their own,
    // since a frame is counted only after step() returns true.
    EXPECT_EQ(frames, 30);
}

// With the engine's UI hooks: a covered button and a label with another text.
struct UiRunCase {
    const char* script;
    const char* fragment;  // empty: the script must pass
};
// Runs each script against a real canvas, so taps go through hit testing and texts are read from
// labels.
class ScriptUiTest : public ::testing::TestWithParam<UiRunCase> {};

TEST_P(ScriptUiTest, TapsAndTextsAsAPlayerSeesThem) {
    auto eng = createEngine(EngineConfig{.headless = true});
    ScriptRunner::installUiHooks();
    int clicks = 0;
    eng->scenes().registerScene("S", [&clicks](Scene& s) {
        GameObject& canvas = ui::build::canvas(s, "Canvas");
        ui::build::button(canvas, "buttonFree", "", ui::Place::at({0.5f, 0.2f}, {300, 150})).onClick.addListener([&clicks] { ++clicks; });
        ui::build::button(canvas, "buttonUnder", "", ui::Place::at({0.5f, 0.6f}, {300, 150}));
        // Shares its centre with buttonUnder and is larger, 600 by 400 against 300 by 150, so it
        // covers the button completely. raycastTarget makes it take the tap, and its black fill is
        // what the pixel cases read.
        ui::build::rect(canvas, "blocker", ui::Place::at({0.5f, 0.6f}, {600, 400}), Color::black()).raycastTarget = true;
        ui::build::text(canvas, "label", "Hello", 40, ui::Place::at({0.5f, 0.9f}, {400, 80}));
        ui::build::text(canvas, "hiddenLabel", "Gone", 40, ui::Place::at({0.5f, 0.95f}, {400, 80})).gameObject().setActive(false);
        auto& hidden = ui::build::button(canvas, "hiddenButton", "", ui::Place::at({0.5f, 0.4f}, {300, 100}));
        // Adds 100 so that a tap reaching the hidden button cannot be mistaken for a click on the
        // free one: the total would no longer be 1.
        hidden.onClick.addListener([&clicks] { clicks += 100; });
        hidden.gameObject().setActive(false);
    });
    eng->scenes().loadScene("S");
    eng->runFrames(1);
    const std::string error = runScript(*eng, GetParam().script);
    if (std::string(GetParam().fragment).empty()) {
        EXPECT_EQ(error, "");
        // Every passing script has to click buttonFree exactly once, so a new passing case needs
        // one such tap even if it is about something else.
        EXPECT_EQ(clicks, 1);
    } else {
        EXPECT_NE(error.find(GetParam().fragment), std::string::npos) << error;
    }
}

// Pixel 540, 1152 is the blocker's centre on a 1080 by 1920 screen: 0.5 * 1080 and 0.6 * 1920. A
// star at the end of an expected text matches any ending, even an empty one, so "Hel*" and
// "Hello*" both fit "Hello" but "Help*" does not. expect-hidden still wants the object to exist: a
// misspelt name is an error, not a pass.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptUiTest,
    ::testing::Values(UiRunCase{"tap buttonFree\nexpect-text label Hello\nquit", ""},
                      // tap-if taps what is free and passes over what is missing, hidden or covered
                      UiRunCase{"tap-if missing\ntap-if buttonUnder\ntap-if hiddenButton\ntap-if Canvas/buttonFree\nquit", ""},
                      UiRunCase{"tap buttonFree\nexpect-pixel 540 1152 #000000 0\nquit", ""},
                      UiRunCase{"tap buttonUnder", "is covered by \"Canvas/blocker\""},
                      UiRunCase{"expect-pixel 540 1152 #FFFFFF", "line 1 (expect-pixel 540 1152 #FFFFFF): the pixel is #000000"},
                      UiRunCase{"expect-pixel 5000 10 #FFFFFF", "no pixel there"},
                      UiRunCase{"expect-text label Goodbye", "the text is \"Hello\""},
                      UiRunCase{"tap buttonFree\nexpect-text label Hel*\nexpect-text label Hello*\nquit", ""},
                      UiRunCase{"expect-text label Hello!*", "the text is \"Hello\""},
                      UiRunCase{"expect-text label Help*", "the text is \"Hello\""},
                      UiRunCase{"tap buttonFree\nexpect-hidden hiddenLabel\nexpect-shown label", ""},
                      UiRunCase{"expect-hidden label", "object \"label\" is shown"},
                      UiRunCase{"expect-shown hiddenLabel", "object \"hiddenLabel\" is inactive"},
                      UiRunCase{"expect-hidden noSuchThing", "no object \"noSuchThing\""},
                      UiRunCase{"expect-quit", "the game did not quit"}));
