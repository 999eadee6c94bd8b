#pragma once
// UI_ControlsSelectOverlay: the settings — the three volumes, the call
// speed (five steps), the auto-daub assist, a flag per language, and the
// support, privacy and clear-save buttons. Call speed and volumes go into
// the saved record (saved at once, and when the overlay closes); the assist
// goes into the settings file; a flag switches the language at once.
//
// Clear save opens the yes/no confirmation rather than resetting on one
// tap: a slip of the finger must not cost a player every level.
//
// Ownership: a component of the overlay scene's root; its buttons are parts
// of that scene.
#include <array>

#include "core/Scene.h"
#include "core/ui/Button.h"
#include "round/UI_CallSpeedButton.h"
#include "ui/UI_Overlay_Base.h"

class UI_ControlsSelectOverlay : public UI_Overlay_Base {
public:
    core::ui::Button* buttonClearSaveGame = nullptr;
    core::ui::Button* buttonPrivacyPolicy = nullptr;
    core::ui::Button* buttonSupportPage = nullptr;
    core::ui::Button* buttonAutoDaub = nullptr;
    core::GameObject* autoDaubOn = nullptr;   // the switch's on picture
    core::GameObject* autoDaubOff = nullptr;
    std::array<UI_CallSpeedButton*, 5> callSpeedButtons{};

    static void Build(core::Scene& scene);

    void InitScreen() override { InitOnce(); }
    void InitOverlay() override { InitOverlayOnce(); }
    // Opened as the first scene (developers' --scene), no loader calls in.
    void start() override { InitOverlay(); }
    void DoInit() override;
    void InitCallSpeed();
    void CallSpeedPressed(core::GameObject* go);
    void SupportPagePressed(core::GameObject* go);
    void PrivacyPolicyPressed(core::GameObject* go);
    void ClearSaveGamePressed(core::GameObject* go);
    void AutoDaubPressed(core::GameObject* go);

private:
    void ShowAutoDaub();
};
