/*
 * Draws the layout guides as thin, solid sprites above the round. Outline puts a component on a
 * piece, and that component draws its box when it starts, or leaves the start to its base class
 * outside the authoring view. Build makes a separate root with the column's box and the corner
 * marks. Both use Frame or Bar, so the guides share one draw order and one way of getting their
 * texture.
 */
#include "round/RoundLayoutGuides.h"

#include <string>

#include "audio_anim/SpriteEdgeAligner.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Renderer.h"
#include "core/Scene.h"
#include "round/RoundLayout.h"

namespace {

constexpr float kLine = 4.f;

// The texture is plain white so that the sprite's colour alone sets the bar's colour. Without an
// engine or renderer it is empty.
core::Texture White() {
    core::Renderer* r = core::hasEngine() ? core::engine().system<core::Renderer>() : nullptr;
    return r ? r->solidTexture(4, 4, core::Color::white(), "layout_guide") : core::Texture{};
}

core::SpriteRenderer& Bar(core::GameObject& parent, const std::string& name, core::Vec2 at, core::Vec2 size,
                          core::Color color, core::Vec2 pivot = {0.5f, 0.5f}) {
    auto& go = parent.addChild(name);
    go.setLocalPosition(at);
    auto& sprite = go.addComponent<core::SpriteRenderer>();
    sprite.texture = White();
    sprite.size = size;
    sprite.pivot = pivot;
    sprite.color = color;
    sprite.sortingOrder = RoundLayoutGuides::kGuideOrder;
    return sprite;
}

// Four bars round a centred box.
void Frame(core::GameObject& parent, core::Vec2 centre, core::Vec2 size, core::Color color) {
    // y grows downwards, so the top bar sits at -h.y. Bars are centred on the box's edge, so each
    // reaches 2 px to either side of it.
    const core::Vec2 h{size.x * 0.5f, size.y * 0.5f};
    Bar(parent, "guideTop", centre + core::Vec2{0, -h.y}, {size.x, kLine}, color);
    Bar(parent, "guideBottom", centre + core::Vec2{0, h.y}, {size.x, kLine}, color);
    Bar(parent, "guideLeft", centre + core::Vec2{-h.x, 0}, {kLine, size.y}, color);
    Bar(parent, "guideRight", centre + core::Vec2{h.x, 0}, {kLine, size.y}, color);
}

}  // namespace

void LayoutGuideOutline::start() {
    if (!InAuthoringView()) {
        // The base class does the removal in a normal run, so this override has to call it on that
        // path.
        DestroyScriptInGameBase::start();
        return;
    }
    // The size is read once, here; set it before the component starts, as later changes do not
    // move the bars.
    Frame(gameObject(), {0, 0}, size, color);
}

namespace RoundLayoutGuides {

void Outline(core::GameObject& piece, core::Vec2 size) { piece.addComponent<LayoutGuideOutline>().size = size; }

void Build(core::Scene& scene) {
    auto& root = scene.createRoot("LayoutGuides");
    root.addComponent<AutoDestroyOnPlay>();
    // The left column (x 8 ... 376) under the calls.
    const core::Color column = core::Color::hex(0x3FD0FF);
    // 192 - 184 = 8 and 192 + 184 = 376 across; 1090 - 830 = 260 and 1090 + 830 = 1920 down, the
    // foot of the screen.
    Frame(root, {192, 1090}, {368, 1660}, column);
    // An L in each corner of the screen, placed by the camera: wherever the
    // world's edges fall, these sit on them.
    const core::Color corner = core::Color::hex(0xFFD23F);
    struct Corner {
        const char* name;
        bool right, bottom;
    };
    for (const Corner& c : {Corner{"cornerTopLeft", false, false}, Corner{"cornerTopRight", true, false},
                            Corner{"cornerBottomLeft", false, true}, Corner{"cornerBottomRight", true, true}}) {
        auto& mark = root.addChild(c.name);
        auto& edge = mark.addComponent<SpriteEdgeAligner>();
        edge.left = !c.right;
        edge.right = c.right;
        edge.top = !c.bottom;
        edge.bottom = c.bottom;
        // The pivot is the bar's own corner, so both arms grow inwards from the mark: at the
        // bottom right, {1, 1} puts the 90 px arms to the left and above.
        const core::Vec2 pivot{c.right ? 1.f : 0.f, c.bottom ? 1.f : 0.f};
        Bar(mark, "across", {}, {90, kLine * 2}, corner, pivot);
        Bar(mark, "down", {}, {kLine * 2, 90}, corner, pivot);
    }
}

}  // namespace RoundLayoutGuides
