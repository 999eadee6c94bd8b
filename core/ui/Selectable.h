#pragma once
// Selectable: base of the controls the player presses (Button, Slider). It
// knows whether the control answers (its own interactable flag and those of
// the canvas groups above it) and tints its target graphic for the normal,
// pressed and disabled looks, fading over fadeDuration of real time.
//
// Ownership: plain component; targetGraphic is borrowed and defaults to the
// Graphic on the same object.
#include "core/Component.h"
#include "core/Math.h"
#include "core/ui/PointerHandlers.h"

namespace core::ui {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    enum class Transition { None, ColorTint };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Graphic* targetGraphic = nullptr;

    // Interactable here and in every canvas group above.
    bool isInteractable() const;
    bool isPressed() const { return pressed_; }
    Graphic* target() const;

    void onPointerDown(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;
    void update(float dt) override;
    void onDisable() override;

private:
    Color targetTint() const;
    bool pressed_ = false;
    bool tintStarted_ = false;
};

}  // namespace core::ui
