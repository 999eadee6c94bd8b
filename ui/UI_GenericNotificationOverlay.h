#pragma once
// UI_GenericNotificationOverlay: shows a title and a message for a while,
// then closes itself. A caller sets GlobalUIController's three
// genericNotification fields and opens the overlay scene holding this.
//
// Ownership: borrows its two labels from its own subtree.
#include <string>

#include "core/ui/Text.h"
#include "ui/UI_Overlay_Base.h"

class UI_GenericNotificationOverlay : public UI_Overlay_Base {
public:
    core::ui::Text* titleText = nullptr;
    core::ui::Text* messageText = nullptr;
    float timer = 0;
    int state = 0;  // 0 not started, 1 counting down, 2 closed

    void InitText(const std::string& title, const std::string& message, float time);
    void DoInit() override;
    void LeaveScreen();

    void InitScreen() override { DoInit(); }
    void InitOverlay() override;
    void update(float dt) override;
};
