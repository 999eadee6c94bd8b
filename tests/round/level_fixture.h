#pragma once
// Whole rounds in the real round scene: one headless engine per test suite
// with the round's scenes registered, a fresh game state, save folder and
// global random seed per test, and helpers that step the engine by frames
// or seconds and read the round's state.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/Device.h"
#include "core/Engine.h"
#include "core/EngineSetup.h"
#include "core/Files.h"
#include "core/Input.h"
#include "core/Time.h"
#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"
#include "round/BingoBallsHolder.h"
#include "round/GameControllerScript.h"
#include "round/HUDControllerScript.h"
#include "round/LevelCompleteStats.h"
#include "round/LevelController_Bingo.h"
#include "round/LevelScenes.h"
#include "round/RoundArt.h"
#include "ui/GlobalUIController.h"
#include "util/ZvRandom.h"
#include "screens/ScreenList.h"
#include "support/FreshGameState.h"

namespace leveltest {

class LevelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine_ = core::createEngine(core::EngineConfig{.headless = true});
        ScreenList::RegisterAll(engine_->scenes());
    }
    static void TearDownTestSuite() { engine_.reset(); }

    void SetUp() override {
        fresh_ = std::make_unique<FreshGameState>("bingo_level");
        GameVars::DoReset();
        GameVars::ConnectEngineClock();
        GameVars::SetTimeScale();
        GameVars::hasComeFromUI = true;
        // A player past their first round: the first round's help book has
        // its own tests.
        GameVars::bingo.saveState.hasShownIngameHelp = true;
        GameControllerScript::isPaused = false;
        GlobalUIController::Reset();
        LevelController_Bingo::commandLine = {0, std::nullopt, std::nullopt};
        ZvRandom::SetSeed(1);
    }
    void TearDown() override {
        engine_->scenes().unloadAll();
        engine_->runFrames(1);
        GameVars::ResetTimeHooks();
        GameVars::hasComeFromUI = false;
        GameControllerScript::isPaused = false;
        RoundArt::skipPictures = false;
        fresh_.reset();
    }

    // Loads the round scene; after this the round has set itself up (its
    // start ran) and no fixed step has run yet.
    LevelController_Bingo& StartRound(int questPath = 0, int land = 0) {
        GameVars::bingo.saveState.questPathIndex = questPath;
        GameVars::bingo.saveState.questSetIndex = land;
        engine_->scenes().loadScene(LevelScenes::kRoundScene);
        engine_->frame(0.f, false);  // builds the scene at its end
        engine_->frame(0.f, false);  // start(): the round sets itself up
        LevelController_Bingo* round = LevelController_Bingo::Inst();
        EXPECT_NE(round, nullptr);
        return *round;
    }
    static void Frames(int n) { engine_->runFrames(n); }
    static void Seconds(double s) { engine_->runFrames(static_cast<int>(s * 60.0 + 0.5)); }
    // Frames until `done` holds (at most `maxFrames`); the frames it took.
    template <class Pred>
    static int FramesUntil(Pred done, int maxFrames = 100000) {
        int n = 0;
        while (!done() && n < maxFrames) {
            engine_->runFrames(1);
            ++n;
        }
        return n;
    }
    // Plays until one ball of the allowance is left to call.
    static void PlayToLastBall(LevelController_Bingo& round) {
        FramesUntil([&] { return round.state == BingoRoundBase::State::InPlay; });
        FramesUntil([&] { return round.numBallsRemaining == 1; });
    }
    static void Key(SDL_Keycode k) { core::input().injectKey(k); }
    static core::Engine& engine() { return *engine_; }
    static SaveState_GameVars& save() { return GameVars::bingo.saveState; }


private:
    static inline std::unique_ptr<core::Engine> engine_;
    std::unique_ptr<FreshGameState> fresh_;
};

}  // namespace leveltest
