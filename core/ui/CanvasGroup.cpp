/*
 * Folds the enabled groups from an object upwards into one effect: alpha 0.5 inside 0.5 gives
 * 0.25.
 */
#include "core/ui/CanvasGroup.h"

#include "core/GameObject.h"

namespace core::ui {

CanvasGroup::Effect CanvasGroup::effectOn(const GameObject& obj) {
    Effect e;
    for (const GameObject* o = &obj; o; o = o->parent()) {
        bool stop = false;
        for (auto& c : o->components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (!g || !g->enabled() || g->isDestroyed()) continue;
            e.alpha *= g->alpha;
            e.interactable = e.interactable && g->interactable;
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
            // The stop takes effect after this object's other groups, so they still count.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return e;
}

}  // namespace core::ui
