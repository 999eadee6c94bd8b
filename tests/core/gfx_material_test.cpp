// Materials drawn through the software renderer and read back: alpha masks,
// gradients and displacement; particle bursts over their life; one scene
// with all of them (saved as a picture when BINGO_SCREENSHOT_DIR is set).
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/EngineSetup.h"
#include "core/gfx/MaterialDraw.h"
#include "core/gfx/MeshRenderer.h"
#include "core/gfx/ParticleBurst.h"

using namespace core;

namespace {

struct Rgba {
    int r, g, b, a;
};

struct GfxFixture : ::testing::Test {
    std::unique_ptr<Engine> eng = createEngine(EngineConfig{.headless = true});
    Renderer& r = *eng->system<Renderer>();
    Scene* scene = nullptr;
    void SetUp() override {
        ASSERT_TRUE(r.ok());
        eng->scenes().registerScene("T", [](Scene&) {});
        scene = eng->scenes().loadSceneAdditiveNow("T");
    }
    // A w x h picture; `pixel(x, y)` gives each pixel as 0xRRGGBBAA.
    template <class Fn>
    Texture picture(int w, int h, Fn pixel) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint32_t c = pixel(x, y);
                auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                p[0] = c >> 24, p[1] = (c >> 16) & 0xFF, p[2] = (c >> 8) & 0xFF, p[3] = c & 0xFF;
            }
        Texture t = r.textureFromSurface(s, "test");
        SDL_FreeSurface(s);
        return t;
    }
    Rgba screenPixel(int x, int y) {
        uint8_t p[4] = {};
        SDL_Rect rc{x, y, 1, 1};
        SDL_RenderReadPixels(r.sdl(), &rc, SDL_PIXELFORMAT_RGBA32, p, 4);
        return {p[0], p[1], p[2], p[3]};
    }
    void clearScreen() {
        r.setRenderTarget(Texture{});
        r.clear(Color::black());
    }
};

void expectNear(Rgba got, Rgba want, int tol = 12) {
    EXPECT_NEAR(got.r, want.r, tol);
    EXPECT_NEAR(got.g, want.g, tol);
    EXPECT_NEAR(got.b, want.b, tol);
}

}  // namespace

TEST_F(GfxFixture, AlphaMaskComposesOnTheCpuWhereCustomBlendsAreMissing) {
    Texture red = picture(8, 8, [](int, int) { return 0xFF0000FFu; });
    Texture mask = picture(4, 4, [](int x, int) { return x < 2 ? 0xFFFFFFFFu : 0xFFFFFF00u; });
    // The software renderer refuses the custom blend, so the GPU path says so...
    EXPECT_FALSE(composeAlphaMask(r, red, mask, MaskPath::Gpu));
    // ...and the automatic path composes on the CPU.
    Texture out = composeAlphaMask(r, red, mask);
    ASSERT_TRUE(out);
    auto px = readTexturePixels(r, out);
    ASSERT_EQ(px.size(), 8u * 8 * 4);
    EXPECT_EQ(px[(2 * 8 + 1) * 4 + 0], 255);  // colour kept
    EXPECT_EQ(px[(2 * 8 + 1) * 4 + 3], 255);  // left: opaque
    EXPECT_EQ(px[(2 * 8 + 6) * 4 + 3], 0);    // right: masked out
}

TEST_F(GfxFixture, MaskedMaterialDrawsOnlyWhereTheMaskIsOpaque) {
    auto mat = std::make_shared<Material>(MaterialMode::ColorAlphaMask, "map");
    mat->setTexture("_ColorTex", picture(8, 8, [](int, int) { return 0xFF0000FFu; }));
    mat->setTexture("_AlphaTex", picture(8, 8, [](int x, int) { return x < 4 ? 0x000000FFu : 0x00000000u; }));
    GameObject& o = scene->createRoot("map");
    o.setLocalPosition({300, 300});
    auto& mr = o.addComponent<MeshRenderer>();
    mr.material = mat;
    mr.size = {200, 200};
    eng->runFrames(1, true);
    expectNear(screenPixel(240, 300), {255, 0, 0, 255});
    expectNear(screenPixel(360, 300), {0x1b, 0x24, 0x40, 255});  // the camera's background shows through
    // The composed picture is cached: drawing again does not compose anew.
    const Texture first = mat->cache().masked;
    eng->runFrames(1, true);
    EXPECT_TRUE(mat->cache().masked == first);
}

