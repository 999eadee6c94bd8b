#pragma once
// UiBuild: short helpers that make scene builder code read like a layout
// description:
//
//   auto& canvas = ui::build::canvas(scene, "Canvas");
//   auto& panel  = ui::build::image(canvas, "panel", "sprites/ui/panel.svg", ui::Place::at({0.5f, 0.4f}, {900, 700}));
//   ui::build::text(panel, "title", "Hello", 64, ui::Place::top(60, {800, 90}));
//   auto& play = ui::build::button(canvas, "buttonPlay", "sprites/ui/button_green.svg",
//                                  ui::Place::at({0.5f, 0.8f}, {420, 150}), "Play");
//
// Sprites are SVG (or PNG) paths in the content folder, rasterised at the
// size they are placed at, so they stay sharp. An SVG keeps its aspect
// ratio (it is fitted into the size); panels that stretch use sliced().
#include <string>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "core/ui/Button.h"
#include "core/ui/Canvas.h"
#include "core/ui/Image.h"
#include "core/ui/RectTransform.h"
#include "core/ui/Text.h"

namespace core::ui {

// Where an element sits in its parent's rectangle.
struct Place {
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{};  // anchored position of the pivot
    Vec2 size{100, 100};  // size (sizeDelta)

    // Centre at a fraction of the parent (0,0 top-left .. 1,1 bottom-right).
    static Place at(Vec2 anchor, Vec2 size, Vec2 offset = {}) { return {anchor, anchor, {0.5f, 0.5f}, offset, size}; }
    // Top-centre, `y` design pixels below the parent's top edge.
    static Place top(float y, Vec2 size) { return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, y}, size}; }
    // Bottom-centre, `y` above the parent's bottom edge.
    static Place bottom(float y, Vec2 size) { return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -y}, size}; }
    // Top-left corner at `pos` from the parent's top-left.
    static Place topLeft(Vec2 pos, Vec2 size) { return {{0, 0}, {0, 0}, {0, 0}, pos, size}; }
    // Stretched over the parent with margins.
    static Place fill(float left = 0, float top = 0, float right = 0, float bottom = 0) {
        return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {(left - right) * 0.5f, (top - bottom) * 0.5f}, {-(left + right), -(top + bottom)}};
    }
};

namespace build {

// A root screen-space canvas.
GameObject& canvas(Scene& scene, const std::string& name, int sortingOrder = 0);
// An empty element (a container or a hit area).
GameObject& element(GameObject& parent, const std::string& name, const Place& p);
// Loads a sprite rasterised for `size` (SVG) or at its own size.
Sprite sprite(const std::string& path, Vec2 size = {});
Image& image(GameObject& parent, const std::string& name, const std::string& spritePath, const Place& p,
             Color color = Color::white());
// A 9-sliced panel: the SVG is rasterised once at `scale` of its own size and
// its corners (`border` SVG pixels on each side) keep their shape at any size.
Image& sliced(GameObject& parent, const std::string& name, const std::string& spritePath, const Place& p,
              float border, float scale = 0.5f, Color color = Color::white());
// A plain rectangle of colour (no sprite).
Image& rect(GameObject& parent, const std::string& name, const Place& p, Color color);
Text& text(GameObject& parent, const std::string& name, const std::string& str, int fontSize, const Place& p,
           Color color = Color::white(), TextAnchor align = TextAnchor::MiddleCenter, bool bold = true);
// A sprite button with an optional centred label (named "label").
Button& button(GameObject& parent, const std::string& name, const std::string& spritePath, const Place& p,
               const std::string& label = {}, int fontSize = 56);

}  // namespace build
}  // namespace core::ui
