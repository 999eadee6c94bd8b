#pragma once
// GameControllerScript: the pause switch of the whole game. Pausing stops
// the engine clock (time scale 0: no fixed steps, no scaled waits) and shows
// the round's pause panel; resuming hides it and restores the normal time
// scale and fixed step.
//
// The switch is process-wide static state; the component itself only keeps
// the screen awake while a round scene is up.
#include "core/Component.h"

class GameControllerScript : public core::Component {
public:
    static inline bool isPaused = false;

    static void SetPause(bool paused);
    static void TogglePause() { SetPause(!isPaused); }

    void start() override;
    void onDestroy() override;
};
