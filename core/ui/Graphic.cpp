/*
 * Builds the triangles of a UI element and hands them to the renderer. drawGraphic runs the steps
 * in order: populateMesh makes the basic shape, the MeshModifier components change it, and submit
 * applies tint and alpha before drawing.
 */
#include "core/ui/Graphic.h"

#include "core/GameObject.h"
#include "core/ui/RectTransform.h"

namespace core::ui {

void MeshBuilder::addQuad(const Rect& r, const Rect& uv, Color color) {
    const int a = addVertex({r.x, r.y}, color, {uv.x, uv.y});
    const int b = addVertex({r.x + r.w, r.y}, color, {uv.x + uv.w, uv.y});
    const int c = addVertex({r.x + r.w, r.y + r.h}, color, {uv.x + uv.w, uv.y + uv.h});
    const int d = addVertex({r.x, r.y + r.h}, color, {uv.x, uv.y + uv.h});
    addTriangle(a, b, c);
    addTriangle(a, c, d);
}

// The points form a fan around the first one, so five points give triangles 0-1-2, 0-2-3 and
// 0-3-4, offset by the vertices already present. This holds only for convex outlines. Empty bounds
// are refused because the uv mapping divides by them.
void MeshBuilder::addConvexPolygon(const std::vector<Vec2>& pts, const Rect& bounds, const Rect& uv, Color color) {
    if (pts.size() < 3 || bounds.w == 0 || bounds.h == 0) return;
    const int first = static_cast<int>(vertices.size());
    for (const Vec2& p : pts) {
        const Vec2 f{(p.x - bounds.x) / bounds.w, (p.y - bounds.y) / bounds.h};
        addVertex(p, color, {uv.x + f.x * uv.w, uv.y + f.y * uv.h});
    }
    for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i) addTriangle(first, first + i, first + i + 1);
}

float MeshBuilder::area() const {
    float sum = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec2 a = vertices[indices[i]].pos, b = vertices[indices[i + 1]].pos, c = vertices[indices[i + 2]].pos;
        // Half the cross product is the triangle's area; fabs makes the winding irrelevant.
        // Overlapping triangles are each counted in full.
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return sum;
}

RectTransform* Graphic::rectTransform() const { return gameObject().getComponent<RectTransform>(); }

Rect Graphic::rect() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect{};
}

void Graphic::populateMesh(MeshBuilder& mesh) { mesh.addQuad(rect(), {0, 0, 1, 1}, color); }

void Graphic::buildMesh(MeshBuilder& mesh) {
    mesh.clear();
    populateMesh(mesh);
    // Modifiers run in component order, each working on the result of the one before.
    for (auto& c : gameObject().components())
        if (auto* m = dynamic_cast<MeshModifier*>(c.get()); m && c->enabled() && !c->isDestroyed())
            m->modifyMesh(*this, mesh);
}

void Graphic::drawGraphic(Renderer& renderer, float alpha) {
    MeshBuilder mesh;
    buildMesh(mesh);
    submit(renderer, mesh, mainTexture(), alpha);
}

void Graphic::submit(Renderer& renderer, MeshBuilder& mesh, const Texture& tex, float alpha) {
    if (mesh.vertices.empty()) return;
    const Color mul = tint.withAlpha(tint.a * alpha);
    bool visible = false;
    for (Vertex& v : mesh.vertices) {
        // The colours are multiplied in place, so submitting the same mesh again would apply tint
        // and alpha twice.
        v.color = v.color * mul;
        visible = visible || v.color.a > 0.002f;
    }
    if (!visible) return;
    const Affine toScreen = gameObject().worldMatrix();
    // The first MaterialDrawer that returns true has drawn the mesh itself and replaces the plain
    // draw below.
    for (auto& c : gameObject().components())
        if (auto* m = dynamic_cast<MaterialDrawer*>(c.get()); m && c->enabled() && !c->isDestroyed())
            if (m->drawMesh(*this, mesh, renderer, toScreen)) return;
    renderer.drawGeometry(tex ? &tex : nullptr, mesh.vertices, mesh.indices, toScreen, blend);
}

}  // namespace core::ui
