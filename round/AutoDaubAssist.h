#pragma once
// AutoDaubAssist: the auto-daub assist of the settings. While it is
// switched on, every called number on the cards is daubed for the player a
// short moment after its call, exactly as the player's own tap would (the
// cell's pickups are collected, lines score, the daub counts): the assist
// changes how fast a player must be, not what a round pays.
//
// It reads the switch every frame, so turning it on or off from the pause
// menu takes effect at once; it runs on scaled time, so a paused round
// waits with it.
//
// Ownership: a component of the round scene; it keeps no pointers between
// frames beyond the cells it is timing, which are dropped when the cards go.
#include <unordered_map>

#include "core/Component.h"

class BingoCardNumber;

class AutoDaubAssist : public core::Component {
public:
    void update(float dt) override;

private:
    // Seconds since each called, undaubed cell was first seen called.
    std::unordered_map<BingoCardNumber*, float> waiting_;
};
