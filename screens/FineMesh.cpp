/*
 * Rebuilds the mesh by blending each quad's corner positions and texture coordinates over a
 * regular grid, then replaces the original with the result. The picture keeps its outline and
 * mapping.
 */
#include "screens/FineMesh.h"

#include <utility>
#include <vector>

void FineMesh::modifyMesh(const core::ui::Graphic&, core::ui::MeshBuilder& mesh) {
    // One cell would change nothing, and a mesh that isn't made of six-index quads is left as it
    // is.
    if (cells <= 1 || mesh.indices.size() % 6 != 0) return;
    core::ui::MeshBuilder out;
    // Each quad is two triangles over four corners: a b c, a c d.
    for (size_t q = 0; q + 5 < mesh.indices.size(); q += 6) {
        const auto& a = mesh.vertices[static_cast<size_t>(mesh.indices[q])];
        const auto& b = mesh.vertices[static_cast<size_t>(mesh.indices[q + 1])];
        const auto& c = mesh.vertices[static_cast<size_t>(mesh.indices[q + 2])];
        // The fourth corner is the sixth index, because a and c are repeated in the second
        // triangle.
        const auto& d = mesh.vertices[static_cast<size_t>(mesh.indices[q + 5])];
        const int base = static_cast<int>(out.vertices.size());
        const float n = static_cast<float>(cells);
        for (int j = 0; j <= cells; ++j)
            for (int i = 0; i <= cells; ++i) {
                const float u = static_cast<float>(i) / n, v = static_cast<float>(j) / n;
                auto lerp2 = [&](core::Vec2 p00, core::Vec2 p10, core::Vec2 p11, core::Vec2 p01) {
                    return (p00 * (1 - u) + p10 * u) * (1 - v) + (p01 * (1 - u) + p11 * u) * v;
                };
                out.addVertex(lerp2(a.pos, b.pos, c.pos, d.pos), a.color, lerp2(a.uv, b.uv, c.uv, d.uv));
            }
        for (int j = 0; j < cells; ++j)
            for (int i = 0; i < cells; ++i) {
                const int p = base + j * (cells + 1) + i;
                // A row holds cells + 1 points. With 8 cells, p = 0 gives triangles 0 1 10 and 0
                // 10 9.
                out.addTriangle(p, p + 1, p + cells + 2);
                out.addTriangle(p, p + cells + 2, p + cells + 1);
            }
    }
    mesh = std::move(out);
}
