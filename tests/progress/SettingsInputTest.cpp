// Settings read from disk: a save or settings file holding values the game
// cannot show loads as the nearest value it can, with a log line.
#include <fstream>

#include "ProgressFixture.h"
#include "core/Log.h"
#include "progress/AssistSettings.h"
#include "progress/PreferencesScript.h"

namespace {

// The four numbers are what saveState must hold after the load, not what the file says. A field
// left out of json is expected at 1, so {"musicVolume":7} expects 1, 1, 1, 1 and shows that a bad
// value leaves its neighbours alone.
struct ClampCase {
    const char* json;
    float music, sfx, vo;
    int32_t callSpeed;
    const char* logged;  // nullptr: nothing logged
};

class SaveSettingsClamp : public ProgressTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(SaveSettingsClamp, LoadsTheNearestValidValue) {
    const ClampCase& c = GetParam();
    core::files::createDirectories(SaveData::GetSaveFilePathName());
    ASSERT_TRUE(core::files::writeTextAtomic(SaveData::GetSaveFullName("GameVars", 1), c.json));
    core::LogCapture log;
    GameVars::LoadLocal();
    const auto& s = GameVars::bingo.saveState;
    EXPECT_FLOAT_EQ(s.musicVolume, c.music);
    EXPECT_FLOAT_EQ(s.sfxVolume, c.sfx);
    EXPECT_FLOAT_EQ(s.voVolume, c.vo);
    EXPECT_EQ(s.currentCallSpeedIndex, c.callSpeed);
    if (c.logged) EXPECT_TRUE(log.contains(c.logged)) << c.json;
    else EXPECT_FALSE(log.contains("out of range")) << c.json;
}

// The first row puts valid values at the edges, volume 0 and call speed -1, and must load them
// unchanged without a range message. The last two rows give the call speed's limits: 9 comes down
// to 3 and -4 comes up to -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveSettingsClamp,
    ::testing::Values(ClampCase{R"({"musicVolume":0.4,"sfxVolume":0.6,"voVolume":0,"currentCallSpeedIndex":-1})", 0.4f, 0.6f, 0, -1, nullptr},
                      ClampCase{R"({"musicVolume":7})", 1, 1, 1, 1, "musicVolume 7"},
                      ClampCase{R"({"sfxVolume":-0.5})", 1, 0, 1, 1, "sfxVolume -0.5"},
                      ClampCase{R"({"voVolume":1.0001})", 1, 1, 1, 1, "voVolume"},
                      ClampCase{R"({"currentCallSpeedIndex":9})", 1, 1, 1, 3, "currentCallSpeedIndex 9"},
                      ClampCase{R"({"currentCallSpeedIndex":-4})", 1, 1, 1, -1, "currentCallSpeedIndex -4"}));

struct AssistCase {
    const char* file;  // nullptr: no settings file
    bool autoDaub;
    bool logged;
};

class AssistSettingsFile : public ProgressTest, public ::testing::WithParamInterface<AssistCase> {};

TEST_P(AssistSettingsFile, ReadsOnlyZeroOrOne) {
    if (GetParam().file) {
        core::files::createDirectories(SaveData::GetSaveFilePathName());
        ASSERT_TRUE(core::files::writeTextAtomic(PreferencesScript::SettingsFileName(), GetParam().file));
    }
    // Starting from the opposite of the expected value proves that Load sets the switch itself:
    // with no file it begins on and must end off.
    AssistSettings::autoDaub = !GetParam().autoDaub;
    core::LogCapture log;
    AssistSettings::Load();
    EXPECT_EQ(AssistSettings::autoDaub, GetParam().autoDaub);
    EXPECT_EQ(log.contains("auto-daub is off"), GetParam().logged);
    // The switch is static, so a value left on would reach the next test in the same process.
    AssistSettings::autoDaub = false;
}

// A missing line and an unreadable one both mean off, but only the unreadable one logs: Other=1 is
// silent while AutoDaub= with nothing after it is not. The row with \r\n endings must still read
// as a plain 1.
INSTANTIATE_TEST_SUITE_P(Cases, AssistSettingsFile,
                         ::testing::Values(AssistCase{nullptr, false, false}, AssistCase{"AutoDaub=1\n", true, false},
                                           AssistCase{"PreferencesScript=1#0.5#Tilt\r\nAutoDaub=1\r\n", true, false},
                                           AssistCase{"AutoDaub=0\n", false, false}, AssistCase{"AutoDaub=yes\n", false, true},
                                           AssistCase{"AutoDaub=\n", false, true}, AssistCase{"Other=1\n", false, false}));

