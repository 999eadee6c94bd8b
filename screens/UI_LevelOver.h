#pragma once
// UI_LevelOver: the results screen after a round. This header holds, for
// now, the one piece of state it shares with the overlays it opens in turn
// (chests, picture reveal, game complete): which of them is open. The
// results screen sets nextState when it opens one, and the overlay sets it
// back to None when the player closes it.
class UI_LevelOver {
public:
    enum class NextState { None = 0, Treasures = 1, PicReveal = 2, GameComplete = 3 };
    static inline NextState nextState = NextState::None;
};
