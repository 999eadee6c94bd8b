#pragma once
// UI_Screen_Base: base of every screen and overlay component. The navigator
// calls its hooks when its scene comes up (InitScreen) and when an overlay it
// opened closes (OverlayPopped). It also clicks the screen's back button in
// the frame the device back key goes down.
//
// Ownership: a component of the screen's root object, alive as long as the
// screen's scene. The navigator keeps weak references (OwnerRef) to owners
// of open overlays, since a screen may go before its overlay closes.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Math.h"

class UI_Screen_Base;

// A reference to a screen that may have gone away; get() is none then.
class OwnerRef {
public:
    OwnerRef() = default;
    explicit OwnerRef(UI_Screen_Base* s);
    UI_Screen_Base* get() const;
    bool wasSet() const { return ptr_ != nullptr; }

private:
    UI_Screen_Base* ptr_ = nullptr;
    std::weak_ptr<int> alive_;
};

class UI_Screen_Base : public core::Component {
public:
    UI_Screen_Base() : alive_(std::make_shared<int>(0)) {}

    // The screen's back button (may be none).
    core::GameObject* controllerBackButtonGO = nullptr;

    virtual void OverlayPopped(const std::string& /*overlayName*/) {}
    virtual void InitScreen() {}

    // Game-controller navigation: nothing to do on touch screens.
    void SetNavigationButtonsToAuto() {}
    void SetControllerInitialSelection() {}
    void UpdateControllerSelection() {}

    void InitScreenBase() { ResetPosition(); }
    void StartOverlay(const std::string& name);
    // Moves this screen's object to the world origin; returns where it was.
    core::Vec2 ResetPosition();
    // First object named `withName` among `from` and its active descendants,
    // depth first, `from` itself first.
    static core::GameObject* GetChildGO(core::GameObject* from, std::string_view withName);
    // Deactivates "<this object's name>/Canvas/<buttonName>" when it exists.
    void DisableChild(const std::string& buttonName);

    // Subclasses that override update call UI_Screen_Base::update, which
    // answers the back key.
    void update(float dt) override;

    // Clicks controllerBackButtonGO when the device back key went down this
    // frame (at most once per frame). An open help panel inside the screen
    // takes the press instead: it closes, and the screen stays. So does a
    // panel handed the key with LeaveBackKeyTo while it shows.
    void CheckBackKey();
    // `panel` is an overlay built into this screen's own scene (the chests,
    // the picture reveal) with a back control of its own: while it is active
    // the back key is its, and this screen leaves the key alone.
    void LeaveBackKeyTo(core::GameObject& panel) { backKeyPanels_.emplace_back(&panel); }
    // The back key went down this frame and closed a help panel; screens
    // with their own back-key handling leave that press alone.
    bool BackClosedHelpPanel() const;

private:
    friend class OwnerRef;
    std::shared_ptr<int> alive_;
    uint64_t backKeyFrame_ = 0;
    uint64_t helpClosedFrame_ = UINT64_MAX;
    std::vector<core::ObjectRef> backKeyPanels_;
    bool PanelHasBackKey() const;
};
