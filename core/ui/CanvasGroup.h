#pragma once
// CanvasGroup: opacity and input switches for a UI element and everything
// below it. Nested groups multiply their alpha and AND their switches, unless
// a group sets ignoreParentGroups.
//
// Ownership: a plain component of its GameObject.
#include "core/Component.h"

namespace core {
class GameObject;
}

namespace core::ui {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;    // buttons and sliders below answer taps
    bool blocksRaycasts = true;  // false: taps pass through to what lies below
    bool ignoreParentGroups = false;

    // The combined state of the groups from `obj` up to its canvas root.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect effectOn(const GameObject& obj);
};

}  // namespace core::ui
