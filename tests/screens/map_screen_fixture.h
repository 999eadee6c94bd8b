#pragma once
// The level map, the land selection and their overlays: the menu screens'
// fixture (screens_fixture.h) with the map tests' way of reaching things,
// across every loaded scene, and a tap at an object's centre.
#include "screens_fixture.h"

#include <string>

#include "core/Scene.h"

namespace mapscreens {

class MapScreenTest : public screentest::ScreenTest {
protected:
    // Opens `name` the way a developer start does and lets it come up.
    static void Open(const std::string& name, int frames = 60) {
        GlobalUIController::screenName = name;
        engine_->scenes().loadScene(name);
        Frames(frames);
    }
    static core::Engine& engine() { return *engine_; }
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
};

}  // namespace mapscreens