TEST_F(GfxFixture, VertexGradientColoursTheCorners) {
    Material mat(MaterialMode::VertexGradient);
    mat.setColor("_Color", Color(1, 0, 0));
    mat.setColor("_Color2", Color(0, 1, 0));
    mat.setColor("_Color3", Color(0, 0, 1));
    mat.setColor("_Color4", Color(1, 1, 1));
    clearScreen();
    drawMaterialQuad(r, mat, Affine{}, {100, 100, 200, 200}, Color::white(), 1.f);
    expectNear(screenPixel(101, 101), {255, 0, 0, 255});
    expectNear(screenPixel(298, 101), {0, 255, 0, 255});
    expectNear(screenPixel(298, 298), {0, 0, 255, 255});
    expectNear(screenPixel(101, 298), {255, 255, 255, 255});
    expectNear(screenPixel(200, 101), {128, 128, 0, 255});  // half way along the top
}

TEST_F(GfxFixture, DisplacementShiftsThePictureByDepth) {
    Texture halves = picture(8, 8, [](int x, int) { return x < 4 ? 0x000000FFu : 0xFFFFFFFFu; });
    Material mat(MaterialMode::DisplacementGrid);
    mat.setTexture("_MainTex", halves);
    clearScreen();
    drawMaterialQuad(r, mat, Affine{}, {0, 0, 200, 100}, Color::white(), 1.f);
    EXPECT_LT(screenPixel(60, 50).r, 40);  // left half dark
    mat.setFloat("_XOffset", 1.f);
    mat.setFloat("_Parallax", 0.25f);  // a quarter of the picture to the left
    clearScreen();
    drawMaterialQuad(r, mat, Affine{}, {0, 0, 200, 100}, Color::white(), 1.f);
    EXPECT_GT(screenPixel(60, 50).r, 215);
    // A depth map that is flat (0) keeps the picture still.
    mat.setTexture("_ParallaxMap", picture(4, 4, [](int, int) { return 0x000000FFu; }));
    clearScreen();
    drawMaterialQuad(r, mat, Affine{}, {0, 0, 200, 100}, Color::white(), 1.f);
    EXPECT_LT(screenPixel(60, 50).r, 40);
}

// A sharp depth edge under a large shift: the near side moves its full
// shift, the far side never crosses it (no cell folds back on itself and
// shows a piece of picture twice), and no cell collapses to nothing.
TEST_F(GfxFixture, DisplacementNeverFoldsAtADepthEdge) {
    struct Case {
        const char* name;
        bool nearOnRight;  // which half of the map is white (depth 1)
        float xOffset;     // times _Parallax 0.2: a shift of a fifth of the picture
    };
    const Case cases[] = {
        {"NearRightShiftedLeftOverTheFar", true, -1.f},
        {"NearLeftShiftedRightOverTheFar", false, 1.f},
        {"NearRightShiftedRightAway", true, 1.f},
        {"NearLeftShiftedLeftAway", false, -1.f},
    };
    constexpr int kColumns = 16, kRows = 4;
    for (const Case& c : cases) {
        Material mat(MaterialMode::DisplacementGrid);
        mat.setTexture("_MainTex", picture(64, 64, [](int, int) { return 0x808080FFu; }));
        mat.setTexture("_ParallaxMap", picture(64, 64, [&](int x, int) {
            return (x >= 32) == c.nearOnRight ? 0xFFFFFFFFu : 0x000000FFu;
        }));
        mat.setFloat("_XOffset", c.xOffset);
        mat.setFloat("_Parallax", 0.2f);
        std::vector<Vertex> verts;
        std::vector<int> idx;
        buildGrid({0, 0, 1, 1}, kColumns, kRows, Color::white(), verts, idx);
        const std::vector<Vertex> flat = verts;
        prepareMaterialMesh(r, mat, verts, Color::white());
        for (int j = 0; j <= kRows; ++j) {
            for (int i = 1; i <= kColumns; ++i) {
                const size_t a = static_cast<size_t>(j * (kColumns + 1) + i - 1), b = a + 1;
                // Held at the picture's edge, vertices may meet; inside it never.
                const bool inside = verts[a].uv.x > 0 && verts[b].uv.x < 1;
                if (inside) {
                    EXPECT_GT(verts[b].uv.x, verts[a].uv.x) << c.name << " row " << j << " column " << i;
                }
                EXPECT_GE(verts[b].uv.x, verts[a].uv.x) << c.name << " row " << j << " column " << i;
            }
            // Well inside the near half, away from the edge's soft samples,
            // the picture moves by the whole shift (where it stays on the picture).
            const int i = c.nearOnRight ? kColumns * 3 / 4 : kColumns / 4;
            const size_t v = static_cast<size_t>(j * (kColumns + 1) + i);
            EXPECT_NEAR(verts[v].uv.x, flat[v].uv.x + 0.2f * c.xOffset, 0.02f) << c.name << " row " << j;
        }
    }
}

TEST_F(GfxFixture, LitTintsByTheLightColour) {
    Material mat(MaterialMode::Lit);
    mat.setTexture("_MainTex", picture(2, 2, [](int, int) { return 0xFFFFFFFFu; }));
    mat.setColor("_LightColor", Color(1, 0.5f, 0));
    clearScreen();
    drawMaterialQuad(r, mat, Affine{}, {0, 0, 50, 50}, Color::white(), 1.f);
    expectNear(screenPixel(25, 25), {255, 128, 0, 255});
}

