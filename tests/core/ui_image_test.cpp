// Image meshes: fills by amount and method, 9-slice panels, kept aspect.
#include "ui_fixture.h"

namespace uitest {
namespace {

// Tests here call buildMesh themselves through mesh() and judge the triangles by total area and by
// covers(), so no picture is drawn. Fields of the image may change between calls without another
// frame, because each mesh() builds anew from the current values.
class UiImage : public UiTest {
protected:
    // The frame gives the image its 200 x 200 rectangle before a test builds a mesh from it. With
    // the pivot at the top-left, local points run from 0 to 200 and y grows downwards.
    Image& square() {
        Image& img = image(*canvasObj, "Fill", {0, 0, 200, 200});
        img.type = Image::Type::Filled;
        frames();
        return img;
    }
    MeshBuilder mesh(Image& img) {
        MeshBuilder m;
        img.buildMesh(m);
        return m;
    }
    // Whether the mesh covers a local point (pivot at the top-left here).
    static bool covers(const MeshBuilder& m, Vec2 p) {
        // Writing the bound as i + 2 keeps an empty mesh out of the loop; size() - 2 would wrap
        // around, since size_t has no negative values.
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            const Vec2 a = m.vertices[m.indices[i]].pos, b = m.vertices[m.indices[i + 1]].pos,
                       c = m.vertices[m.indices[i + 2]].pos;
            // Cross product whose sign tells on which side of the line u-v the point q lies. For
            // the triangle (0,0), (200,0), (0,200) and the point (40,40) the three results are
            // 8000, 24000 and 8000.
            auto side = [](Vec2 u, Vec2 v, Vec2 q) { return (v.x - u.x) * (q.y - u.y) - (v.y - u.y) * (q.x - u.x); };
            const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
            const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
            // Mixed signs mean the point is outside. Comparing signs with each other accepts both
            // winding orders, and a zero, a point right on an edge, counts as covered.
            if (!(neg && pos)) return true;
        }
        return false;
    }
};

// The square reaches 100 px from its centre each way. An eighth turn cuts the triangle 100 * 100 /
// 2 = 5000. At 0.6 the sweep is 216 degrees: half the square, 20000, plus 36 degrees more, 5000 *
// tan(36) = 3632.7.
TEST_F(UiImage, RadialFillCoversTheSweptSector) {
    Image& img = square();
    img.fillMethod = Image::FillMethod::Radial360;
    img.fillOrigin = Image::Bottom360;
    const struct {
        float amount;
        float area;
    } cases[] = {{0, 0}, {0.125f, 5000}, {0.25f, 10000}, {0.5f, 20000}, {0.6f, 23632.7f}, {1, 40000}};
    for (auto c : cases) {
        SCOPED_TRACE(c.amount);
        img.fillAmount = c.amount;
        EXPECT_NEAR(mesh(img).area(), c.area, 1.f);
    }
}

TEST_F(UiImage, RadialFillSweepsClockwiseFromItsOrigin) {
    Image& img = square();
    img.fillMethod = Image::FillMethod::Radial360;
    img.fillOrigin = Image::Bottom360;
    img.fillAmount = 0.25f;
    // From six o'clock, clockwise on screen: the bottom-left quarter.
    EXPECT_TRUE(covers(mesh(img), {40, 160}));
    EXPECT_FALSE(covers(mesh(img), {160, 160}));
    EXPECT_FALSE(covers(mesh(img), {40, 40}));
    // Reversing the direction mirrors the quarter to the bottom-right, still starting at six
    // o'clock.
    img.fillClockwise = false;
    EXPECT_TRUE(covers(mesh(img), {160, 160}));
    EXPECT_FALSE(covers(mesh(img), {40, 160}));
    // From twelve o'clock, clockwise leads into the top-right quarter.
    img.fillOrigin = Image::Top360;
    img.fillClockwise = true;
    EXPECT_TRUE(covers(mesh(img), {160, 40}));
}

// Both methods give the same area at one half, so the point checks are what tells the shapes
// apart. The point (20,100) is 20 right of and 100 above the bottom-left corner, hence above the
// diagonal; (180,150) is 180 right and 50 above, hence below it.
TEST_F(UiImage, CornerAndEdgeRadialFills) {
    Image& img = square();
    img.fillMethod = Image::FillMethod::Radial90;
    img.fillOrigin = Image::BottomLeft;
    img.fillAmount = 0.5f;  // the triangle above the diagonal from the bottom-left corner
    EXPECT_NEAR(mesh(img).area(), 20000, 1.f);
    EXPECT_TRUE(covers(mesh(img), {20, 100}));
    EXPECT_FALSE(covers(mesh(img), {180, 150}));
    // The amount is still 0.5: half of a 180 degree sweep around the middle of the bottom edge,
    // which is the left half, 100 x 200.
    img.fillMethod = Image::FillMethod::Radial180;
    img.fillOrigin = Image::Bottom180;
    EXPECT_NEAR(mesh(img).area(), 20000, 1.f);
    EXPECT_TRUE(covers(mesh(img), {20, 20}));
    EXPECT_FALSE(covers(mesh(img), {180, 20}));
}

TEST_F(UiImage, LinearFillsKeepTheirOriginSide) {
    Image& img = square();
    const struct {
        Image::FillMethod method;
        // An int, because the origins of the different fill methods all go into the one fillOrigin
        // field.
        int origin;
        Vec2 inside, outside;
    } cases[] = {
        {Image::FillMethod::Horizontal, Image::Left, {20, 100}, {180, 100}},
        {Image::FillMethod::Horizontal, Image::Right, {180, 100}, {20, 100}},
        {Image::FillMethod::Vertical, Image::Bottom, {100, 180}, {100, 20}},
        {Image::FillMethod::Vertical, Image::Top, {100, 20}, {100, 180}},
    };
    // A strip of 0.3 * 200 = 60 px by 200 px has an area of 12000. The inside points lie 20 px
    // from the kept edge and the outside points 180 px from it.
    img.fillAmount = 0.3f;
    for (auto& c : cases) {
        img.fillMethod = c.method;
        img.fillOrigin = c.origin;
        const MeshBuilder m = mesh(img);
        EXPECT_NEAR(m.area(), 12000, 1.f);
        EXPECT_TRUE(covers(m, c.inside));
        EXPECT_FALSE(covers(m, c.outside));
    }
    // The texture is cut the same way, so it does not squash.
    img.fillMethod = Image::FillMethod::Horizontal;
    img.fillOrigin = Image::Left;
    // The largest u is the right edge of the strip. A mesh that squeezed the whole texture into
    // the strip would reach 1 here, not 0.3.
    float maxU = 0;
    for (auto& v : mesh(img).vertices) maxU = std::max(maxU, v.uv.x);
    EXPECT_NEAR(maxU, 0.3f, 1e-5f);
}

TEST_F(UiImage, SlicedPanelKeepsItsCorners) {
    Image& img = image(*canvasObj, "Panel", {0, 0, 600, 300});
    img.type = Image::Type::Sliced;
    img.sprite.texture = engine->system<Renderer>()->createStreamingTexture(64, 64);
    // A border of 16 on a 64 px texture puts the cut at 16 / 64 = 0.25 in texture coordinates.
    img.sprite.borderLeft = img.sprite.borderRight = img.sprite.borderTop = img.sprite.borderBottom = 16;
    frames();
    const MeshBuilder m = mesh(img);
    // Three columns by three rows make nine quads of two triangles, six indices each.
    EXPECT_EQ(m.indices.size(), 9u * 6u);
    EXPECT_NEAR(m.area(), 600 * 300, 1.f);
    // The top-left corner piece is 16 x 16 pixels showing the texture's corner.
    EXPECT_EQ(m.vertices[2].pos, (Vec2{16, 16}));
    EXPECT_NEAR(m.vertices[2].uv.x, 0.25f, 1e-5f);
    // Without the centre the middle quad is dropped and the eight around it stay.
    img.fillCenter = false;
    EXPECT_EQ(mesh(img).indices.size(), 8u * 6u);
}

TEST_F(UiImage, PreserveAspectFitsInsideTheBox) {
    Image& img = image(*canvasObj, "Photo", {0, 0, 400, 400});
    img.sprite.texture = engine->system<Renderer>()->createStreamingTexture(200, 100);
    img.preserveAspect = true;
    // Mesh positions are relative to the pivot. The 200 x 100 picture doubles to 400 x 200 inside
    // the 400 px box, so around a centred pivot it spans y from -100 to 100 and its first vertex
    // sits at -100.
    img.rectTransform()->setPivot({0.5f, 0.5f});
    frames();
    const MeshBuilder m = mesh(img);
    EXPECT_NEAR(m.area(), 400 * 200, 1.f);
    EXPECT_NEAR(m.vertices[0].pos.y, -100, 0.01f);
}

// Works by being a component on the image's own object: buildMesh passes it the finished vertices,
// which it edits in place.
struct Wave : Component, MeshModifier {
    void modifyMesh(const Graphic&, MeshBuilder& m) override {
        for (auto& v : m.vertices) v.pos.y += 5;
    }
};

TEST_F(UiImage, MeshModifiersChangeTheBuiltMesh) {
    Image& img = image(*canvasObj, "Flag", {0, 0, 100, 50});
    img.gameObject().addComponent<Wave>();
    frames();
    // The first vertex would be at y = 0, so 5 also shows that the modifier ran once and not
    // twice.
    EXPECT_NEAR(mesh(img).vertices[0].pos.y, 5, 1e-5f);
}

}  // namespace
}  // namespace uitest
