#include "core/gfx/MaterialDraw.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "core/Log.h"

namespace core {
namespace {

// Depth maps are kept at most this many samples a side (each the mean of
// the map's pixels it covers), finer than any grid that bends a picture.
constexpr int kDepthSamples = 128;

// Switches the renderer to `target` for the life of the guard, then back to
// whatever it drew into before (the screen, or another target).
class TargetGuard {
public:
    TargetGuard(SDL_Renderer* r, SDL_Texture* target) : r_(r), prev_(SDL_GetRenderTarget(r)) {
        ok_ = SDL_SetRenderTarget(r_, target) == 0;
    }
    ~TargetGuard() { SDL_SetRenderTarget(r_, prev_); }
    bool ok() const { return ok_; }

private:
    SDL_Renderer* r_;
    SDL_Texture* prev_;
    bool ok_ = false;
};

class BlendGuard {
public:
    BlendGuard(SDL_Texture* t, SDL_BlendMode mode) : t_(t) {
        SDL_GetTextureBlendMode(t_, &old_);
        ok_ = SDL_SetTextureBlendMode(t_, mode) == 0;
    }
    ~BlendGuard() { SDL_SetTextureBlendMode(t_, old_); }
    bool ok() const { return ok_; }

private:
    SDL_Texture* t_;
    SDL_BlendMode old_ = SDL_BLENDMODE_BLEND;
    bool ok_ = false;
};

Texture composeOnGpu(Renderer& r, const Texture& color, const Texture& mask) {
    // Colour untouched, destination alpha multiplied by the mask's alpha.
    const SDL_BlendMode multiplyAlpha =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    BlendGuard maskBlend(mask.sdl(), multiplyAlpha);
    if (!maskBlend.ok()) return {};  // renderer without custom blends
    Texture out = r.createRenderTarget(color.width(), color.height());
    if (!out) return {};
    TargetGuard target(r.sdl(), out.sdl());
    if (!target.ok()) return {};
    SDL_SetRenderDrawColor(r.sdl(), 0, 0, 0, 0);
    SDL_RenderClear(r.sdl());
    {
        BlendGuard copy(color.sdl(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(r.sdl(), color.sdl(), nullptr, nullptr);
    }
    SDL_RenderCopy(r.sdl(), mask.sdl(), nullptr, nullptr);
    return out;
}

Texture composeOnCpu(Renderer& r, const Texture& color, const Texture& mask) {
    std::vector<uint8_t> px = readTexturePixels(r, color);
    const std::vector<uint8_t> mk = readTexturePixels(r, mask);
    if (px.empty() || mk.empty()) return {};
    const int cw = color.width(), ch = color.height(), mw = mask.width(), mh = mask.height();
    for (int y = 0; y < ch; ++y) {
        const int my = std::min(mh - 1, y * mh / ch);
        for (int x = 0; x < cw; ++x) {
            const int mx = std::min(mw - 1, x * mw / cw);
            uint8_t& a = px[(static_cast<size_t>(y) * cw + x) * 4 + 3];
            const uint8_t ma = mk[(static_cast<size_t>(my) * mw + mx) * 4 + 3];
            a = static_cast<uint8_t>((a * ma + 127) / 255);
        }
    }
    Texture out = r.createStreamingTexture(cw, ch);
    if (!out || SDL_UpdateTexture(out.sdl(), nullptr, px.data(), cw * 4) != 0) return {};
    return out;
}

const Texture& maskedTexture(Renderer& r, const Material& m, const Texture& color, const Texture& mask) {
    Material::Cache& c = m.cache();
    if (!(c.maskColor == color) || !(c.maskAlpha == mask) || !c.masked) {
        c.maskColor = color;
        c.maskAlpha = mask;
        c.masked = composeAlphaMask(r, color, mask);
        if (!c.masked) {
            logError("material " + m.name + ": alpha mask could not be applied");
            c.masked = color;  // shown unmasked rather than not at all
        }
    }
    return c.masked;
}

// Depth 0..1 at a texture coordinate, blended between the four nearest
// cached samples of the map (the nearest one alone turns a soft edge into
// steps as wide as a sample).
float depthAt(const Material::Cache& c, Vec2 uv) {
    if (c.depth.empty()) return 1.f;
    const float fx = clamp01(uv.x) * static_cast<float>(c.depthW - 1);
    const float fy = clamp01(uv.y) * static_cast<float>(c.depthH - 1);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const int x1 = std::min(x0 + 1, c.depthW - 1), y1 = std::min(y0 + 1, c.depthH - 1);
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    const auto at = [&](int x, int y) { return c.depth[static_cast<size_t>(y) * c.depthW + x]; };
    const float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * tx;
    const float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * tx;
    return top + (bottom - top) * ty;
}

// A near thing shifts further than the far thing beside it; where the
// difference is more than a grid cell the cell would fold and show a piece
// of picture twice, mirrored. Along each row and column the nearer vertex
// keeps its place and the farther is held just past it (a quarter of a
// cell: a cell thinner than a texel draws the wrong part of the texture on
// the software renderer), so the near thing covers the far one as it would
// in depth. `depth` is per vertex of a buildGrid grid.
void unfold(std::vector<Vertex>& verts, const std::vector<float>& depth, int columns, int rows) {
    const int stride = columns + 1;
    const auto lane = [&](int first, int step, int count, float Vec2::*axis, float gap) {
        // Forward: a nearer vertex pushes the farther ones after it.
        for (int k = 1; k < count; ++k) {
            const int a = first + (k - 1) * step, b = first + k * step;
            if (verts[b].uv.*axis < verts[a].uv.*axis + gap && depth[a] >= depth[b])
                verts[b].uv.*axis = verts[a].uv.*axis + gap;
        }
        // Backward: what is still folded has its nearer vertex after it.
        for (int k = count - 2; k >= 0; --k) {
            const int a = first + k * step, b = first + (k + 1) * step;
            if (verts[a].uv.*axis > verts[b].uv.*axis - gap) verts[a].uv.*axis = verts[b].uv.*axis - gap;
        }
    };
    const float gapX = 0.25f / static_cast<float>(columns), gapY = 0.25f / static_cast<float>(rows);
    for (int j = 0; j <= rows; ++j) lane(j * stride, 1, stride, &Vec2::x, gapX);
    for (int i = 0; i <= columns; ++i) lane(i, stride, rows + 1, &Vec2::y, gapY);
}

// The columns of a grid made by buildGrid (its first row runs along v = 0),
// or 0 when the vertices are not such a grid.
int gridColumns(const std::vector<Vertex>& verts, int& rows) {
    int columns = 0;
    while (columns + 1 < static_cast<int>(verts.size()) && verts[static_cast<size_t>(columns) + 1].uv.y == 0.f) ++columns;
    if (columns == 0 || verts.size() % static_cast<size_t>(columns + 1) != 0) return 0;
    rows = static_cast<int>(verts.size()) / (columns + 1) - 1;
    return rows > 0 ? columns : 0;
}

void refreshDepth(Renderer& r, const Material& m, const Texture& map) {
    Material::Cache& c = m.cache();
    if (c.depthMap == map) return;
    c.depthMap = map;
    c.depth.clear();
    if (!map) return;
    const std::vector<uint8_t> px = readTexturePixels(r, map);
    if (px.empty()) return;
    c.depthW = std::min(map.width(), kDepthSamples);
    c.depthH = std::min(map.height(), kDepthSamples);
    c.depth.resize(static_cast<size_t>(c.depthW) * c.depthH);
    for (int y = 0; y < c.depthH; ++y)
        for (int x = 0; x < c.depthW; ++x) {
            const int x0 = x * map.width() / c.depthW, x1 = std::max(x0 + 1, (x + 1) * map.width() / c.depthW);
            const int y0 = y * map.height() / c.depthH, y1 = std::max(y0 + 1, (y + 1) * map.height() / c.depthH);
            int sum = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) sum += px[(static_cast<size_t>(sy) * map.width() + sx) * 4];
            c.depth[static_cast<size_t>(y) * c.depthW + x] = static_cast<float>(sum) / (255.f * (x1 - x0) * (y1 - y0));
        }
}

Color bilerp(const Color corners[4], Vec2 uv) {
    const float u = clamp01(uv.x), v = clamp01(uv.y);
    const Color top = Color::lerp(corners[0], corners[1], u);
    const Color bottom = Color::lerp(corners[3], corners[2], u);
    return Color::lerp(top, bottom, v);
}

}  // namespace

GridSize materialGrid(const Material& mat, int columns, int rows, bool bent) {
    // Plain pictures are one quad; a gradient needs a grid to blend four
    // corners without a seam along the diagonal.
    if (!bent && mat.mode != MaterialMode::DisplacementGrid && mat.mode != MaterialMode::VertexGradient) return {1, 1};
    // No cell smaller than a texel: SDL's software renderer draws such
    // triangles with the wrong part of the texture.
    if (const Texture t = mat.texture("_MainTex")) {
        columns = std::min(columns, t.width());
        rows = std::min(rows, t.height());
    }
    return {std::max(1, columns), std::max(1, rows)};
}

void buildGrid(const Rect& local, int columns, int rows, Color color, std::vector<Vertex>& verts,
               std::vector<int>& indices) {
    columns = std::max(1, columns);
    rows = std::max(1, rows);
    verts.clear();
    indices.clear();
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= columns; ++i) {
            const Vec2 uv{static_cast<float>(i) / columns, static_cast<float>(j) / rows};
            verts.push_back({{local.x + uv.x * local.w, local.y + uv.y * local.h}, color, uv});
        }
    const int stride = columns + 1;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            const int a = j * stride + i, b = a + 1, c = a + stride + 1, d = a + stride;
            indices.insert(indices.end(), {a, b, c, a, c, d});
        }
}

