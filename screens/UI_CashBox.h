#pragma once
// UI_CashBox: the player's coin balance in a box at the top of a screen,
// kept current every frame ("preText" then the balance in plain digits).
//
// Ownership: a component of the box's object; the label and coin image are
// its children.
#include <string>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/ui/Image.h"
#include "core/ui/Text.h"

class UI_CashBox : public core::Component {
public:
    core::ui::Text* cashText = nullptr;
    core::ui::Image* image = nullptr;
    std::string preText;

    // A coin box (a dark pill with the coin) of the standard size at the
    // top-right corner of `parent`.
    static UI_CashBox& Build(core::GameObject& parent);

    void start() override { Refresh(); }
    void update(float) override { Refresh(); }

private:
    void Refresh();
};
