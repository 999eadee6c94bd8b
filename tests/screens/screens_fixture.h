#pragma once
// The game's menu screens in a headless engine: every scene of the screen
// list and the development scenes registered, plus a probe screen "S_Next"
// to leave to; a fresh game
// state and save folder per test, a fixed UTC clock, the global random seed
// fixed, and helpers to open a screen, step frames and tap objects.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/Device.h"
#include "core/Engine.h"
#include "core/EngineSetup.h"
#include "core/Files.h"
#include "core/Input.h"
#include "core/ui/EventSystem.h"
#include "dev/DevScenes.h"
#include "progress/GameVars.h"
#include "progress/SaveData.h"
#include "screens/ScreenList.h"
#include "services/ZvAnalytics.h"
#include "support/FreshGameState.h"
#include "ui/GlobalUIController.h"
#include "ui/framework_fixture.h"
#include "util/ZvRandom.h"

namespace screentest {

inline constexpr const char* kNext = "S_Next";

class ScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine_ = core::createEngine(core::EngineConfig{.headless = true});
        ScreenList::RegisterAll(engine_->scenes());
        DevScenes::RegisterAll(engine_->scenes());
        engine_->scenes().registerScene(kNext, fwtest::buildProbeScreen);
    }
    static void TearDownTestSuite() { engine_.reset(); }

    void SetUp() override {
        fresh_ = std::make_unique<FreshGameState>("bingo_screens");
        GameVars::DoReset();
        GameVars::ConnectEngineClock();
        GameVars::SetTimeScale();
        GlobalUIController::Reset();
        SetClock("2026-03-10T12:00:00Z");
        ZvRandom::SetSeed(7);
    }
    void TearDown() override {
        engine_->scenes().unloadAll();
        engine_->runFrames(1);
        GameVars::ResetTimeHooks();
        GameVars::hasComeFromUI = false;
        core::device::setUtcNowOverride(std::nullopt);
        ZvAnalytics::sink = nullptr;
        fresh_.reset();
    }

    static void SetClock(const char* utc) { core::device::setUtcNowOverride(core::device::parseUtc(utc)); }
    // Opens `name` the way a developer start does and lets it come up.
    static void Open(const std::string& name) {
        GlobalUIController::screenName = name;
        engine_->scenes().loadScene(name);
        Frames(40);
    }
    static void Frames(int n) { engine_->runFrames(n); }
    static void Seconds(double s) { engine_->runFrames(static_cast<int>(s * 60.0 + 0.5)); }
    template <class Pred>
    static int FramesUntil(Pred done, int maxFrames = 60 * 60) {
        int n = 0;
        while (!done() && n < maxFrames) {
            engine_->runFrames(1);
            ++n;
        }
        return n;
    }
    static std::string ActiveName() {
        core::Scene* s = engine_->scenes().activeScene();
        return s ? s->name() : "";
    }
    template <class T>
    static T* Find() {
        core::Scene* s = engine_->scenes().activeScene();
        return s ? s->findComponent<T>() : nullptr;
    }
    static core::GameObject* Object(const std::string& name) {
        core::Scene* s = engine_->scenes().activeScene();
        if (!s) return nullptr;
        for (auto& r : s->roots())
            if (auto* o = r->name() == name ? r.get() : r->findDescendant(name)) return o;
        return nullptr;
    }
    // Taps the object's centre; false when nothing tappable is there.
    static bool Tap(const std::string& name) {
        core::GameObject* o = Object(name);
        if (!o) return false;
        auto c = core::ui::EventSystem::current()->screenCenterOf(*o);
        if (!c) return false;
        core::GameObject* hit = core::ui::EventSystem::current()->raycast(*c);
        if (!hit || !(hit == o || hit->isDescendantOf(o))) return false;
        core::input().injectTap(*c);
        Frames(1);
        return true;
    }
    static SaveState_GameVars& save() { return GameVars::bingo.saveState; }
    // The save file as the next start would read it.
    static SaveState_GameVars SavedRecord() {
        GameVars_Bingo fromFile;
        fromFile.LoadLocal();
        return fromFile.saveState;
    }

    const FreshGameState& fresh() const { return *fresh_; }

    static inline std::unique_ptr<core::Engine> engine_;

private:
    std::unique_ptr<FreshGameState> fresh_;
};

}  // namespace screentest
