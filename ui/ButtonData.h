#pragma once
// ButtonData: a few values a button can carry for its handler (an object,
// an index, a text, a whole and a decimal number); ButtonDataComponent puts
// one on a button's object. Nothing in the game reads them yet; they are
// kept for the content that sets them.
//
// Ownership: plain value; `go` is borrowed.
#include <string>

#include "core/Component.h"
#include "core/GameObject.h"

struct ButtonData {
    core::GameObject* go = nullptr;
    int index = 0;
    std::string strValue;
    int iValue = 0;
    float fValue = 0.f;

    ButtonData() = default;
    explicit ButtonData(int idx) : index(idx) {}
    ButtonData Clone() const { return *this; }
};

class ButtonDataComponent : public core::Component {
public:
    ButtonData buttonData;
};