TEST_F(GfxFixture, BurstParticlesLiveTheirLifetime) {
    GameObject& o = scene->createRoot("confetti");
    auto& p = o.addComponent<ParticleBurst>();
    p.setSeed(7);
    p.burstCount = 20;
    p.lifetime = {1, 1};
    p.play();
    EXPECT_EQ(p.particleCount(), 20u);
    EXPECT_FALSE(p.isEmitting());
    eng->runFrames(30);
    EXPECT_EQ(p.particleCount(), 20u);
    eng->runFrames(32);
    EXPECT_EQ(p.particleCount(), 0u);
    EXPECT_FALSE(p.isAlive());
}

TEST_F(GfxFixture, TimedEmissionKeepsASteadyCountThenDiesOut) {
    GameObject& o = scene->createRoot("sparkles");
    auto& p = o.addComponent<ParticleBurst>();
    p.setSeed(1);
    p.burstCount = 0;
    p.emissionRate = 40;
    p.duration = 1;
    p.lifetime = {0.5f, 0.5f};
    p.play();
    eng->runFrames(45);  // 0.75 s: half a second's worth alive
    EXPECT_NEAR(static_cast<int>(p.particleCount()), 20, 2);
    eng->runFrames(60);
    EXPECT_EQ(p.particleCount(), 0u);
    EXPECT_FALSE(p.isAlive());
}

TEST_F(GfxFixture, ParticlesFallUnderGravityInWorldSpace) {
    GameObject& o = scene->createRoot("coins");
    o.setLocalPosition({500, 500});
    auto& p = o.addComponent<ParticleBurst>();
    p.burstCount = 1;
    p.speed = {0, 0};
    p.lifetime = {5, 5};
    p.startSize = {40, 40};
    p.startColor = Color(0, 1, 0);
    p.play();
    o.setLocalPosition({100, 100});  // the emitter moves away; the particle stays
    eng->runFrames(30, true);        // 0.5 s at 900 px/s^2: about 112 px down
    expectNear(screenPixel(500, 612), {0, 255, 0, 255});
    expectNear(screenPixel(500, 500), {0x1b, 0x24, 0x40, 255});
}

TEST_F(GfxFixture, DemoSceneWithBurstMaskAndGradient) {
    auto masked = std::make_shared<Material>(MaterialMode::ColorAlphaMask, "masked");
    masked->setTexture("_ColorTex", picture(64, 64, [](int x, int y) {
        return ((x / 8 + y / 8) % 2) ? 0xF2C14EFFu : 0xE4572EFFu;  // checker
    }));
    masked->setTexture("_AlphaTex", picture(64, 64, [](int x, int y) {
        const int dx = x - 32, dy = y - 32;
        return dx * dx + dy * dy < 30 * 30 ? 0xFFFFFFFFu : 0xFFFFFF00u;  // round window
    }));
    GameObject& disc = scene->createRoot("disc");
    disc.setLocalPosition({300, 500});
    auto& mr = disc.addComponent<MeshRenderer>();
    mr.material = masked;
    mr.size = {400, 400};

    auto grad = std::make_shared<Material>(MaterialMode::VertexGradient, "grad");
    grad->setColor("_Color", Color::hex(0x6a0dad));
    grad->setColor("_Color2", Color::hex(0x1e90ff));
    grad->setColor("_Color3", Color::hex(0x00c9a7));
    grad->setColor("_Color4", Color::hex(0xff6f91));
    GameObject& band = scene->createRoot("band");
    band.setLocalPosition({540, 1300});
    band.setLocalRotation(-8);
    auto& gr = band.addComponent<MeshRenderer>();
    gr.material = grad;
    gr.size = {900, 300};

    GameObject& fx = scene->createRoot("confetti");
    fx.setLocalPosition({780, 600});
    auto& p = fx.addComponent<ParticleBurst>();
    p.setSeed(3);
    p.burstCount = 120;
    p.lifetime = {2, 2};
    p.colorOverLife = Gradient({{Color::hex(0xffd700), 0}, {Color::hex(0xff4081), 1}}, {{1, 0}, {1, 0.7f}, {0, 1}});
    p.play();
    eng->runFrames(20, true);

    expectNear(screenPixel(328, 528), {0xE4, 0x57, 0x2E, 255});  // inside the round window, mid-square
    expectNear(screenPixel(120, 320), {0x1b, 0x24, 0x40, 255});       // masked-out corner
    EXPECT_EQ(p.particleCount(), 120u);
    if (const char* dir = std::getenv("BINGO_SCREENSHOT_DIR")) {
        EXPECT_TRUE(r.saveScreenshot(std::string(dir) + "/gfx_demo.png"));
    }
}
