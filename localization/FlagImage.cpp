/*
 * Replaces an image's mesh with a grid and moves its points along sine and cosine waves. Each
 * populateMesh call lets the base class build its mesh, captures the grid from the first one that
 * is not empty, and then rewrites the mesh from that stored grid. Offsets are added to the rest
 * positions each time, so they do not build up from frame to frame.
 */
#include "localization/FlagImage.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "core/Time.h"

void FlagImage::awake() { startTime_ = core::hasEngine() ? core::time().time : 0.0; }

void FlagImage::populateMesh(core::ui::MeshBuilder& mesh) {
    Image::populateMesh(mesh);
    if (mesh.vertices.empty()) return;
    if (firstTime) FirstTime(mesh);
    // Without an engine t is 0. The subtraction is done in double and only the difference becomes
    // a float, so a late start time costs the wave no precision.
    const double now = core::hasEngine() ? core::time().time : startTime_;
    DoFlagWave(mesh, static_cast<float>(now - startTime_));
}

void FlagImage::FirstTime(const core::ui::MeshBuilder& mesh) {
    originalVerts = mesh.vertices;
    minX = minY = minU = minV = 999999.f;
    maxX = maxY = maxU = maxV = -999999.f;
    for (const core::Vertex& v : originalVerts) {
        minX = std::min(minX, v.pos.x), maxX = std::max(maxX, v.pos.x);
        minY = std::min(minY, v.pos.y), maxY = std::max(maxY, v.pos.y);
        minU = std::min(minU, v.uv.x), maxU = std::max(maxU, v.uv.x);
        minV = std::min(minV, v.uv.y), maxV = std::max(maxV, v.uv.y);
    }
    const int nx = std::max(1, numVertsX), ny = std::max(1, numVertsY);
    // With a single column or row the minimum is used.
    auto frac = [](int i, int n) { return n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.f; };
    gridVerts.clear();
    gridUvs.clear();
    gridIndices.clear();
    for (int y = 0; y < ny; ++y)
        for (int x = 0; x < nx; ++x) {
            const float fx = frac(x, nx), fy = frac(y, ny);
            gridVerts.push_back({minX + (maxX - minX) * fx, minY + (maxY - minY) * fy});
            gridUvs.push_back({minU + (maxU - minU) * fx, minV + (maxV - minV) * fy});
        }
    for (int y = 0; y + 1 < ny; ++y)
        for (int x = 0; x + 1 < nx; ++x) {
            // With six columns the cell at (0, 0) gives the triangles 0, 1, 6 and 1, 7, 6, which
            // share the edge from 1 to 6.
            gridIndices.insert(gridIndices.end(), {CalcVertIndex(x, y), CalcVertIndex(x + 1, y), CalcVertIndex(x, y + 1)});
            gridIndices.insert(gridIndices.end(),
                               {CalcVertIndex(x + 1, y), CalcVertIndex(x + 1, y + 1), CalcVertIndex(x, y + 1)});
        }
    firstTime = false;
}

void FlagImage::DoFlagWave(core::ui::MeshBuilder& mesh, float t) const {
    if (originalVerts.empty()) return;
    // Colour and the like from this frame's own mesh, so fades and tints
    // still reach the waving flag.
    const core::Vertex first = mesh.vertices.empty() ? originalVerts.front() : mesh.vertices.front();
    const int nx = std::max(1, numVertsX);
    // The vertex kept in first is a copy, so it survives this clear.
    mesh.clear();
    for (size_t i = 0; i < gridVerts.size(); ++i) {
        // Undoes the row-by-row order: i = 8 with nx = 6 is column 2, row 1. numVertsX must
        // therefore keep the value the grid was built with.
        const int x = static_cast<int>(i) % nx, y = static_cast<int>(i) / nx;
        core::Vertex v = first;
        // With the default settings at t = 0, row 0 shifts by 0 and row 1 by 3 * sin(5), about
        // -2.88.
        v.pos.x = gridVerts[i].x + amplitudeY * std::sin(speedY * (t + waveLengthY * static_cast<float>(y)));
        v.pos.y = gridVerts[i].y + amplitudeX * std::cos(speedX * (t + waveLengthX * static_cast<float>(x)));
        v.uv = gridUvs[i];
        mesh.vertices.push_back(v);
    }
    mesh.indices = gridIndices;
}
