/*
 * Redraws a UI graphic's mesh with a material, first splitting a plain quad into a grid when the
 * material needs more vertices, then moving the points to the screen.
 */
#include "core/gfx/UiMaterial.h"

#include "core/gfx/MaterialDraw.h"

namespace core {
namespace {

Vertex mix(const Vertex& a, const Vertex& b, float t) {
    return {Vec2::lerp(a.pos, b.pos, t), Color::lerp(a.color, b.color, t), Vec2::lerp(a.uv, b.uv, t)};
}

// A UI quad (corners in the toolkit's order: top-left, top-right,
// bottom-right, bottom-left) split into a grid, each vertex blended from the
// corners.
void subdivideQuad(const std::vector<Vertex>& quad, int cols, int rows, std::vector<Vertex>& verts,
                   std::vector<int>& idx) {
    buildGrid({0, 0, 1, 1}, cols, rows, Color::white(), verts, idx);
    for (auto& v : verts) {
        // The grid spans the unit square, so its uv is the blend weight; copy it before the vertex
        // is overwritten. At (0.5, 0) the result is midway between the top corners.
        const Vec2 f = v.uv;
        v = mix(mix(quad[0], quad[1], f.x), mix(quad[3], quad[2], f.x), f.y);
    }
}

}  // namespace

bool UiMaterial::drawMesh(const ui::Graphic& graphic, const ui::MeshBuilder& mesh, Renderer& renderer,
                          const Affine& toScreen) {
    if (!material) return false;
    std::vector<Vertex> verts;
    std::vector<int> idx;
    const GridSize g = materialGrid(*material, gridColumns, gridRows);
    // Meshes with other vertex counts keep their own triangles, since the split relies on four
    // ordered corners.
    if (mesh.vertices.size() == 4 && (g.columns > 1 || g.rows > 1)) {
        subdivideQuad(mesh.vertices, g.columns, g.rows, verts, idx);
    } else {
        verts = mesh.vertices;
        idx = mesh.indices;
    }
    for (auto& v : verts) v.pos = toScreen.apply(v.pos);
    drawMaterialMesh(renderer, *material, std::move(verts), idx, Color::white(), graphic.blend);
    return true;
}

}  // namespace core
