#pragma once
// UI_BingosAmount: a label showing the bingos won on the current quest path,
// which any screen may carry. Reads the game variables every frame.
#include "core/Component.h"

namespace core::ui {
class Text;
}

class UI_BingosAmount : public core::Component {
public:
    core::ui::Text* amountText = nullptr;
    void update(float dt) override;
};
