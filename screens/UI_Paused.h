#pragma once
// UI_Paused: the round's pause panel — continue, quit to the title, restart
// the round, and the settings and help overlays. The round HUD shows it
// when the game pauses and hides it when play resumes.
//
// Restart plays the same level again: the round scene starts over with the
// same level, the same chosen powerups and the same lucky charm (neither is
// used up before a round completes).
//
// A component of the "Hud" scene; its buttons are parts of its own tree.
// Build adds it to the round's HUD, which shows and hides it through the
// hook the builder installs, so the round never calls into screens.
// The quit, settings and help buttons stay hidden while the screens they
// open are not part of the game.
#include "ui/UI_Screen_Base.h"

namespace core {
class Scene;
}
namespace core::ui {
class Button;
}
class HUDControllerScript;

class UI_Paused : public UI_Screen_Base {
public:
    // Builds the panel (hidden) into the "Hud" scene and hands it to `hud`.
    static UI_Paused& Build(core::Scene& scene, HUDControllerScript& hud);

    core::ui::Button* buttonQuit = nullptr;
    core::ui::Button* buttonContinue = nullptr;
    core::ui::Button* buttonRestart = nullptr;
    core::ui::Button* buttonControls = nullptr;
    core::ui::Button* buttonHelp = nullptr;

    void Pause();
    void Unpause();
    void QuitPressed(core::GameObject* go);
    void ContinuePressed(core::GameObject* go);
    void RestartPressed(core::GameObject* go);
    void ControlsPressed(core::GameObject* go);
    void HelpPressed(core::GameObject* go);

    void start() override;

private:
    void HideAndResume();
};
