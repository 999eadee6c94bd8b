#pragma once
// FreshGameState: what every test that touches the player's progress needs —
// its own empty persistent data folder (named after the test), English as the
// device language, a freshly reset game state — and, when it goes, the tuning
// asset the test started with put back and the folder removed.
//
// Lives as a member of a fixture: construct in SetUp (or as a member), the
// destructor cleans up after TearDown.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/Device.h"
#include "core/Files.h"
#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"
#include "support/TempDir.h"

class FreshGameState {
public:
    explicit FreshGameState(const std::string& prefix) : dir_(TestTempPath(prefix)) {
        std::filesystem::remove_all(dir_);
        core::files::setPersistentDataPath(dir_.string());
        core::device::setSystemLanguageOverride("English");
        savedDb_ = GlobalDatabase::GetAsset();
        GameVars::bingo = GameVars_Bingo{};
    }
    ~FreshGameState() {
        GlobalDatabase::SetAsset(savedDb_);
        std::error_code ec;
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(dir_, ec);
    }
    FreshGameState(const FreshGameState&) = delete;
    FreshGameState& operator=(const FreshGameState&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
    GlobalDatabase savedDb_;
};
