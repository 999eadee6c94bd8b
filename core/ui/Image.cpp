/*
 * Turns a sprite into quads and polygons in the rectangle's local space. populateMesh first lets
 * drawRect fit the rectangle to the sprite's proportions, then branches on the type: nine cells, a
 * straight cut, a radial cut or one plain quad. Every cut trims position and uv together, so a
 * partial fill uncovers the picture and does not squeeze it. The radial kinds share one routine: a
 * table gives centre, start angle and full sweep, and the box is clipped against rays from that
 * centre. Nothing is kept between calls.
 */
#include "core/ui/Image.h"

#include "core/GameObject.h"
#include "core/ui/RectTransform.h"

namespace core::ui {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.f;

// With y pointing down, growing angles turn clockwise on screen: 0 gives (1, 0), right, and 90
// gives (0, 1), down.
Vec2 dirOf(float deg) { return {std::cos(deg * kDegToRad), std::sin(deg * kDegToRad)}; }
// Positive when b lies clockwise of a on screen: right (1, 0) with down (0, 1) gives 1. The radial
// clipping relies on this sign.
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Keeps the part of a convex polygon where side(p) >= 0 (side is linear).
template <class F>
std::vector<Vec2> clipPolygon(const std::vector<Vec2>& poly, F side) {
    std::vector<Vec2> out;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        const float sa = side(a), sb = side(b);
        if (sa >= 0) out.push_back(a);
        // The edge crosses the line, so one side is >= 0 and the other < 0, and the divisor cannot
        // be zero. With sa = 3 and sb = -1 the cut lies at 3 / 4 of the way from a to b.
        if ((sa >= 0) != (sb >= 0)) out.push_back(Vec2::lerp(a, b, sa / (sa - sb)));
    }
    return out;
}

// Radial fill set-up per method and origin: centre as a fraction of the
// rectangle, the clockwise start angle (0 = right, 90 = down) and the sweep
// of a full fill.
struct RadialSetup {
    Vec2 center;
    float cwStart;
    float full;
};
RadialSetup radialSetup(Image::FillMethod m, int origin) {
    // Keeps the table indices in 0..3 for any authored value: 4 wraps to 0, -1 to 3.
    origin &= 3;
    if (m == Image::FillMethod::Radial90) {
        // Bottom left turns around (0, 1) from 270 (up) to 360 (right), which stays inside the
        // rectangle.
        static const Vec2 corners[] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        static const float starts[] = {270, 0, 90, 180};
        return {corners[origin], starts[origin], 90};
    }
    if (m == Image::FillMethod::Radial180) {
        static const Vec2 edges[] = {{0.5f, 1}, {0, 0.5f}, {0.5f, 0}, {1, 0.5f}};
        static const float starts[] = {180, 270, 0, 90};
        return {edges[origin], starts[origin], 180};
    }
    static const float starts[] = {90, 0, 270, 180};
    return {{0.5f, 0.5f}, starts[origin], 360};
}

}  // namespace

void Image::setNativeSize() {
    auto* rt = rectTransform();
    if (!rt || !sprite) return;
    // With both anchors on one point the parent's size adds nothing, so sizeDelta is the size
    // itself.
    rt->setAnchorMax(rt->anchorMin());
    rt->setSizeDelta(sprite.pixelSize());
}

Rect Image::drawRect() const {
    Rect r = rect();
    if (!preserveAspect || !sprite || type == Type::Sliced) return r;
    const Vec2 ps = sprite.pixelSize();
    if (ps.x <= 0 || ps.y <= 0 || r.w <= 0 || r.h <= 0) return r;
    const auto* rt = rectTransform();
    const Vec2 pivot = rt ? rt->pivot() : Vec2{0.5f, 0.5f};
    const float spriteAspect = ps.x / ps.y;
    if (r.w / r.h > spriteAspect) {
        const float w = r.h * spriteAspect;
        // The spare width is shared out by the pivot, so the pivot point stays put. A square
        // sprite in a 200 x 100 rectangle with pivot 0.5 becomes 100 wide and moves right by 50.
        r.x += (r.w - w) * pivot.x;
        r.w = w;
    } else {
        const float h = r.w / spriteAspect;
        r.y += (r.h - h) * pivot.y;
        r.h = h;
    }
    return r;
}

void Image::populateMesh(MeshBuilder& mesh) {
    const Rect r = drawRect();
    switch (type) {
        case Type::Sliced:
            if (sprite.hasBorder()) {
                addSliced(mesh, r);
                return;
            }
            break;
        case Type::Filled: addFilled(mesh, r); return;
        case Type::Simple: break;
    }
    mesh.addQuad(r, sprite.uv, color);
}

