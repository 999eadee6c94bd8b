#pragma once
// Image: a UI element showing a Sprite, stretched, 9-sliced or partly filled.
//
// Filled images cut their rectangle by fillAmount (0..1):
//   Horizontal  fillOrigin Left(0) / Right(1)
//   Vertical    fillOrigin Bottom(0) / Top(1)
//   Radial90    around a corner: BottomLeft(0), TopLeft(1), TopRight(2), BottomRight(3)
//   Radial180   around an edge's middle: Bottom(0), Left(1), Top(2), Right(3)
//   Radial360   around the centre, starting at Bottom(0), Right(1), Top(2), Left(3)
// fillClockwise picks the sweep direction of the radial kinds as seen on
// screen. Transition covers drive fillAmount every frame, and the mesh is
// rebuilt each frame, so changes show at once.
//
// Ownership: the sprite is a shared texture handle; the image owns nothing else.
#include "core/ui/Graphic.h"

namespace core::ui {

// A picture or a part of one, with optional 9-slice borders (in texture
// pixels: left, top, right, bottom) for panels that stretch.
struct Sprite {
    Texture texture;
    Rect uv{0, 0, 1, 1};
    float borderLeft = 0, borderTop = 0, borderRight = 0, borderBottom = 0;

    Sprite() = default;
    explicit Sprite(Texture t) : texture(std::move(t)) {}
    explicit operator bool() const { return bool(texture); }
    bool operator==(const Sprite& o) const { return texture == o.texture && uv == o.uv; }
    // Size of the shown part in texture pixels.
    Vec2 pixelSize() const {
        return {static_cast<float>(texture.width()) * uv.w, static_cast<float>(texture.height()) * uv.h};
    }
    bool hasBorder() const { return borderLeft > 0 || borderTop > 0 || borderRight > 0 || borderBottom > 0; }
};

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values, per method (ints like the fields authors set).
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum Origin180 { Bottom180 = 0, Left180 = 1, Top180 = 2, Right180 = 3 };
    enum Origin360 { Bottom360 = 0, Right360 = 1, Top360 = 2, Left360 = 3 };

    Sprite sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool fillCenter = true;  // sliced: draw the middle part

    // Sizes the rectangle to the sprite's pixels.
    void setNativeSize();

    void populateMesh(MeshBuilder& mesh) override;
    Texture mainTexture() const override { return sprite.texture; }

private:
    Rect drawRect() const;
    void addSliced(MeshBuilder& mesh, const Rect& r) const;
    void addFilled(MeshBuilder& mesh, const Rect& r) const;
    void addRadial(MeshBuilder& mesh, const Rect& r) const;
};

}  // namespace core::ui
