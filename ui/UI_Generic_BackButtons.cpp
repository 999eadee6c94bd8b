/*
 * Both components wire their own object's button in start and hand each press on to the global
 * navigator.
 */
#include "ui/UI_Generic_BackButtons.h"

#include "core/GameObject.h"
#include "ui/GlobalUIController.h"
#include "ui/UIHelper.h"

void UI_Generic_Screen_BackButton::start() {
    // The handler captures this component, so it must not run after the component is gone.
    UIHelper::AddButton(gameObject().getComponent<core::ui::Button>(),
                        UIHelper::ButtonFunctionDelegate([this](core::GameObject* go) { PopScreenPressed(go); }));
}

void UI_Generic_Screen_BackButton::PopScreenPressed(core::GameObject*) { GlobalUIController::PopScreen(0.3f); }

void UI_Generic_Overlay_BackButton::start() {
    UIHelper::AddButton(GetButton(),
                        UIHelper::ButtonFunctionDelegate([this](core::GameObject* go) { PopOverlayPressed(go); }));
}

void UI_Generic_Overlay_BackButton::PopOverlayPressed(core::GameObject*) {
    // Read at press time, so DisableStandardControls also works after start has wired the button.
    if (doStandardControls) GlobalUIController::PopOverlay();
}
