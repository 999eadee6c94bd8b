#pragma once
// Graphic: base of the UI elements that draw (Image, RawImage, Text).
//
// Graphics are not Drawables: their Canvas draws its tree in child order, so
// later siblings cover earlier ones. Each frame a graphic builds its mesh in
// its RectTransform's local space through populateMesh(), lets every
// MeshModifier component of its object change it, and hands it to a
// MaterialDrawer component of its object if there is one (a material with its
// own textures), else draws it with mainTexture().
//
// Ownership: the GameObject owns the graphic; the mesh is rebuilt per frame and
// owned by the drawing call.
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "core/Renderer.h"
#include "core/Texture.h"

namespace core::ui {

class RectTransform;
class Graphic;

// Vertices (local position, colour, uv) and triangles of a UI mesh.
class MeshBuilder {
public:
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void clear() {
        vertices.clear();
        indices.clear();
    }
    int addVertex(Vec2 pos, Color color, Vec2 uv) {
        vertices.push_back({pos, color, uv});
        return static_cast<int>(vertices.size()) - 1;
    }
    void addTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    // A rectangle with uv rectangle `uv` (top-left at uv.x, uv.y).
    void addQuad(const Rect& r, const Rect& uv, Color color);
    // Triangle fan of a convex polygon; uvs map `bounds` linearly onto `uv`.
    void addConvexPolygon(const std::vector<Vec2>& pts, const Rect& bounds, const Rect& uv, Color color);
    // Sum of the triangles' areas (tests and fill checks).
    float area() const;
};

// Changes a graphic's mesh after it was built (waving flags, skews).
struct MeshModifier {
    virtual ~MeshModifier() = default;
    virtual void modifyMesh(const Graphic& graphic, MeshBuilder& mesh) = 0;
};

// Draws a graphic's mesh in place of the plain texture draw: a material
// component that combines several textures implements this. `toScreen`
// maps mesh positions to design pixels; vertex colours already carry the
// graphic's colour, tint and group opacity. Return false to fall back to the
// plain draw.
struct MaterialDrawer {
    virtual ~MaterialDrawer() = default;
    virtual bool drawMesh(const Graphic& graphic, const MeshBuilder& mesh, Renderer& renderer,
                          const Affine& toScreen) = 0;
};

class Graphic : public Component {
public:
    Color color = Color::white();
    // Multiplies `color` when drawn; buttons animate it so game code that sets
    // `color` does not fight the pressed/disabled look.
    Color tint = Color::white();
    bool raycastTarget = true;
    BlendMode blend = BlendMode::Alpha;

    RectTransform* rectTransform() const;
    // Local rectangle (origin at the pivot); empty without a RectTransform.
    Rect rect() const;

    // Builds this graphic's mesh in local space. The default is a rectangle
    // over rect() in `color`.
    virtual void populateMesh(MeshBuilder& mesh);
    virtual Texture mainTexture() const { return {}; }
    // Kept for code written against a toolkit that caches meshes; meshes are
    // rebuilt every frame here, so these do nothing.
    void setVerticesDirty() {}
    void setAllDirty() {}

    // Canvas: draws with the inherited opacity `alpha`.
    virtual void drawGraphic(Renderer& renderer, float alpha);
    // Builds the mesh with modifiers applied (what drawGraphic draws).
    void buildMesh(MeshBuilder& mesh);

protected:
    // Draws `mesh` (local space) with `tex`, or hands it to a MaterialDrawer.
    void submit(Renderer& renderer, MeshBuilder& mesh, const Texture& tex, float alpha);
};

}  // namespace core::ui
