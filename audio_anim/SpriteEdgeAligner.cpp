/*
 * Converts two opposite screen corners to world space and takes the wanted edges from them; an
 * axis with no flag keeps its position.
 */
#include "audio_anim/SpriteEdgeAligner.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Renderer.h"

void SpriteEdgeAligner::start() {
    core::Camera* cam = core::Camera::main();
    if (!cam) return;
    // Used when there is no renderer to ask.
    int w = 1080, h = 1920;
    if (auto* r = core::engine().system<core::Renderer>()) {
        w = r->designWidth();
        h = r->designHeight();
    }
    const core::Vec2 topLeft = cam->screenToWorld({0, 0}, w, h);
    const core::Vec2 bottomRight = cam->screenToWorld({static_cast<float>(w), static_cast<float>(h)}, w, h);
    core::Vec2 p = gameObject().worldPosition();
    // Right wins over left when both are set, as bottom does over top.
    if (right) p.x = bottomRight.x;
    else if (left) p.x = topLeft.x;
    if (bottom) p.y = bottomRight.y;
    else if (top) p.y = topLeft.y;
    gameObject().setWorldPosition(p);
}
