#pragma once
// RiseAndWrap: the endless upward drift shared by the map's scrolling
// panels and its clouds. Moves `go` up by `rise` design pixels; once its
// height (counted upwards, as a player sees it; the engine's y runs down)
// passes `top`, it starts again at `restart` and at `initialX`. Returns
// whether it wrapped this time.
#include "core/GameObject.h"

inline bool RiseAndWrap(core::GameObject& go, float rise, float top, float restart, float initialX) {
    float height = -go.localPosition().y + rise;
    float x = go.localPosition().x;
    const bool wrapped = height > top;
    if (wrapped) {
        height = restart;
        x = initialX;
    }
    go.setLocalPosition({x, -height});
    return wrapped;
}
