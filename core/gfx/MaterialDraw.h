#pragma once
// MaterialDraw: draws a Material over a rectangle or over a given mesh. The
// world MeshRenderer and the UI's raw images both come here.
//
// ColorAlphaMask composes its two pictures once into a cached texture: on a
// GPU renderer with a custom blend (colour kept, alpha multiplied by the
// mask's) into a render target; where the renderer lacks custom blends (the
// software renderer of headless runs) on the CPU, read back once.
#include <vector>

#include "core/Renderer.h"
#include "core/gfx/Material.h"

namespace core {

// Triangles of a rectangle split into columns x rows cells; uv 0..1.
void buildGrid(const Rect& local, int columns, int rows, Color color, std::vector<Vertex>& verts,
               std::vector<int>& indices);

struct GridSize {
    int columns = 1, rows = 1;
};
// The cells a material is drawn with (at most the asked ones); `bent`: the
// caller moves the vertices, so even a plain picture needs the grid.
GridSize materialGrid(const Material& mat, int columns, int rows, bool bent = false);

// Applies the material's mode to a mesh (vertex colours, texture
// coordinates) and returns the texture to draw it with. `tint` multiplies
// every vertex colour (opacity in its alpha).
Texture prepareMaterialMesh(Renderer& r, const Material& m, std::vector<Vertex>& verts, Color tint);

// The material over `local` (object space), `m` maps it to the world and
// `view` the world to the screen. DisplacementGrid is drawn as a grid of
// `gridColumns` x `gridRows` cells.
void drawMaterialQuad(Renderer& r, const Material& mat, const Affine& m, const Rect& local, Color tint,
                      float alpha, const Affine& view = {}, BlendMode blend = BlendMode::Alpha, int gridColumns = 16,
                      int gridRows = 16);
// A mesh already in screen space (UI).
void drawMaterialMesh(Renderer& r, const Material& mat, std::vector<Vertex> verts, const std::vector<int>& indices,
                      Color tint, BlendMode blend = BlendMode::Alpha);

// ---- helpers, exposed for tests and tools ----------------------------------------
enum class MaskPath { Auto, Gpu, Cpu };
// The colour picture with the mask's alpha (mask stretched over it). Empty
// when a picture is missing or the asked path is unavailable.
Texture composeAlphaMask(Renderer& r, const Texture& color, const Texture& mask, MaskPath path = MaskPath::Auto);
// RGBA bytes (row-major, 4 per pixel) of a texture, read back through a
// render target; empty on failure.
std::vector<uint8_t> readTexturePixels(Renderer& r, const Texture& t);
// Replaces every pixel of a streaming texture with `rgba` (row-major, 4
// bytes a pixel, exactly width x height); false when it could not.
bool writeTexturePixels(const Texture& t, const std::vector<uint8_t>& rgba);

}  // namespace core
