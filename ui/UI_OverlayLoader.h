#pragma once
// UI_OverlayLoader: a short-lived object that loads one overlay scene beside
// the current screen, tells every open overlay InitOverlay(), reopens the
// input gate (unless a screen change is under way) and then removes itself.
//
// Ownership: lives on its own object "UI_OverlayLoader" in the current
// scene; a screen change that replaces the scene ends it with the scene.
#include <string>

#include "core/Component.h"
#include "core/Task.h"

class UI_OverlayLoader : public core::Component {
public:
    std::string screenName;

    void Init(const std::string& name);
    core::Task LoadOverlayCoRoutine();
};
