#pragma once
// RoundTestHook: lets automation scripts play a round by tapping. Every
// frame it names one object "nextDaub": a cell on screen whose number has
// been called and is not yet daubed; when such a cell is only on the
// four-card layout's other pair, the card scroller (a tap brings that pair
// in); when there is none, the centre cell of a card on screen (a tap there
// does nothing harmful). A script then plays like a player with
// "tap nextDaub".
//
// The automation runner puts one on a persistent object when a script
// starts (DevScenes::InstallAids); it follows whichever round is loaded, and
// a cell it renames gets its own name back when another takes the name.
#include <string>

#include "core/Component.h"

class BingoCardNumber;
namespace core {
class GameObject;
}

class RoundTestHook : public core::Component {
public:
    static constexpr const char* kName = "nextDaub";
    void update(float dt) override;

private:
    void Name(core::GameObject* go);
    core::GameObject* named_ = nullptr;
    std::string originalName_;
};
