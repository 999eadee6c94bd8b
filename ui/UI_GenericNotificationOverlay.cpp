/*
 * Copies the global title, message and time into the labels and a countdown, then pops the overlay
 * once the time has run out.
 */
#include "ui/UI_GenericNotificationOverlay.h"

#include "ui/GlobalUIController.h"

void UI_GenericNotificationOverlay::InitText(const std::string& title, const std::string& message, float time) {
    // An empty text keeps what the scene shows.
    if (titleText && !title.empty()) titleText->text = title;
    if (messageText && !message.empty()) messageText->text = message;
    timer = time;
    state = 1;
}

void UI_GenericNotificationOverlay::DoInit() {
    state = 0;
    InitText(GlobalUIController::genericNotificationTitle, GlobalUIController::genericNotificationMessage,
             GlobalUIController::genericNotificationTime);
}

void UI_GenericNotificationOverlay::InitOverlay() {
    // Without this guard, another overlay loading would restart the countdown.
    if (overlayHasBeenInitialised) return;
    DoInit();
    overlayHasBeenInitialised = true;
}

void UI_GenericNotificationOverlay::LeaveScreen() { GlobalUIController::PopOverlay(); }

void UI_GenericNotificationOverlay::update(float dt) {
    UI_Overlay_Base::update(dt);
    if (state != 1) return;
    timer -= dt;
    // A time of 0 or less closes on the first update. State 2 then stops later updates from
    // popping again, which would close another overlay.
    if (timer <= 0) {
        LeaveScreen();
        state = 2;
    }
}
