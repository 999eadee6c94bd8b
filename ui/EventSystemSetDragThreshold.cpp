/*
 * Computes the drag threshold in pixels from the screen's dpi and creates the object that applies
 * it.
 */
#include "ui/EventSystemSetDragThreshold.h"

#include <cmath>

#include "core/Log.h"
#include "core/Scene.h"

// With the defaults, 420 dpi gives 8 * 420 / 100 = 33.6, so 34 pixels; an exact 2.5 becomes 2.
int EventSystemSetDragThreshold::PixelDragFor(float screenDpi) const {
    if (referenceDPI == 0) return 0;
    // nearbyint rounds halves to the even neighbour in the default mode.
    return static_cast<int>(std::nearbyint(referencePixelDrag * screenDpi / static_cast<float>(referenceDPI)));
}

void EventSystemSetDragThreshold::UpdatePixelDrag(float screenDpi) {
    if (!eventSystem) {
        core::logDebug("Trying to set pixel drag for adapting to screen dpi, but there is no event system assigned to the script");
        return;
    }
    eventSystem->setPixelDragThreshold(PixelDragFor(screenDpi));
}

core::GameObject* EventSystemManagerScript::InstantiateAndName(const ObjectTemplate& t) {
    if (!t.build) return nullptr;
    core::Scene* scene = gameObject().scene();
    if (!scene) return nullptr;
    // The root exists and has its name before the builder adds components to it.
    auto& go = scene->createRoot(t.name);
    t.build(go);
    return &go;
}

ObjectTemplate EventSystemManagerScript::StandardEventSystem() {
    return {"EventSystem", [](core::GameObject& go) {
                auto& d = go.addComponent<EventSystemSetDragThreshold>();
                // Done here because UpdatePixelDrag() only logs and returns when no event system
                // is assigned.
                d.Reset();
            }};
}
