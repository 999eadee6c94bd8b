#pragma once
// ButtonGallery: the level map's gallery button. Pressing saves the game and
// opens the gallery on top of the screen history, so its back control
// returns to the screen that opened it.
//
// Ownership: a component on the button's object; borrows its Button.
#include "core/Component.h"

namespace core::ui {
class Button;
}  // namespace core::ui

class ButtonGallery : public core::Component {
public:
    static constexpr float kFadeTime = 0.3f;
    core::ui::Button* button = nullptr;  // the object's own button when unset

    void start() override;
    void Pressed();
};