Texture prepareMaterialMesh(Renderer& r, const Material& m, std::vector<Vertex>& verts, Color tint) {
    const Color base = m.getColor("_Color") * tint;
    auto tintAll = [&](Color c) {
        for (auto& v : verts) v.color = v.color * c;
    };
    switch (m.mode) {
        case MaterialMode::Unlit:
            tintAll(base);
            return m.texture("_MainTex");
        case MaterialMode::Lit:
            tintAll(base * m.getColor("_LightColor"));
            return m.texture("_MainTex");
        case MaterialMode::ColorAlphaMask: {
            tintAll(base);
            const Texture color = m.hasTexture("_ColorTex") ? m.texture("_ColorTex") : m.texture("_MainTex");
            const Texture mask = m.texture("_AlphaTex");
            if (!color || !mask) return color;
            return maskedTexture(r, m, color, mask);
        }
        case MaterialMode::DisplacementGrid: {
            tintAll(base);
            refreshDepth(r, m, m.texture("_ParallaxMap"));
            const Vec2 shift = Vec2{m.getFloat("_XOffset"), m.getFloat("_YOffset")} * m.getFloat("_Parallax", 0.05f);
            const Material::Cache& c = m.cache();
            int rows = 0;
            const int columns = c.depth.empty() ? 0 : gridColumns(verts, rows);
            std::vector<float> depth(verts.size());
            for (size_t i = 0; i < verts.size(); ++i) {
                depth[i] = depthAt(c, verts[i].uv);
                const Vec2 uv = verts[i].uv + shift * depth[i];
                verts[i].uv = {clamp01(uv.x), clamp01(uv.y)};
            }
            if (columns > 0) {
                unfold(verts, depth, columns, rows);
                for (auto& v : verts) v.uv = {clamp01(v.uv.x), clamp01(v.uv.y)};
            }
            return m.texture("_MainTex");
        }
        case MaterialMode::VertexGradient: {
            Color corners[4];
            corners[0] = m.getColor("_Color");
            corners[1] = m.getColor("_Color2", corners[0]);
            corners[2] = m.getColor("_Color3", corners[1]);
            corners[3] = m.getColor("_Color4", corners[2]);
            for (auto& v : verts) v.color = v.color * bilerp(corners, v.uv) * tint;
            return m.texture("_MainTex");
        }
    }
    return {};
}

