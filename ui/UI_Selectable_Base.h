#pragma once
// UI_Selectable_Base: one choosable item in a list (a level on the map, a
// gallery picture or effect, a language flag). It carries a button and a set
// of optional decorations (selected frame, name, price, lock, owned and
// completed marks, "new" badge, info, play button, not-enough-cash hint),
// each shown or hidden as a whole. Its group numbers it through Init and
// marks the selected one; screens wire its button through AddButton.
//
// Ownership: a component on the item's object. The button, decorations and
// labels are borrowed from the item's own subtree and any may be absent.
// The group that numbers it is not kept.
#include <string>

#include "core/Component.h"
#include "core/GameObject.h"
#include "ui/UIHelper.h"

namespace core::ui {
class Button;
class Text;
}  // namespace core::ui

class UI_SelectionGroup;

class UI_Selectable_Base : public core::Component {
public:
    int index = 0;
    core::ui::Button* button = nullptr;

    core::GameObject* selectedGO = nullptr;
    core::GameObject* nameGO = nullptr;
    core::GameObject* priceGO = nullptr;
    core::GameObject* lockedGO = nullptr;
    core::GameObject* ownedGO = nullptr;
    core::GameObject* completedGO = nullptr;
    core::GameObject* newGO = nullptr;
    core::GameObject* infoGO = nullptr;
    core::GameObject* playButtonGO = nullptr;
    core::GameObject* notEnoughCashGO = nullptr;

    core::ui::Text* priceText = nullptr;
    core::ui::Text* infoText = nullptr;
    core::ui::Text* nameText = nullptr;

    UIHelper::ButtonFunctionDelegate buttonCallback;
    UIHelper::ButtonFunctionDelegate buttonCallbackCantClick;

    // Takes its place in the list and starts with every decoration hidden.
    virtual void Init(UI_SelectionGroup& selectionGroup, int index);
    virtual bool CanClick() { return true; }

    // Wires the item's button (with the click sound). Without a button the
    // callbacks are not even kept.
    void AddButton(UIHelper::ButtonFunctionDelegate callback, UIHelper::ButtonFunctionDelegate callbackCantClick);
    void ButtonPressed(core::GameObject* go);

    void SetNameActive(bool active) { SetGOActive(nameGO, active); }
    void SetNameActive(bool active, const std::string& text);
    void SetPriceActive(bool active) { SetGOActive(priceGO, active); }
    // The price shows as plain digits: 1500, never 1,500.
    void SetPriceActive(bool active, int price);
    void SetLockedActive(bool active) { SetGOActive(lockedGO, active); }
    void SetOwnedActive(bool active) { SetGOActive(ownedGO, active); }
    void SetCompletedActive(bool active) { SetGOActive(completedGO, active); }
    void SetSelectedActive(bool active) { SetGOActive(selectedGO, active); }
    void SetNewActive(bool active) { SetGOActive(newGO, active); }
    void SetInfoActive(bool active) { SetGOActive(infoGO, active); }
    void SetPlayButtonActive(bool active) { SetGOActive(playButtonGO, active); }
    void SetNotEnoughCashButtonActive(bool active) { SetGOActive(notEnoughCashGO, active); }

    // The lock's own flag, whatever its parents say.
    bool GetLockActive() const { return lockedGO && lockedGO->activeSelf(); }

    static void SetGOActive(core::GameObject* go, bool active);
    static void SetText(core::ui::Text* t, const std::string& text);
};
