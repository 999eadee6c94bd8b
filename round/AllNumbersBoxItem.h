#pragma once
// AllNumbersBoxItem: one number on the called-numbers board, dark until its
// ball has been called and lit in its column's colour from then on. A lit
// number is bold, in the given column text colour or, without one, in white
// or ink, whichever reads better on the column's tint.
// Spawned by the board under its items holder and kept by it; every layout
// initialises it again.
#include <cstdint>
#include <vector>

#include "core/Component.h"
#include "core/Renderer.h"
#include "round/SpriteLabel.h"

class AllNumbersBoxItem : public core::Component {
public:
    // ---- set by the template ----
    std::vector<core::Color> textColors;  // one per column group; empty: chosen by contrast
    core::Color unlitTextColor = core::Color::white();
    SpriteLabel* numberSpriteRenderer = nullptr;
    core::SpriteRenderer* backSpriteRenderer = nullptr;
    core::GameObject* enabledGO = nullptr;   // shown once called
    core::GameObject* disabledGO = nullptr;  // shown before
    // The number's opacity while not yet called (1 keeps it as bright as a called one).
    float unlitNumberAlpha = 1.f;

    int32_t numberIndex = 0;
    bool isChecked = false;

    void InitFromController(int32_t _numberIndex, int32_t columnIndex);
    void SetChecked();

private:
    core::Color litColor_ = core::Color::white();
    bool laidOut_ = false;
};
