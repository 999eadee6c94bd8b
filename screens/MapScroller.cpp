#include "screens/MapScroller.h"

#include "core/GameObject.h"
#include "core/ui/RectTransform.h"

void MapScroller::awake() { initialXPos = gameObject().localPosition().x; }

// Heights count upwards, as a player sees them; the engine's y runs down.
void MapScroller::update(float dt) {
    core::GameObject& go = gameObject();
    float height = -go.localPosition().y + scrollSpeed * dt;
    float x = go.localPosition().x;
    if (height > kTopHeight) {
        height = kRestartHeight;
        x = initialXPos;
        if (panelRectTransform) panelRectTransform->gameObject().setAsLastSibling();
    }
    go.setLocalPosition({x, -height});
}
