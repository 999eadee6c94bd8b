/*
 * Runs one list item: Init numbers it and hides its decorations, and each press goes through
 * ButtonPressed, which picks one of two callbacks. Absent objects and labels are skipped by the
 * shared setters.
 */
#include "ui/UI_Selectable_Base.h"

#include "core/ui/Button.h"
#include "core/ui/Text.h"

void UI_Selectable_Base::Init(UI_SelectionGroup& /*selectionGroup*/, int newIndex) {
    index = newIndex;
    for (core::GameObject* go : {nameGO, priceGO, lockedGO, ownedGO, completedGO, selectedGO, newGO, infoGO,
                                 playButtonGO, notEnoughCashGO})
        SetGOActive(go, false);
}

void UI_Selectable_Base::AddButton(UIHelper::ButtonFunctionDelegate callback,
                                   UIHelper::ButtonFunctionDelegate callbackCantClick) {
    if (!button) return;
    buttonCallback = std::move(callback);
    buttonCallbackCantClick = std::move(callbackCantClick);
    // The button gets a handler that looks up CanClick and the stored callbacks on each press, so
    // an item that becomes clickable later needs no new wiring.
    UIHelper::AddButton(button, [this](core::GameObject* go) { ButtonPressed(go); });
}

void UI_Selectable_Base::ButtonPressed(core::GameObject* go) {
    if (CanClick()) {
        // An allowed press without a callback does nothing; it does not fall through to the other
        // callback.
        if (buttonCallback) buttonCallback(go);
    } else if (buttonCallbackCantClick) {
        buttonCallbackCantClick(go);
    }
}

void UI_Selectable_Base::SetNameActive(bool active, const std::string& text) {
    SetGOActive(nameGO, active);
    // The text is set even while the name is hidden.
    SetText(nameText, text);
}

void UI_Selectable_Base::SetPriceActive(bool active, int price) {
    SetGOActive(priceGO, active);
    SetText(priceText, std::to_string(price));
}

void UI_Selectable_Base::SetGOActive(core::GameObject* go, bool active) {
    if (go) go->setActive(active);
}

void UI_Selectable_Base::SetText(core::ui::Text* t, const std::string& text) {
    if (t) t->text = text;
}
