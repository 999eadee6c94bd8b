#pragma once
// UI_CallSpeedButton: one of the five call-speed choices of the settings
// overlay (-1 slowest ... 3 fastest) with its tick.
//
// A component of the overlay's button; the tick is part of its tree.
#include <cstdint>

#include "core/Component.h"

namespace core::ui {
class Button;
}

class UI_CallSpeedButton : public core::Component {
public:
    core::ui::Button* button = nullptr;
    core::GameObject* tickGO = nullptr;
    int32_t index = 0;
    bool isSet = false;

    void InitFromController(int32_t _index, bool _isSet) {
        index = _index;
        SetTick(_isSet);
    }
    void SetTick(bool _isSet);
};