// The sound and controls screen's line is read back at start-up; values
// out of range load as the nearest valid one, and a broken line keeps what
// it cannot read.
struct PreferencesCase {
    const char* file;  // nullptr: no settings file
    float volume;
    float sensitivity;
    PreferencesScript::ControlMethod method;
    const char* logged;  // nullptr: no error line
};

class PreferencesFile : public ProgressTest, public ::testing::WithParamInterface<PreferencesCase> {};

TEST_P(PreferencesFile, LoadsTheNearestValidValues) {
    using M = PreferencesScript::ControlMethod;
    if (GetParam().file) {
        core::files::createDirectories(SaveData::GetSaveFilePathName());
        ASSERT_TRUE(core::files::writeTextAtomic(PreferencesScript::SettingsFileName(), GetParam().file));
    }
    // These starting values are also the expected ones wherever nothing can be read, as in the row
    // with no file.
    PreferencesScript::sfxVolume = 1.f;
    PreferencesScript::sensitivity = 0.5f;
    PreferencesScript::controlMethod = M::Tilt;
    core::LogCapture log;
    PreferencesScript::Load();
    EXPECT_FLOAT_EQ(PreferencesScript::sfxVolume, GetParam().volume);
    EXPECT_FLOAT_EQ(PreferencesScript::sensitivity, GetParam().sensitivity);
    EXPECT_EQ(PreferencesScript::controlMethod, GetParam().method);
    if (GetParam().logged) EXPECT_TRUE(log.contains(GetParam().logged)) << GetParam().logged;
    else EXPECT_FALSE(log.contains("settings file:"));
    // These statics are shared by the tests in the process;
    // AssistSaveKeepsTheControlPreferencesLine below expects exactly these values in the line it
    // saves.
    PreferencesScript::sfxVolume = 1.f;
    PreferencesScript::sensitivity = 0.5f;
    PreferencesScript::controlMethod = M::Tilt;
}

using PM = PreferencesScript::ControlMethod;
// Damage is handled part by part when the line has three parts: loud#0.3#Joypad keeps volume 1 but
// takes 0.3 and Joypad. With two parts nothing is taken, so 0.4#0.6 leaves 1, 0.5 and Tilt.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreferencesFile,
    ::testing::Values(PreferencesCase{nullptr, 1.f, 0.5f, PM::Tilt, nullptr},
                      PreferencesCase{"PreferencesScript=0.25#0.75#Joypad\n", 0.25f, 0.75f, PM::Joypad, nullptr},
                      PreferencesCase{"AutoDaub=1\r\nPreferencesScript=0#1#Tilt\r\n", 0.f, 1.f, PM::Tilt, nullptr},
                      PreferencesCase{"PreferencesScript=1.5#-2#Tilt\n", 1.f, 0.f, PM::Tilt, "sound volume 1.5 is outside"},
                      PreferencesCase{"PreferencesScript=loud#0.3#Joypad\n", 1.f, 0.3f, PM::Joypad, "is no number"},
                      PreferencesCase{"PreferencesScript=0.4#0.6#Wiimote\n", 0.4f, 0.6f, PM::Tilt, "Wiimote\" is unknown"},
                      PreferencesCase{"PreferencesScript=0.4#0.6\n", 1.f, 0.5f, PM::Tilt, "is not volume#sensitivity#method"}));

TEST_F(ProgressTest, AssistSaveKeepsTheControlPreferencesLine) {
    ASSERT_TRUE(PreferencesScript::Save());
    AssistSettings::autoDaub = true;
    ASSERT_TRUE(AssistSettings::Save());
    // Each writer has now run over a file that already holds the other's line, so a save that
    // rewrote the whole file would lose a line here.
    ASSERT_TRUE(PreferencesScript::Save());
    const auto text = core::files::readText(PreferencesScript::SettingsFileName());
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("AutoDaub=1\n"), std::string::npos);
    EXPECT_NE(text->find("PreferencesScript=1#0.5#Tilt\n"), std::string::npos);
    const auto save = core::files::readText(SaveData::GetSaveFullName("GameVars", 1));
    // The save record may not exist at this point, which passes as well; the check fails only when
    // a record is there and names the setting.
    EXPECT_FALSE(save && save->find("AutoDaub") != std::string::npos) << "never in the save record";
    AssistSettings::autoDaub = false;
}

}  // namespace
