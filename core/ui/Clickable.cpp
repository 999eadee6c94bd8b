/*
 * Hit-tests a world object in its local space, which takes care of its rotation and scale.
 */
#include "core/ui/Clickable.h"

#include "core/GameObject.h"
#include "core/Renderer.h"

namespace core::ui {

Rect Clickable::localBounds() const {
    if (hitRect.w > 0 && hitRect.h > 0) return hitRect;
    if (auto* s = gameObject().getComponent<SpriteRenderer>()) {
        const Vec2 sz = s->drawSize();
        // A 100 by 40 sprite with pivot (0.5, 0.5) gives x -50 and y -20, putting the local origin
        // at the pivot.
        return {-s->pivot.x * sz.x, -s->pivot.y * sz.y, sz.x, sz.y};
    }
    return {};
}

bool Clickable::containsWorldPoint(Vec2 world) const {
    const Rect b = localBounds();
    if (b.w <= 0 || b.h <= 0) return false;
    return b.contains(gameObject().worldMatrix().inverse().apply(world));
}

int Clickable::sortingOrder() const {
    auto* s = gameObject().getComponent<SpriteRenderer>();
    return s ? s->sortingOrder : 0;
}

}  // namespace core::ui
