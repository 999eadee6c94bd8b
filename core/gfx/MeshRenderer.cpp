/*
 * Without a vertex callback the shared quad drawing does everything; with one, a fresh white grid
 * is built, bent and projected on each draw.
 */
#include "core/gfx/MeshRenderer.h"

#include "core/GameObject.h"
#include "core/gfx/MaterialDraw.h"

namespace core {

void MeshRenderer::draw(RenderContext& ctx) {
    if (!material || color.a * ctx.alpha <= 0.001f) return;
    if (!modifyVertices) {
        drawMaterialQuad(ctx.renderer, *material, gameObject().worldMatrix(), localRect(), color, ctx.alpha, ctx.view,
                         blend, gridColumns, gridRows);
        return;
    }
    std::vector<Vertex> verts;
    std::vector<int> idx;
    const GridSize g = materialGrid(*material, gridColumns, gridRows, /*bent=*/true);
    buildGrid(localRect(), g.columns, g.rows, Color::white(), verts, idx);
    modifyVertices(verts);
    const Texture tex = prepareMaterialMesh(ctx.renderer, *material, verts, color.withAlpha(color.a * ctx.alpha));
    // Positions are projected only now, because the callback and the material preparation work in
    // object space; the draw call therefore gets an identity transform.
    const Affine full = ctx.view * gameObject().worldMatrix();
    for (auto& v : verts) v.pos = full.apply(v.pos);
    ctx.renderer.drawGeometry(tex ? &tex : nullptr, verts, idx, Affine{}, blend);
}

}  // namespace core
