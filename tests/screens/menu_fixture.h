#pragma once
// A headless engine with the game's scene list, a fresh game state in a
// folder of the test's own, and the navigator reset: the title and its
// menus open as a player would reach them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Device.h"
#include "core/EngineSetup.h"
#include "core/Files.h"
#include "core/Input.h"
#include "core/Log.h"
#include "core/ui/Button.h"
#include "core/ui/EventSystem.h"
#include "core/ui/Text.h"
#include "dev/DevScenes.h"
#include "progress/GameVars.h"
#include "progress/SaveData.h"
#include "screens/ScreenList.h"
#include "support/FreshGameState.h"
#include "ui/GlobalUIController.h"
#include "ui/SceneNames.h"
#include "ui/ScreenFramework.h"

namespace menutest {

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalUIController::Reset();
        engine = core::createEngine(core::EngineConfig{.headless = true});
        GameVars::ConnectEngineClock();
        ScreenList::RegisterAll(engine->scenes());
        DevScenes::RegisterAll(engine->scenes());
        ScreenFramework::Install(*engine, "");
    }
    void TearDown() override {
        engine.reset();
        core::device::clearQuitRequest();
        GlobalUIController::Reset();
        GameVars::ResetTimeHooks();
    }

    void frames(int n = 1) { engine->runFrames(n); }
    void seconds(float s) { frames(static_cast<int>(s * 60.f + 0.5f)); }
    SaveState_GameVars& saved() { return GameVars::bingo.saveState; }

    // Loads a screen (as the first screen of a run) and lets it come up.
    void openScreen(const char* name) {
        GlobalUIController::screenName = name;
        engine->scenes().loadScene(name);
        seconds(0.6f);
    }
    // Opens an overlay over the current screen as its buttons do.
    void openOverlay(const char* name) {
        GlobalUIController::StartOverlayDontCallThisDirectly(name, nullptr);
        seconds(1.f);
    }
    template <class T>
    T* find() const {
        return engine->scenes().findComponent<T>(false);
    }
    core::GameObject* object(const std::string& path) const { return engine->scenes().findObject(path); }
    std::string textOf(const std::string& path) const {
        core::GameObject* o = object(path);
        auto* t = o ? o->getComponentInChildren<core::ui::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    void press(core::ui::Button* b) {
        ASSERT_NE(b, nullptr);
        b->press();
        frames();
    }
    // The saved file, read back as a record.
    SaveState_GameVars savedFile() const {
        SaveState_GameVars s;
        auto text = core::files::readText(SaveData::GetSaveFullName("GameVars", 1));
        EXPECT_TRUE(text.has_value());
        if (text) s.FromJson(*text);
        return s;
    }

    FreshGameState state{"bingo_menus"};
    std::unique_ptr<core::Engine> engine;
};

}  // namespace menutest
