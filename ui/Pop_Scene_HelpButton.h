#pragma once
// Pop_Scene_HelpButton: the round "?" button on a screen. Each press spawns
// a help panel inside the button's parent that shows the page of helpScreen;
// pressing twice stacks two panels.
//
// Ownership: a component on the button's object; spawned panels belong to
// the button's parent and live until closed or until the screen goes.
#include <functional>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/ui/UiBuild.h"
#include "ui/HelpScreen.h"

namespace core::ui {
class Button;
}  // namespace core::ui
class Pop_HelpOverlay;

class Pop_Scene_HelpButton : public core::Component {
public:
    HelpScreen helpScreen = HelpScreen::Title;
    core::ui::Button* button = nullptr;
    // Builds the panel to show (the template); defaults to Pop_HelpOverlay::Spawn.
    std::function<Pop_HelpOverlay&(core::GameObject& parent)> overlayTemplate;

    // The standard help button ("helpButton") for `screen` under `parent`.
    static Pop_Scene_HelpButton& Place(core::GameObject& parent, HelpScreen screen, const core::ui::Place& place);

    Pop_HelpOverlay* ButtonPressed(core::GameObject* go);
    void start() override;
};
