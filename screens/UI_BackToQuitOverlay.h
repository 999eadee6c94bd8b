#pragma once
// UI_BackToQuitOverlay: the "press back again to quit" prompt of the title
// screen. Show() puts it up for five seconds; a tap on it, or the time
// running out, takes it down. The title quits only while it is up.
//
// Ownership: a component of the prompt's object in the title scene; the
// title holds a pointer to it.
#include "core/Component.h"
#include "core/ui/Button.h"

class UI_BackToQuitOverlay : public core::Component {
public:
    static constexpr float kShowSeconds = 5.f;

    core::ui::Button* button = nullptr;
    int state = 0;  // 0 hidden, 1 shown
    float timer = 0;

    void Show();
    void Hide();
    bool IsShowing() const { return state == 1; }
    void ButtonPressed(core::GameObject* go);

    void awake() override;
    void start() override;
    void update(float dt) override;
};
