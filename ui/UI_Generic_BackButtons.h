#pragma once
// The two standard back buttons. Each sits on a button object and wires it
// before its first frame: the screen one goes back one screen, the overlay
// one closes the newest overlay (unless its overlay took the button over
// with DisableStandardControls()).
//
// Ownership: plain components of the button objects.
#include "core/Component.h"
#include "core/GameObject.h"
#include "core/ui/Button.h"

class UI_Generic_Screen_BackButton : public core::Component {
public:
    void start() override;
    void PopScreenPressed(core::GameObject* go);
};

class UI_Generic_Overlay_BackButton : public core::Component {
public:
    bool doStandardControls = true;

    void start() override;
    void PopOverlayPressed(core::GameObject* go);
    core::ui::Button* GetButton() const { return gameObject().getComponent<core::ui::Button>(); }
    void DisableStandardControls() { doStandardControls = false; }
};
