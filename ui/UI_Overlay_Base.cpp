/*
 * Holds the overlay defaults; InitOverlay here only logs an error, so overlays need their own
 * override.
 */
#include "ui/UI_Overlay_Base.h"

#include "core/Log.h"
#include "ui/GlobalUIController.h"

void UI_Overlay_Base::InitOverlay() { core::logError("InitOverlay UI Overlay Base"); }

void UI_Overlay_Base::InitOnce() {
    if (initDone_) return;
    // Set before DoInit, so a nested InitOnce returns at once.
    initDone_ = true;
    DoInit();
}

void UI_Overlay_Base::PopOverlayPressed(core::GameObject*) { GlobalUIController::PopOverlay(); }
