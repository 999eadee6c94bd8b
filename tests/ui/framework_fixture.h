#pragma once
// A headless engine with the screen framework's scenes and a few tiny test
// screens ("S_T", "S_A", "S_B") and overlays ("O_A", "O_B"), each screen
// with a real UILoader and cover. The navigator's static state is reset
// around every test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "content/ImageLoader.h"
#include "core/EngineSetup.h"
#include "core/Files.h"
#include "core/Input.h"
#include "core/ui/Button.h"
#include "core/ui/EventSystem.h"
#include "core/ui/UiBuild.h"
#include "services/ZvAnalytics.h"
#include "ui/GlobalUIController.h"
#include "ui/MenuScene.h"
#include "ui/SceneNames.h"
#include "ui/ScreenFramework.h"
#include "ui/TransitionCover.h"
#include "ui/UILoader.h"
#include "ui/UI_Overlay_Base.h"

namespace fwtest {

// A screen that remembers what the navigator told it.
class ProbeScreen : public UI_Screen_Base {
public:
    int initScreenCalls = 0;
    std::vector<std::string> popped;
    void InitScreen() override {
        InitScreenBase();
        ++initScreenCalls;
    }
    void OverlayPopped(const std::string& name) override { popped.push_back(name); }
};

// An overlay following the overlay convention, counting its set-ups.
class ProbeOverlay : public UI_Overlay_Base {
public:
    int setupRuns = 0;
    int initOverlayCalls = 0;
    std::vector<std::string> popped;
    void InitScreen() override { ++setupRuns; }
    void InitOverlay() override {
        ++initOverlayCalls;
        if (overlayHasBeenInitialised) return;
        ++setupRuns;
        overlayHasBeenInitialised = true;
    }
    void OverlayPopped(const std::string& name) override { popped.push_back(name); }
};

inline float& testFadeDuration() {
    static float d = 0.25f;
    return d;
}

// The game's menu-scene frame with nothing in it.
inline void buildProbeScreen(core::Scene& scene) {
    MenuScene::Screen<ProbeScreen>(scene, {scene.name().c_str()}, [](ProbeScreen&, const MenuScene::Frame&) {});
    scene.findComponent<UILoader>()->fadeDuration = testFadeDuration();
}

// A bare overlay root: the navigator's own timing, with no fade of its own.
inline void buildProbeOverlay(core::Scene& scene) {
    auto& root = scene.createRoot(scene.name());
    root.addComponent<ProbeOverlay>();
}

class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalUIController::Reset();
        testFadeDuration() = 0.25f;
        dataDir_ = std::filesystem::temp_directory_path() / ("bingo_ui_" + std::to_string(getpid()));
        core::files::setPersistentDataPath(dataDir_.string());
        engine = core::createEngine(core::EngineConfig{.headless = true});
        auto& scenes = engine->scenes();
        scenes.registerScene(SceneNames::kBackgroundScene, ScreenFramework::BuildBackgroundScene);
        scenes.registerScene(SceneNames::kRequiredObjects, ScreenFramework::BuildRequiredObjects);
        for (const char* s : {"S_T", "S_A", "S_B"}) scenes.registerScene(s, buildProbeScreen);
        for (const char* s : {"O_A", "O_B"}) scenes.registerScene(s, buildProbeOverlay);
    }
    void TearDown() override {
        engine.reset();
        GlobalUIController::Reset();
        ZvAnalytics::sink = nullptr;
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    // Starts on `first` the way a developer start does.
    void startOn(const std::string& first) {
        GlobalUIController::screenName = first;
        engine->scenes().loadScene(first);
        settle();
    }
    // Long enough for any cover, load and uncover to finish.
    void settle(int frames = 40) { engine->runFrames(frames); }
    void frames(int n = 1) { engine->runFrames(n); }

    core::Scene* active() const { return engine->scenes().activeScene(); }
    std::string activeName() const { return active() ? active()->name() : ""; }
    template <class T>
    T* find(const std::string& sceneName) const {
        core::Scene* s = engine->scenes().getScene(sceneName);
        return s ? s->findComponent<T>() : nullptr;
    }
    ProbeScreen* screen(const std::string& name) const { return find<ProbeScreen>(name); }
    ProbeOverlay* overlay(const std::string& name) const { return find<ProbeOverlay>(name); }
    UILoader* loader() const { return active() ? active()->findComponent<UILoader>() : nullptr; }

    void tap(const core::GameObject& obj) {
        auto c = core::ui::EventSystem::current()->screenCenterOf(obj);
        ASSERT_TRUE(c.has_value()) << obj.name();
        core::input().injectTap(*c);
        frames();
    }

    std::unique_ptr<core::Engine> engine;
    std::filesystem::path dataDir_;
};

}  // namespace fwtest
