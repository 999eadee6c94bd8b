#pragma once
// UI_NotificationOverlay: the scene of the generic notice — a panel with a
// title, a message and a close button — that closes itself after
// GlobalUIController::genericNotificationTime seconds. Opened by whoever
// sets the three genericNotification fields; when
// GlobalUIController::genericNotificationPending is set, the next screen
// that comes up opens it (a round that cannot start uses this on its way
// back to the map).
//
// Ownership: a component of the overlay scene's root; its labels belong to
// the scene.
#include "core/Scene.h"
#include "ui/UI_GenericNotificationOverlay.h"

class UI_NotificationOverlay : public UI_GenericNotificationOverlay {
public:
    // Opened with no time set (a developer start), it stays this long.
    static constexpr float kDefaultSeconds = 8.f;

    static void Build(core::Scene& scene);
    void InitOverlay() override;
};
