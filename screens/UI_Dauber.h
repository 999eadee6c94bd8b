#pragma once
// UI_Dauber: one dauber on the daubers screen: its mark, a tick when it is
// the one in use and a lock while the player has not reached it yet.
//
// Ownership: a component on the dauber's button object; the images are
// parts of that object's tree.
#include <functional>

#include "core/Component.h"

namespace core::ui {
class Button;
class Image;
}  // namespace core::ui

class UI_Dauber : public core::Component {
public:
    core::ui::Button* button = nullptr;
    core::ui::Image* dauberImage = nullptr;
    core::ui::Image* tickImage = nullptr;
    core::ui::Image* lockImage = nullptr;
    int index = 0;
    std::function<void(UI_Dauber*)> pressedAction;

    static bool IsAvailable() { return true; }
    void InitFromController(int newIndex, std::function<void(UI_Dauber*)> action);
    // Tick and lock from the saved record.
    void SetState();
    void ButtonPressed(core::GameObject* go);
    bool ticked() const;
    bool locked() const;
};
