// Engine pieces the live pictures stand on: cameras that draw their layers
// into a texture, the main view leaving the reserved layer out, object
// references that notice a destroyed object, and the device tilt's desktop
// stand-in and headless setting.
#include <gtest/gtest.h>

#include "core/EngineSetup.h"
#include "core/Input.h"
#include "core/Renderer.h"
#include "core/Scene.h"
#include "core/ScriptRunner.h"
#include "core/gfx/MaterialDraw.h"

namespace {

// Drives headless engines through small scenes and checks what comes out of them: pixels, object
// references and tilt values. The camera fixture loads an empty scene, and its helper fills that
// scene with one-colour sprites whose layer decides which camera may draw them; a single
// renderFrame then fills both the camera's texture and the main view. The remaining tests build
// their own engine or call Input and ScriptRunner directly, so they share no state with the
// fixture. Where a scene is needed it is registered, loaded and given one frame before activeScene
// is asked for.
class OffscreenCamera : public ::testing::Test {
protected:
    void SetUp() override {
        engine = core::createEngine(core::EngineConfig{.headless = true});
        engine->scenes().registerScene("Rig", [](core::Scene&) {});
        engine->scenes().loadScene("Rig");
        engine->runFrames(1);
        scene = engine->scenes().activeScene();
    }
    core::SpriteRenderer& Square(const std::string& name, core::Vec2 at, core::Color c, int layer) {
        auto& go = scene->createRoot(name);
        go.setLocalPosition(at);
        go.setLayer(layer);
        auto& s = go.addComponent<core::SpriteRenderer>();
        // One colour needs no more than 4 x 4 texels. The size stretches them to 200 x 200 units
        // around the object's position, so a square at (540, 960) covers 440 to 640 across and the
        // tested pixel lies well inside.
        s.texture = engine->system<core::Renderer>()->solidTexture(4, 4, c);
        s.size = {200, 200};
        return s;
    }
    std::unique_ptr<core::Engine> engine;
    core::Scene* scene = nullptr;
};

TEST_F(OffscreenCamera, DrawsOnlyItsLayersAndTheMainViewLeavesThemOut) {
    auto& r = *engine->system<core::Renderer>();
    auto& main = scene->createRoot("Main Camera");
    main.setLocalPosition({540, 960});
    main.addComponent<core::Camera>();
    Square("onScreen", {540, 960}, {0, 1, 0, 1}, 0);
    auto& rig = scene->createRoot("rig");
    rig.setLocalPosition({540, 960});  // the same place: only the layers keep them apart
    auto& cam = rig.addComponent<core::Camera>();
    cam.targetTexture = r.createRenderTarget(100, 100);
    cam.cullingMask = core::Camera::layerBit(core::Camera::kOffscreenLayer);
    cam.orthographicSize = 50;
    cam.backgroundColor = {0, 0, 0, 1};
    Square("offScreen", {540, 960}, {1, 0, 0, 1}, core::Camera::kOffscreenLayer);

    // Two cameras exist by now. The one that draws into a texture must not be taken for the main
    // one.
    EXPECT_EQ(core::Camera::main(), main.getComponent<core::Camera>());
    r.renderFrame();
    const auto px = core::readTexturePixels(r, cam.targetTexture);
    ASSERT_EQ(px.size(), 100u * 100u * 4u);
    // Rows of 100 pixels at four bytes each: (50 * 100 + 50) * 4 = 20200 is the red byte of the
    // centre pixel, and the byte after it is green.
    const uint8_t* mid = &px[(50 * 100 + 50) * 4];
    EXPECT_GT(mid[0], 200);  // red, the rig's layer
    EXPECT_LT(mid[1], 50);   // not the green of layer 0
    // Both squares cover this point and the main camera keeps its default culling mask, so the
    // default itself has to leave out kOffscreenLayer.
    const auto seen = r.pixelAt(540, 960);
    ASSERT_TRUE(seen);
    EXPECT_GT(seen->g, 200);  // the main view shows green only
    EXPECT_LT(seen->r, 50);
}

TEST(ObjectRefTest, AnswersNothingOnceTheObjectIsDestroyedOrFreed) {
    auto engine = core::createEngine(core::EngineConfig{.headless = true});
    engine->scenes().registerScene("S", [](core::Scene&) {});
    engine->scenes().loadScene("S");
    engine->runFrames(1);
    core::GameObject& go = engine->scenes().activeScene()->createRoot("watched");
    const core::ObjectRef ref(&go);
    EXPECT_EQ(ref.get(), &go);
    go.destroy();
    EXPECT_FALSE(ref);  // marked: already gone for the holder
    // After this frame go refers to freed memory, so the check that follows compares with null and
    // must not touch go.
    engine->runFrames(1);
    EXPECT_EQ(ref.get(), nullptr);  // freed
    EXPECT_FALSE(core::ObjectRef());
}

struct DesktopTiltCase {
    const char* name;
    std::optional<core::Vec2> mouse;
    core::Vec2 arrows;
    core::Vec2 expected;
};

class DesktopTilt : public ::testing::TestWithParam<DesktopTiltCase> {};

TEST_P(DesktopTilt, StandsInForTheAccelerometer) {
    const auto& c = GetParam();
    // From the middle of the screen to an edge is worth 0.5, and y is positive above the middle.
    // The mouse at (540, 480) is half way from 960 to the top, so y is 0.5 * (960 - 480) / 960 =
    // 0.25.
    const core::Vec2 g = core::Input::desktopTilt(c.mouse, c.arrows, {1080, 1920});
    EXPECT_NEAR(g.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(g.y, c.expected.y, 1e-5f);
}

// In the last case the mouse alone would give (-0.5, 0.5), so the expected (0.5, -0.5) can come
// only from the arrows.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopTilt,
    ::testing::Values(DesktopTiltCase{"NoMouseNoKeysIsFlat", std::nullopt, {0, 0}, {0, 0}},
                      DesktopTiltCase{"MouseInTheMiddleIsFlat", core::Vec2{540, 960}, {0, 0}, {0, 0}},
                      DesktopTiltCase{"MouseAtTheRightEdge", core::Vec2{1080, 960}, {0, 0}, {-0.5f, 0}},
                      DesktopTiltCase{"MouseHalfWayUp", core::Vec2{540, 480}, {0, 0}, {0, 0.25f}},
                      DesktopTiltCase{"MouseOutsideIsHeldAtTheEdge", core::Vec2{-500, 5000}, {0, 0}, {0.5f, -0.5f}},
                      DesktopTiltCase{"ArrowsWinOverTheMouse", core::Vec2{1080, 0}, {-1, 1}, {0.5f, -0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

struct TiltTextCase {
    const char* text;
    bool ok;
    std::optional<core::Vec2> value;
};

TEST(TiltSetting, ParsesTheFlagAndTheScriptCommand) {
    // A comma, a blank or both may separate the numbers. A value of 2 is still accepted and 2.5 is
    // not.
    const TiltTextCase cases[] = {
        {"-0.4,0", true, core::Vec2{-0.4f, 0}}, {"0.25 -1", true, core::Vec2{0.25f, -1}}, {" 2, -2 ", true, core::Vec2{2, -2}},
        {"off", true, std::nullopt},            {"2.5,0", false, {}},                     {"1", false, {}},
        {"1,2,3", false, {}},                   {"nan,0", false, {}},                     {"a,b", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        // Starts at a value no row expects, so "off" has to clear it; a parser that left it alone
        // would fail the has_value check.
        std::optional<core::Vec2> got = core::Vec2{9, 9};
        EXPECT_EQ(core::ScriptRunner::parseTilt(c.text, got), c.ok) << c.text;
        if (!c.ok) continue;
        ASSERT_EQ(got.has_value(), c.value.has_value()) << c.text;
        if (got) {
            EXPECT_FLOAT_EQ(got->x, c.value->x) << c.text;
            EXPECT_FLOAT_EQ(got->y, c.value->y) << c.text;
        }
    }
    std::string error;
    EXPECT_TRUE(core::ScriptRunner::parse("tilt -0.3 0.1\ntilt off\n", error)) << error;
    EXPECT_FALSE(core::ScriptRunner::parse("tilt sideways\n", error));
    EXPECT_NE(error.find("script line 1"), std::string::npos);
}

TEST(TiltSetting, OverrideIsWhatTheGameReads) {
    auto engine = core::createEngine(core::EngineConfig{.headless = true});
    core::input().setTiltOverride(core::Vec2{0.3f, -0.2f});
    engine->runFrames(2);
    EXPECT_FLOAT_EQ(core::input().acceleration().x, 0.3f);
    EXPECT_FLOAT_EQ(core::input().acceleration().y, -0.2f);
    core::input().setTiltOverride(std::nullopt);
    EXPECT_FALSE(core::input().tiltOverride());
}

}  // namespace
