/*
 * Gives the progress tests one shared starting point and the helpers they use to plant and find
 * the save file. Setup installs the fresh state first and then resets the hooks and game
 * variables. Teardown works backwards, dropping that state last. state() refers to the global
 * GameVars::bingo, so a test that replaces the object sees the new one through it.
 */
#pragma once
// Each test gets its own empty persistent data folder and a freshly reset
// game state, and the tuning asset it started with is put back afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/Files.h"
#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"
#include "progress/SaveData.h"
#include "support/FreshGameState.h"

class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        fresh_ = std::make_unique<FreshGameState>("bingo_progress");
        dir_ = fresh_->dir();
        GameVars::ResetTimeHooks();
        GameVars::mixerVolumeHook = nullptr;
        GameVars::DoReset();
    }
    void TearDown() override {
        GameVars::mixerVolumeHook = nullptr;
        // A test may leave the folder without write permission, so the owner's rights are added
        // back before the state is dropped. Passing ec_ turns a missing folder into an ignored
        // error instead of an exception.
        std::filesystem::permissions(saveFolder(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec_);
        fresh_.reset();
    }

    static std::string saveFile() { return SaveData::GetSaveFullName("GameVars", 1); }
    static std::string saveFolder() { return SaveData::GetSaveFilePathName(); }
    static void writeSave(const std::string& text) {
        core::files::createDirectories(saveFolder());
        ASSERT_TRUE(core::files::writeTextAtomic(saveFile(), text));
    }
    static SaveState_GameVars& state() { return GameVars::bingo.saveState; }

    std::unique_ptr<FreshGameState> fresh_;
    std::filesystem::path dir_;
    std::error_code ec_;
};
