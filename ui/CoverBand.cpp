#include "ui/CoverBand.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
using core::Color;
using core::Vec2;
using core::ui::MeshBuilder;

constexpr float kPi = 3.14159265f;
constexpr int kArcSteps = 24;
constexpr float kEdgeFeather = 1.5f;  // the fade that smooths the rounded end
constexpr float kShadowFeather = 22.f;
constexpr Vec2 kShadowOffset{8, 10};
constexpr float kLipHeight = 16.f;
// Past the far edge when filled, so no rounded end, feather or shadow shows
// on a covered screen.
constexpr float kOvershoot = 40.f;

// A ribbon along the sweep direction: u runs from the side it comes in from,
// v down the band. `tip` is where its rounded end reaches.
struct Ribbon {
    float tail, tip, top, bottom;
};

// Maps ribbon space to the band's local space, mirrored for bands coming
// from the right.
struct Frame {
    float x0, width;
    bool mirrored;
    Vec2 at(float u, float v) const { return {mirrored ? x0 + width - u : x0 + u, v}; }
};

// The outline of the ribbon from its top-tail corner round the end to its
// bottom-tail corner, each point with its outward direction.
void Outline(const Ribbon& rb, std::vector<Vec2>& pts, std::vector<Vec2>& normals) {
    const float r = (rb.bottom - rb.top) * 0.5f;
    const float centreU = std::max(rb.tip - r, rb.tail), centreV = rb.top + r;
    pts = {{rb.tail, rb.top}};
    normals = {{0, -1}};
    for (int i = 0; i <= kArcSteps; ++i) {
        const float a = -kPi * 0.5f + kPi * static_cast<float>(i) / kArcSteps;
        const Vec2 n{std::cos(a), std::sin(a)};
        pts.push_back({centreU + n.x * r, centreV + n.y * r});
        normals.push_back(n);
    }
    pts.push_back({rb.tail, rb.bottom});
    normals.push_back({0, 1});
}

// Fills the ribbon with a top-to-bottom gradient and fades its outline out
// over `feather` (the feather is what makes a blurred shadow of a plain shape).
void AddRibbon(MeshBuilder& mesh, const Frame& fr, const Ribbon& rb, Color top, Color bottom, float feather) {
    if (rb.tip <= rb.tail) return;
    std::vector<Vec2> pts, normals;
    Outline(rb, pts, normals);
    auto colourAt = [&](float v) { return Color::lerp(top, bottom, std::clamp((v - rb.top) / (rb.bottom - rb.top), 0.f, 1.f)); };
    const float midV = (rb.top + rb.bottom) * 0.5f;
    const int centre = mesh.addVertex(fr.at(std::max(rb.tip - (rb.bottom - rb.top) * 0.5f, rb.tail), midV), colourAt(midV), {0, 0});
    const int first = static_cast<int>(mesh.vertices.size());
    for (const Vec2& p : pts) mesh.addVertex(fr.at(p.x, p.y), colourAt(p.y), {0, 0});
    const int n = static_cast<int>(pts.size());
    for (int i = 0; i + 1 < n; ++i) mesh.addTriangle(centre, first + i, first + i + 1);
    mesh.addTriangle(centre, first + n - 1, first);  // the tail side
    if (feather <= 0) return;
    const int outer = static_cast<int>(mesh.vertices.size());
    for (int i = 0; i < n; ++i) {
        const Vec2 p = pts[i] + normals[i] * feather;
        mesh.addVertex(fr.at(p.x, p.y), colourAt(pts[i].y).withAlpha(0.f), {0, 0});
    }
    for (int i = 0; i + 1 < n; ++i) {
        mesh.addTriangle(first + i, outer + i, outer + i + 1);
        mesh.addTriangle(first + i, outer + i + 1, first + i + 1);
    }
}

Ribbon Shifted(Ribbon rb, Vec2 d) { return {rb.tail + d.x, rb.tip + d.x, rb.top + d.y, rb.bottom + d.y}; }
}  // namespace

void CoverBand::populateMesh(MeshBuilder& mesh) {
    const float amount = std::clamp(fillAmount, 0.f, 1.f);
    if (amount <= 0) return;
    const core::Rect r = rect();
    const float radius = r.h * 0.5f;
    const Frame fr{r.x, r.w, fromRight};
    const float tip = amount * (r.w + radius + kOvershoot);
    const Ribbon band{-kOvershoot, tip, r.y, r.y + r.h};

    AddRibbon(mesh, fr, Shifted(band, kShadowOffset), shadowColor, shadowColor, kShadowFeather);
    AddRibbon(mesh, fr, band, lipColor, lipColor, kEdgeFeather);
    const Ribbon face{band.tail, tip - kLipHeight * 0.5f, band.top, band.bottom - kLipHeight};
    AddRibbon(mesh, fr, face, topColor, bottomColor, kEdgeFeather);
    // The gloss: a thin pale ribbon near the top that stops short of the end.
    const float glossTop = band.top + r.h * 0.08f, glossBottom = band.top + r.h * 0.2f;
    const Ribbon gloss{band.tail, tip - radius * 0.55f, glossTop, glossBottom};
    const Color shine = Color::white().withAlpha(0.30f);
    AddRibbon(mesh, fr, gloss, shine, shine.withAlpha(0.12f), kEdgeFeather);
}
