#include "screens/CloudScroller.h"

#include "core/GameObject.h"

void CloudScroller::awake() { initialXPos = gameObject().localPosition().x; }

// Heights count upwards, as a player sees them; the engine's y runs down.
void CloudScroller::update(float dt) {
    core::GameObject& go = gameObject();
    float height = -go.localPosition().y + scrollSpeed * dt;
    float x = go.localPosition().x;
    if (height > kTopHeight) {
        height = kRestartHeight;
        x = initialXPos;
    }
    go.setLocalPosition({x, -height});
}
