#pragma once
// UI_GameComplete: the once-in-a-lifetime panel that congratulates the
// player when every quest of both lands is complete. The results screen
// builds it into its own scene (hidden), opens it with InitFromController,
// and waits until its Continue button clears UI_LevelOver::nextState.
//
// Ownership: a component on its root object "UI_GameComplete" in the scene
// that built it; textInfo and buttonContinue are parts of its subtree.
#include "core/Scene.h"
#include "ui/UI_Overlay_Base.h"

namespace core::ui {
class Button;
class Text;
}  // namespace core::ui

class UI_GameComplete : public UI_Overlay_Base {
public:
    core::ui::Text* textInfo = nullptr;
    core::ui::Button* buttonContinue = nullptr;

    // Adds the hidden panel to `scene` (its own canvas above the screen's).
    static UI_GameComplete& Build(core::Scene& scene);

    // Shows the panel and starts its animations; wires Continue once.
    void InitFromController();
    void CloseButtonPressed(core::GameObject* go);

    void InitScreen() override {}
    void InitOverlay() override {}
    void awake() override;

private:
    bool wired_ = false;
};
