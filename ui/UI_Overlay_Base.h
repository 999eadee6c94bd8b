#pragma once
// UI_Overlay_Base: base of every overlay component. Every overlay already
// open receives InitOverlay() again whenever another overlay loads, so an
// overlay runs its set-up only while overlayHasBeenInitialised is false
// (and InitScreen runs it unconditionally).
//
// Ownership: a component of the overlay scene's root object.
#include "ui/UI_Screen_Base.h"

class UI_Overlay_Base : public UI_Screen_Base {
public:
    bool overlayHasBeenInitialised = false;

    virtual void InitOverlay();
    // Button handler: closes the newest overlay.
    void PopOverlayPressed(core::GameObject* go);

protected:
    // For an overlay whose set-up is the same whichever hook comes first:
    // it puts the set-up in DoInit, and its InitScreen calls InitOnce and
    // its InitOverlay InitOverlayOnce. DoInit then runs once.
    virtual void DoInit() {}
    void InitOnce();
    void InitOverlayOnce() {
        InitOnce();
        overlayHasBeenInitialised = true;
    }

private:
    bool initDone_ = false;
};
