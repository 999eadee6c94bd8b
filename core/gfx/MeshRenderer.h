#pragma once
// MeshRenderer: draws a Material over a rectangle at its object (a masked
// map, a parallax picture, a gradient backdrop). DisplacementGrid materials
// draw as a grid; `modifyVertices` may bend the rectangle's vertices in
// object space before they are drawn (waving flags).
//
// Ownership: the material is shared, so several renderers (or a cache of
// materials) can use one.
#include <functional>
#include <memory>
#include <vector>

#include "core/Renderer.h"
#include "core/gfx/Material.h"

namespace core {

class MeshRenderer : public Drawable {
public:
    std::shared_ptr<Material> material;
    Vec2 size{100, 100};  // design pixels
    Vec2 pivot{0.5f, 0.5f};
    Color color = Color::white();
    BlendMode blend = BlendMode::Alpha;
    int gridColumns = 16, gridRows = 16;
    bool drawInScreenSpace = false;  // with the UI, without the camera
    // Vertices in object space (pixels), uv 0..1; called every draw when set,
    // and then the rectangle is always a grid.
    std::function<void(std::vector<Vertex>&)> modifyVertices;

    void draw(RenderContext& ctx) override;
    bool screenSpace() const override { return drawInScreenSpace; }
    Rect localRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
};

}  // namespace core
