// Automation scripts: parse errors name the line; run errors name the command.
#include <gtest/gtest.h>

#include "core/EngineSetup.h"
#include "core/ScriptRunner.h"

using namespace core;

struct ParseErrorCase {
    const char* script;
    const char* fragment;
};

class ScriptParseErrorTest : public ::testing::TestWithParam<ParseErrorCase> {};

TEST_P(ScriptParseErrorTest, NamesTheLine) {
    std::string err;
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
                      ParseErrorCase{"key f12", "unknown key"},
                      ParseErrorCase{"expect-text onlyapath", "expected a path and a text"},
                      ParseErrorCase{"quit now", "quit takes no argument"}));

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

struct RunErrorCase {
    const char* script;
    const char* fragment;
};

class ScriptRunErrorTest : public ::testing::TestWithParam<RunErrorCase> {};

TEST_P(ScriptRunErrorTest, StopsWithAClearLine) {
    auto eng = createEngine(EngineConfig{.headless = true});
    eng->scenes().registerScene("S", [](Scene& s) {
        s.createRoot("hidden").setActive(false);
        s.createRoot("plain");
        s.createRoot("twin");
        s.createRoot("holder").addChild("twin");
    });
    eng->scenes().loadScene("S");
    eng->runFrames(1);
    std::string err;
    auto cmds = ScriptRunner::parse(GetParam().script, err);
    ASSERT_TRUE(cmds) << err;
    ScriptRunner runner(*eng, std::move(*cmds));
    for (int i = 0; i < 100 && runner.step(); ++i) eng->frame(1.f / 60.f, false);
    ASSERT_TRUE(runner.failed());
    EXPECT_NE(runner.error().find(GetParam().fragment), std::string::npos) << runner.error();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptRunErrorTest,
    ::testing::Values(RunErrorCase{"wait 0.1\ntap nothere", "line 2 (tap nothere): no object \"nothere\""},
                      RunErrorCase{"tap hidden", "is inactive"},
                      RunErrorCase{"expect-screen Title", "line 1 (expect-screen Title): the screen is \"S\""},
                      RunErrorCase{"frames 2\nexpect-text plain Hi", "line 2"},
                      RunErrorCase{"tap twin", "2 objects are named \"twin\" (give a path)"}));

TEST(ScriptRunTest, CompletesAndWaitsFrames) {
    auto eng = createEngine(EngineConfig{.headless = true});
    eng->scenes().registerScene("S", [](Scene&) {});
    eng->scenes().loadScene("S");
    std::string err;
    auto cmds = ScriptRunner::parse("wait 0.5\nexpect-screen S\nquit\nwait 9", err);
    ASSERT_TRUE(cmds);
    ScriptRunner runner(*eng, std::move(*cmds));
    int frames = 0;
    while (runner.step()) {
        eng->frame(1.f / 60.f, false);
        ++frames;
    }
    EXPECT_FALSE(runner.failed()) << runner.error();
    EXPECT_EQ(frames, 30);
}
