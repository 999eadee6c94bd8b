#pragma once
// The level map, the land selection and their overlays in a headless
// engine: every scene of the screen list and the development scenes
// registered, a fresh game state and data folder per test, the navigator
// reset, and helpers to open a screen, step frames and tap.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Engine.h"
#include "core/EngineSetup.h"
#include "core/Input.h"
#include "core/Scene.h"
#include "core/ui/EventSystem.h"
#include "progress/GameVars.h"
#include "screens/ScreenList.h"
#include "support/FreshGameState.h"
#include "ui/GlobalUIController.h"
#include "dev/DevScenes.h"
#include "ui/ScreenFramework.h"

namespace mapscreens {

class MapScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine_ = core::createEngine(core::EngineConfig{.headless = true});
        ScreenList::RegisterAll(engine_->scenes());
        DevScenes::RegisterAll(engine_->scenes());
    }
    static void TearDownTestSuite() { engine_.reset(); }

    void SetUp() override {
        fresh_ = std::make_unique<FreshGameState>("bingo_screens");
        GameVars::DoReset();
        GameVars::ConnectEngineClock();
        GameVars::SetTimeScale();
        GlobalUIController::Reset();
    }
    void TearDown() override {
        engine_->scenes().unloadAll();
        engine_->runFrames(2);
        GameVars::ResetTimeHooks();
        GlobalUIController::Reset();
        fresh_.reset();
    }

    // Opens `name` the way a developer start does and lets it come up.
    void Open(const std::string& name, int frames = 60) {
        GlobalUIController::screenName = name;
        engine_->scenes().loadScene(name);
        Frames(frames);
    }
    static void Frames(int n) { engine_->runFrames(n); }
    static core::Engine& engine() { return *engine_; }
    static std::string ActiveName() {
        core::Scene* s = engine_->scenes().activeScene();
        return s ? s->name() : "";
    }
    template <class T>
    static T* Find() { return engine_->scenes().findComponent<T>(); }
    static core::GameObject* FindObject(const std::string& name) { return engine_->scenes().findObject(name); }
    // Taps the object's centre; false when it is not on screen.
    static bool Tap(const core::GameObject& obj) {
        auto c = core::ui::EventSystem::current()->screenCenterOf(obj);
        if (!c) return false;
        core::input().injectTap(*c);
        Frames(1);
        return true;
    }
    static SaveState_GameVars& save() { return GameVars::bingo.saveState; }
    const FreshGameState& fresh() const { return *fresh_; }

private:
    static inline std::unique_ptr<core::Engine> engine_;
    std::unique_ptr<FreshGameState> fresh_;
};

}  // namespace mapscreens