void Image::addSliced(MeshBuilder& mesh, const Rect& r) const {
    const Vec2 tex{static_cast<float>(sprite.texture.width()), static_cast<float>(sprite.texture.height())};
    float bl = sprite.borderLeft, br = sprite.borderRight, bt = sprite.borderTop, bb = sprite.borderBottom;
    // A rectangle smaller than its borders shrinks them evenly.
    const float sx = (bl + br) > r.w && bl + br > 0 ? r.w / (bl + br) : 1.f;
    const float sy = (bt + bb) > r.h && bt + bb > 0 ? r.h / (bt + bb) : 1.f;
    // Borders of 20 + 20 in a width of 30 scale by 0.75 to 15 each, which leaves a middle column
    // of no width that the loop skips. The uv columns below keep the unscaled borders, so corners
    // shrink whole and are not cropped.
    const float xs[] = {r.x, r.x + bl * sx, r.x + r.w - br * sx, r.x + r.w};
    const float ys[] = {r.y, r.y + bt * sy, r.y + r.h - bb * sy, r.y + r.h};
    const Rect& u = sprite.uv;
    const float us[] = {u.x, u.x + bl / tex.x, u.x + u.w - br / tex.x, u.x + u.w};
    const float vs[] = {u.y, u.y + bt / tex.y, u.y + u.h - bb / tex.y, u.y + u.h};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            const Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (cell.w <= 0 || cell.h <= 0) continue;
            mesh.addQuad(cell, {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, color);
        }
}

void Image::addFilled(MeshBuilder& mesh, const Rect& r) const {
    const float amount = clamp01(fillAmount);
    if (amount <= 0) return;
    const Rect& u = sprite.uv;
    if (fillMethod == FillMethod::Horizontal) {
        // A quarter fill from the right of a 200 wide rectangle starts 150 in, is 50 wide and
        // takes the last quarter of the uv width.
        const bool fromRight = fillOrigin == Right;
        const float w = r.w * amount, uw = u.w * amount;
        mesh.addQuad({fromRight ? r.x + r.w - w : r.x, r.y, w, r.h},
                     {fromRight ? u.x + u.w - uw : u.x, u.y, uw, u.h}, color);
        return;
    }
    if (fillMethod == FillMethod::Vertical) {
        const bool fromTop = fillOrigin == Top;
        const float h = r.h * amount, uh = u.h * amount;
        mesh.addQuad({r.x, fromTop ? r.y : r.y + r.h - h, r.w, h},
                     {u.x, fromTop ? u.y : u.y + u.h - uh, u.w, uh}, color);
        return;
    }
    addRadial(mesh, r);
}

void Image::addRadial(MeshBuilder& mesh, const Rect& r) const {
    const float amount = clamp01(fillAmount);
    const RadialSetup s = radialSetup(fillMethod, fillOrigin);
    const std::vector<Vec2> box = {r.min(), {r.x + r.w, r.y}, r.max(), {r.x, r.y + r.h}};
    if (amount >= 1) {
        mesh.addConvexPolygon(box, r, sprite.uv, color);
        return;
    }
    const Vec2 c{r.x + r.w * s.center.x, r.y + r.h * s.center.y};
    // Counter-clockwise fills hold the far end of the sweep fixed. A quarter of Radial360 from the
    // bottom covers 90..180 clockwise (down to left), but 360..450 counter-clockwise (right to
    // down).
    const float sweep = s.full * amount;
    // The swept sector, as seen on screen, from angle a0 to a0 + sweep.
    const float a0 = fillClockwise ? s.cwStart : s.cwStart + s.full - sweep;
    // Wedges of at most 90 degrees are the intersection of two half-planes.
    const int pieces = std::max(1, static_cast<int>(std::ceil(sweep / 90.f - 1e-4f)));
    // Neighbouring wedges share their boundary angle, so they meet without overlap: a sweep of 135
    // gives two of 67.5 degrees.
    for (int i = 0; i < pieces; ++i) {
        const float a = a0 + sweep * i / pieces, b = a0 + sweep * (i + 1) / pieces;
        const Vec2 da = dirOf(a), db = dirOf(b);
        // The first clip keeps what lies clockwise of the start ray, the second what lies
        // counter-clockwise of the end ray. Passing r as the bounds, not the clipped shape, keeps
        // each uv where it is in the full picture.
        auto poly = clipPolygon(box, [&](Vec2 p) { return cross(da, p - c); });
        poly = clipPolygon(poly, [&](Vec2 p) { return cross(p - c, db); });
        mesh.addConvexPolygon(poly, r, sprite.uv, color);
    }
}

}  // namespace core::ui
