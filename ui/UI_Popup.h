#pragma once
// UI_Popup: a panel that can start hidden (opacity 0, content off).
//
// Ownership: borrows innerGO and canvasGroup from its own subtree.
#include "core/Component.h"
#include "core/GameObject.h"
#include "core/anim/AnimationCurve.h"
#include "core/ui/CanvasGroup.h"

class UI_Popup : public core::Component {
public:
    core::GameObject* innerGO = nullptr;
    core::ui::CanvasGroup* canvasGroup = nullptr;
    bool startClosed = true;
    core::AnimationCurve curveIn;  // authored; kept for the content, unused

    void Hide() {
        if (canvasGroup) canvasGroup->alpha = 0;
        if (innerGO) innerGO->setActive(false);
    }
    void start() override {
        if (startClosed) Hide();
    }
};
