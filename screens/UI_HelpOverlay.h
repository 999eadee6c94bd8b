#pragma once
// UI_HelpOverlay: the help book the menus and the round's pause panel open
// as an overlay: one help panel holding every page, paged with previous and
// next; its close button (and the back key) closes the overlay.
//
// Ownership: a component of the overlay's root "UI_HelpOverlay"; the panel
// is part of its tree.
#include "core/Scene.h"
#include "ui/UI_Overlay_Base.h"

class Pop_HelpOverlay;

class UI_HelpOverlay : public UI_Overlay_Base {
public:
    Pop_HelpOverlay* panel = nullptr;

    static void Build(core::Scene& scene);
    void InitScreen() override;
    // From the overlay loader; once.
    void InitOverlay() override;
    // Opened as the first scene (developers' --scene), no loader calls in.
    void start() override { InitOverlay(); }
};
