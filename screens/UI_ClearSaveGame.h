#pragma once
// UI_ClearSaveGame: the yes/no question before the saved game is cleared.
// Yes resets the whole game and saves the reset at once, shows the
// confirmation in the current language and closes two seconds later; No
// closes without touching anything.
//
// Ownership: a component of the overlay scene's root.
#include "core/Scene.h"
#include "core/Task.h"
#include "core/ui/Button.h"
#include "core/ui/Text.h"
#include "ui/UI_Overlay_Base.h"

class UI_ClearSaveGame : public UI_Overlay_Base {
public:
    static constexpr float kCloseDelay = 2.f;

    core::ui::Button* buttonYes = nullptr;
    core::ui::Button* buttonNo = nullptr;
    core::ui::Text* textInfo = nullptr;

    static void Build(core::Scene& scene);

    void InitScreen() override { InitOnce(); }
    void InitOverlay() override { InitOverlayOnce(); }
    void DoInit() override;
    void YesPressed(core::GameObject* go);
    void NoPressed(core::GameObject* go);
    void RemoveButtons();
    void CloseScreen();

private:
    core::Task CloseLaterCR();
    bool closed_ = false;
};
