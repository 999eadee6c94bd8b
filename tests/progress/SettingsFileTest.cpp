// The settings file beside the save: each setting is its own line, writing
// one keeps the others, and the window placement survives a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ProgressFixture.h"
#include "core/WindowPlacement.h"
#include "progress/PreferencesScript.h"
#include "progress/SettingsFile.h"

namespace {

class SettingsFileTest : public ProgressTest {};

TEST_F(SettingsFileTest, WritingOneSettingKeepsTheOthers) {
    EXPECT_FALSE(SettingsFile::Read("Window"));
    ASSERT_TRUE(PreferencesScript::Save());
    ASSERT_TRUE(SettingsFile::Write("Window", "10,20,540,960,0"));
    ASSERT_TRUE(SettingsFile::Write("Window", "30,40,600,1000,1"));
    EXPECT_EQ(SettingsFile::Read("Window"), "30,40,600,1000,1");
    EXPECT_EQ(SettingsFile::Read(PreferencesScript::key), "1#0.5#Tilt");
    EXPECT_FALSE(SettingsFile::Read("Win")) << "a key is matched whole, not by its start";
}

TEST_F(SettingsFileTest, WindowPlacementSurvivesARestart) {
    const core::WindowPlacement placed{640, 90, 720, 1280, true};
    ASSERT_TRUE(SettingsFile::Write("Window", core::toText(placed)));
    // The next run starts from nothing but the file.
    auto text = SettingsFile::Read("Window");
    ASSERT_TRUE(text);
    EXPECT_EQ(core::parseWindowPlacement(*text), placed);
}

TEST_F(SettingsFileTest, AFolderThatCannotHoldTheFileReportsFailure) {
    std::filesystem::remove_all(saveFolder());
    { std::ofstream(saveFolder()) << "a file where the folder should be"; }
    EXPECT_FALSE(SettingsFile::Write("Window", "1,2,300,500,0"));
    EXPECT_FALSE(SettingsFile::Read("Window"));
    std::filesystem::remove(saveFolder());
}

}  // namespace