void drawMaterialQuad(Renderer& r, const Material& mat, const Affine& m, const Rect& local, Color tint, float alpha,
                      const Affine& view, BlendMode blend, int gridColumns, int gridRows) {
    std::vector<Vertex> verts;
    std::vector<int> idx;
    const GridSize g = materialGrid(mat, gridColumns, gridRows);
    buildGrid(local, g.columns, g.rows, Color::white(), verts, idx);
    const Texture tex = prepareMaterialMesh(r, mat, verts, tint.withAlpha(tint.a * alpha));
    const Affine full = view * m;
    for (auto& v : verts) v.pos = full.apply(v.pos);
    r.drawGeometry(tex ? &tex : nullptr, verts, idx, Affine{}, blend);
}

void drawMaterialMesh(Renderer& r, const Material& mat, std::vector<Vertex> verts, const std::vector<int>& indices,
                      Color tint, BlendMode blend) {
    const Texture tex = prepareMaterialMesh(r, mat, verts, tint);
    // The software rasteriser leaves hairline gaps between triangles whose
    // shared edges fall between pixels; on whole pixels a bent grid closes.
    if (mat.mode == MaterialMode::DisplacementGrid && r.isSoftware())
        for (Vertex& v : verts) v.pos = {std::round(v.pos.x), std::round(v.pos.y)};
    r.drawGeometry(tex ? &tex : nullptr, verts, indices, Affine{}, blend);
}

Texture composeAlphaMask(Renderer& r, const Texture& color, const Texture& mask, MaskPath path) {
    if (!r.ok() || !color || !mask) return {};
    if (path != MaskPath::Cpu)
        if (Texture t = composeOnGpu(r, color, mask); t || path == MaskPath::Gpu) return t;
    return composeOnCpu(r, color, mask);
}

std::vector<uint8_t> readTexturePixels(Renderer& r, const Texture& t) {
    if (!r.ok() || !t) return {};
    const int w = t.width(), h = t.height();
    Texture rt = r.createRenderTarget(w, h);
    if (!rt) return {};
    TargetGuard target(r.sdl(), rt.sdl());
    if (!target.ok()) return {};
    SDL_SetRenderDrawColor(r.sdl(), 0, 0, 0, 0);
    SDL_RenderClear(r.sdl());
    {
        BlendGuard copy(t.sdl(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(r.sdl(), t.sdl(), nullptr, nullptr);
    }
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(r.sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) != 0) return {};
    return px;
}

bool writeTexturePixels(const Texture& t, const std::vector<uint8_t>& rgba) {
    if (!t || rgba.size() != static_cast<size_t>(t.width()) * static_cast<size_t>(t.height()) * 4) return false;
    return SDL_UpdateTexture(t.sdl(), nullptr, rgba.data(), t.width() * 4) == 0;
}

}  // namespace core
