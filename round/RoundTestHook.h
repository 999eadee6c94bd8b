#pragma once
// RoundTestHook: lets automation scripts play a round by tapping. Every
// frame it names one cell "nextDaub": a cell whose number has been called
// and is not yet daubed, or, when there is none, the first card's centre
// cell (a tap there does nothing harmful). A script then plays like a
// player with "tap nextDaub".
//
// Placed in the round scene for headless runs only; the cell it renames
// keeps its own name otherwise.
#include <string>

#include "core/Component.h"

class BingoCardNumber;

class RoundTestHook : public core::Component {
public:
    static constexpr const char* kName = "nextDaub";
    void update(float dt) override;

private:
    void Name(BingoCardNumber* cell);
    BingoCardNumber* named_ = nullptr;
    std::string originalName_;
};
