/*
 * Brings up a headless engine for each test, loads one scene that builds both overlays and hands
 * their components to the test body. Loading opens neither overlay for the test: the body first
 * sets the saved record and tuning asset, then opens one itself. The helpers move time only by
 * running engine frames.
 */
#pragma once
// A headless engine with one scene holding the chest overlay and the
// picture reveal the way the results screen holds them, a fresh game state
// and a tuning asset the test may change before opening an overlay.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio_anim/AudioPlayer.h"
#include "audio_anim/AudioPlayerGroup.h"
#include "content/ImageLoader.h"
#include "core/EngineSetup.h"
#include "core/Input.h"
#include "core/Log.h"
#include "core/ui/Button.h"
#include "core/ui/EventSystem.h"
#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"
#include "progress/SaveData.h"
#include "screens/UI_PicReveal.h"
#include "screens/UI_TreasuresOverlay.h"
#include "support/FreshGameState.h"

namespace overlaytest {

inline constexpr const char* kScene = "T_Overlays";

class OverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = core::createEngine(core::EngineConfig{.headless = true});
        engine->scenes().registerScene(kScene, [](core::Scene& scene) {
            UI_TreasuresOverlay::Build(scene);
            UI_PicReveal::Build(scene);
        });
        engine->scenes().loadScene(kScene);
        frames(2);
        chests = engine->scenes().findComponent<UI_TreasuresOverlay>();
        reveal = engine->scenes().findComponent<UI_PicReveal>();
        ASSERT_NE(chests, nullptr);
        ASSERT_NE(reveal, nullptr);
    }
    void TearDown() override { engine.reset(); }

    void frames(int n = 1) { engine->runFrames(n); }
    // Counts 60 frames to a second and rounds to the nearest frame: 1.8 becomes 108.5, cut to 108.
    // Without the half, a product just under a whole number would lose a frame.
    void seconds(float s) { frames(static_cast<int>(s * 60.f + 0.5f)); }
    SaveState_GameVars& saved() { return GameVars::bingo.saveState; }
    static std::vector<TreasureRewardItem>& prizes() { return GlobalDatabase::GetAsset().bingoGlobalDatabase.treasureRewards; }
    bool closeShowing(core::ui::Button* b) const { return b && b->gameObject().activeInHierarchy(); }
    bool played(AudioPlayerGroup* group, const std::string& sound) const {
        AudioPlayer* p = group ? group->GetAudioPlayer(sound) : nullptr;
        return p && static_cast<bool>(p->playedClip);
    }
    // Goes through the input system at the object's screen centre, and the frame run here delivers
    // it. Calling a handler directly would skip that path.
    void tap(const core::GameObject& obj) {
        auto c = core::ui::EventSystem::current()->screenCenterOf(obj);
        ASSERT_TRUE(c.has_value()) << obj.name();
        core::input().injectTap(*c);
        frames();
    }

    // Declared before the engine, so the game state is set up first and outlives it.
    FreshGameState state{"bingo_overlays"};
    std::unique_ptr<core::Engine> engine;
    UI_TreasuresOverlay* chests = nullptr;
    UI_PicReveal* reveal = nullptr;
};

}  // namespace overlaytest
