#pragma once
// Each test gets its own empty persistent data folder and a freshly reset
// game state, and the tuning asset it started with is put back afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/Device.h"
#include "core/Files.h"
#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"
#include "progress/SaveData.h"

class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("bingo_progress_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        core::files::setPersistentDataPath(dir_.string());
        core::device::setSystemLanguageOverride("English");
        savedDb_ = GlobalDatabase::GetAsset();
        GameVars::bingo = GameVars_Bingo{};
        GameVars::ResetTimeHooks();
        GameVars::mixerVolumeHook = nullptr;
        GameVars::DoReset();
    }
    void TearDown() override {
        GlobalDatabase::SetAsset(savedDb_);
        GameVars::mixerVolumeHook = nullptr;
        std::filesystem::permissions(saveFolder(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec_);
        std::filesystem::remove_all(dir_, ec_);
    }

    static std::string saveFile() { return SaveData::GetSaveFullName("GameVars", 1); }
    static std::string saveFolder() { return SaveData::GetSaveFilePathName(); }
    static void writeSave(const std::string& text) {
        core::files::createDirectories(saveFolder());
        ASSERT_TRUE(core::files::writeTextAtomic(saveFile(), text));
    }
    static SaveState_GameVars& state() { return GameVars::bingo.saveState; }

    std::filesystem::path dir_;
    GlobalDatabase savedDb_;
    std::error_code ec_;
};
