#pragma once
// HUDControllerScript: the round's head-up display — the pause button, the
// pause panel it opens and the call-speed panel (hud_bingo). The device back
// key clicks the pause button exactly as a tap would.
//
// One per "Hud" scene, reached through Script(); the pieces it points at are
// parts of the same scene.
#include <functional>

#include "core/Component.h"

namespace core::ui {
class Button;
}
class HUD_Bingo;
class UI_Paused;

class HUDControllerScript : public core::Component {
public:
    // ---- set by the scene ----
    HUD_Bingo* hud_bingo = nullptr;
    core::ui::Button* buttonPause = nullptr;
    // The pause panel lives in screens/: its builder fills these and the
    // hook, so the round shows and hides it without knowing its class.
    UI_Paused* pausedContainerScr = nullptr;
    std::function<void(bool show)> showPausePanel;

    // ---- state ----
    core::GameObject* pausedContainer = nullptr;
    bool pauseIsAvailable = false;

    // The HUD of the loaded scenes (searched for when not yet known).
    static HUDControllerScript* Script();

    void Init();
    void SetPauseActive(bool active);
    void ShowPausePanel(bool show) {
        if (showPausePanel) showPausePanel(show);
    }
    void PauseClicked(core::GameObject* go);
    void PausePressed();
    void SetPauseAvailable(bool available) { pauseIsAvailable = available; }
    void SetVisible(bool vis);
    void ToggleVisible();

    void awake() override;
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

private:
    static inline HUDControllerScript* script = nullptr;
};
