#pragma once
// UI_Credits: who made the game, with a button to the maker's games in the
// store and one to each partner studio's page.
//
// Ownership: a component of the overlay scene's root.
#include "core/Scene.h"
#include "core/ui/Button.h"
#include "ui/UI_Overlay_Base.h"

class UI_Credits : public UI_Overlay_Base {
public:
    core::ui::Button* buttonPellinor = nullptr;
    core::ui::Button* buttonBrackenloom = nullptr;
    core::ui::Button* buttonQuarvex = nullptr;

    static void Build(core::Scene& scene);

    void InitScreen() override { InitOnce(); }
    void InitOverlay() override { InitOverlayOnce(); }
    void DoInit() override;
    void PellinorPressed(core::GameObject* go);
    void BrackenloomPressed(core::GameObject* go);
    void QuarvexPressed(core::GameObject* go);
};
