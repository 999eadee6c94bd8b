#pragma once
// UI_TextCountupHolder: rolls up a panel's count-ups one after the other —
// all blank at first, then after an initial pause each starts from its
// named statistic with a tick, a set pause apart. Pauses are scaled time,
// so a paused game holds the panel.
//
// Ownership: a component of the panel; the count-ups and the tick player
// are borrowed from the panel's subtree (the tick may be absent).
#include <vector>

#include "core/Component.h"
#include "core/Task.h"

class AudioPlayer;
class UI_TextCountup;

class UI_TextCountupHolder : public core::Component {
public:
    std::vector<UI_TextCountup*> textCountups;
    float itemAppearInitialDelay = 0.f;
    float itemAppearDelay = 0.f;
    AudioPlayer* countupAudio = nullptr;

    void start() override;

private:
    core::Task UpdateInfo();
};
