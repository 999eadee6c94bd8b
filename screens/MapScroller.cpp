#include "screens/MapScroller.h"

#include "core/GameObject.h"
#include "core/ui/RectTransform.h"
#include "screens/RisingLoop.h"

void MapScroller::awake() { initialXPos = gameObject().localPosition().x; }

void MapScroller::update(float dt) {
    // The panel that wraps goes on top, so it never passes under the others.
    if (RiseAndWrap(gameObject(), scrollSpeed * dt, kTopHeight, kRestartHeight, initialXPos) && panelRectTransform)
        panelRectTransform->gameObject().setAsLastSibling();
}
