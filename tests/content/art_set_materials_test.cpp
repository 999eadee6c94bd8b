// The art set's materials: kinds and their fallbacks, the cache and its
// keys, the live rig (its render target shows the template over the
// picture; a rig that goes is rebuilt), and the tilt controller.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <unistd.h>

#include "content/WqArtManager.h"
#include "core/EngineSetup.h"
#include "core/Files.h"
#include "core/Input.h"
#include "core/Log.h"
#include "core/Renderer.h"
#include "core/Scene.h"
#include "core/gfx/MaterialDraw.h"
#include "support/TempDir.h"

namespace {

// Exercises the art set manager against a small art set written to a temporary folder, then once
// against the shipped one. The fixture writes pictures, points the content root at them, starts a
// headless engine, and hands this text and a live template to the manager, whose state is static
// and so has to be reset between tests. Most tests then ask for a material by scene and kind and
// look at what came back, what the cache holds, or what survives when a rig or scene goes. The
// tilt cases at the end drive the controller's step by hand, with no engine.
constexpr const char* kDefinition =
    "Title: Test Hills\n"
    "Scene Count: 3\n"
    "Live Effects:\n"
    "    0: TestRipple\n"
    "    2: Missing\n";

// Fills the whole picture with one opaque colour, so a test can sample any pixel and know what to
// expect. The folder must already exist, as saving does not create it.
void WritePng(const std::string& path, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

class ArtSetMaterials : public ::testing::Test {
protected:
    // The order matters: the pictures are on disk before the content root points at them, and a
    // scene is loaded before any material is asked for, because live rigs and tilt controllers are
    // objects that live in a scene.
    void SetUp() override {
        const std::string root = dir.path().string();
        std::filesystem::create_directories(root + "/set");
        // Scene 0: picture and depth map; 1: no map; 2: map, template missing.
        WritePng(root + "/set/0.png", 40, 80, 20, 40, 200);
        WritePng(root + "/set/0map.png", 40, 80, 128, 128, 128);
        WritePng(root + "/set/1.png", 40, 80, 30, 160, 60);
        WritePng(root + "/set/2.png", 40, 80, 200, 200, 30);
        WritePng(root + "/set/2map.png", 40, 80, 255, 255, 255);
        core::files::setContentRoot(root);
        engine = core::createEngine(core::EngineConfig{.headless = true});
        engine->scenes().registerScene("ArtTest", [](core::Scene&) {});
        // An empty second scene, there so that a test can leave ArtTest and see what goes with it.
        engine->scenes().registerScene("Other", [](core::Scene&) {});
        engine->scenes().loadScene("ArtTest");
        engine->runFrames(1);
        WqArtManager::UseDefinition(kDefinition);
        // A red square in the middle of the picture, drawn by the live rig.
        WqArtManager::RegisterLiveTemplate("TestRipple", [](const core::Texture&) {
            // The template is handed the scene's picture but ignores it. Ownership of the new
            // object passes to the caller through the returned pointer. The square is small
            // against the 40 by 80 picture, so the corner sampled later still shows the picture.
            auto go = std::make_unique<core::GameObject>("Ripple");
            auto& sprite = go->addComponent<core::SpriteRenderer>();
            sprite.texture = core::engine().system<core::Renderer>()->solidTexture(4, 4, core::Color{1, 0, 0, 1});
            sprite.size = {10, 10};
            return go;
        });
    }
    // The manager outlives the fixture, so it is reset first, while the engine its materials were
    // made with still stands. The content root is put back last.
    void TearDown() override {
        WqArtManager::Reset();
        engine.reset();
        core::files::setContentRoot(oldRoot);
    }

    TempDir dir{"bingo_artset"};
    // Read when the fixture is constructed, which is before SetUp changes the root; reading it any
    // later would save the temporary folder instead.
    std::string oldRoot = core::files::contentRoot();
    std::unique_ptr<core::Engine> engine;
};

// Scene 1 has no line under Live Effects, and its effect name is empty rather than an error.
TEST_F(ArtSetMaterials, TitleAndSceneCountComeFromTheDefinition) {
    EXPECT_EQ(WqArtManager::ArtSetTitle(), "Test Hills");
    EXPECT_EQ(WqArtManager::SceneCount(), 3);
    EXPECT_EQ(WqArtManager::LiveEffectName(0), "TestRipple");
    EXPECT_EQ(WqArtManager::LiveEffectName(1), "");
}

// Three scenes give the valid range 0 to 2. Each of the three bad requests logs the message once,
// including the material request, and scene 2 shows that the upper bound is inclusive.
TEST_F(ArtSetMaterials, SceneOutsideTheSetFailsWithTheRangeMessage) {
    core::LogCapture log;
    EXPECT_FALSE(WqArtManager::GetTexture(3));
    EXPECT_FALSE(WqArtManager::GetDisplacementSceneTexture(-1));
    EXPECT_EQ(WqArtManager::GetSceneMaterial(3, MaterialType::Unlit), nullptr);
    EXPECT_EQ(log.count("The scene id must be between 0 and 2 for this art set"), 3u);
    EXPECT_TRUE(WqArtManager::GetTexture(2));
}

// The second line lacks its colon. The broken text replaces the good definition from SetUp, so the
// count drops to 0 and even scene 0 is out of range.
TEST_F(ArtSetMaterials, MalformedDefinitionLeavesAnEmptySetWithItsMessage) {
    core::LogCapture log;
    WqArtManager::UseDefinition("Title: X\nScene Count 3\n");
    EXPECT_EQ(WqArtManager::LoadError(), "Error parsing on line 2 (Malformed line, colon expected)");
    EXPECT_TRUE(log.contains("Error parsing on line 2"));
    EXPECT_EQ(WqArtManager::SceneCount(), 0);
    EXPECT_EQ(WqArtManager::GetSceneMaterial(0, MaterialType::Unlit), nullptr);
}

// A number followed by other text counts as no number, and a negative count is treated the same
// way. Each pass replaces the definition of the pass before.
TEST_F(ArtSetMaterials, SceneCountThatIsNoNumberCountsNone) {
    for (const char* v : {"four", "4x", "-2", ""}) {
        WqArtManager::UseDefinition(std::string("Scene Count: ") + v);
        EXPECT_EQ(WqArtManager::SceneCount(), 0) << v;
    }
}

// Needs no fixture, since a key is built from its two arguments alone. An unknown kind gets the
// unlit key, so it shares the cache entry of the unlit material it falls back to.
TEST(ArtSetCacheKeys, KindNameAndSceneNumber) {
    EXPECT_EQ(WqArtManager::GetCacheKey(3, MaterialType::Live), "live3");
    EXPECT_EQ(WqArtManager::GetCacheKey(0, MaterialType::Diffuse), "diffuse0");
    EXPECT_EQ(WqArtManager::GetCacheKey(12, MaterialType::Displaced), "displaced12");
    EXPECT_EQ(WqArtManager::GetCacheKey(5, MaterialType::Unlit), "unlit5");
    EXPECT_EQ(WqArtManager::GetCacheKey(5, static_cast<MaterialType>(9)), "unlit5");
}

// One request and the material it should give. The scene picks which files and effect exist, so
// the same kind can be expected to build differently from case to case.
struct KindCase {
    const char* name;
    int scene;
    MaterialType type;
    core::MaterialMode mode;
    const char* program;
    bool parallaxMap;
    bool sourceIsPicture;  // false: the live rig's render target
};

// Every case runs SetUp and TearDown of its own, so no material cached by one case can answer
// another.
class ArtSetKinds : public ArtSetMaterials, public ::testing::WithParamInterface<KindCase> {};

// Live falls back to displaced when its template is missing, and displaced falls back to unlit
// when the scene has no depth map. Scene 1 has neither effect nor map, so a live request there
// ends at unlit.
TEST_P(ArtSetKinds, BuildsTheKindOrItsFallback) {
    const KindCase& c = GetParam();
    const auto m = WqArtManager::GetSceneMaterial(c.scene, c.type);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->mode, c.mode);
    EXPECT_EQ(m->name, c.program);
    EXPECT_EQ(m->hasTexture(WqMaterial::kParallaxMap), c.parallaxMap);
    const core::Texture picture = WqArtManager::GetTexture(c.scene);
    EXPECT_EQ(m->texture(WqMaterial::kMainTex) == picture, c.sourceIsPicture);
    // Holds for the live rig too: its render target is as wide as the picture it stands in for.
    EXPECT_EQ(m->texture(WqMaterial::kMainTex).width(), picture.width());
    // Asked again: the very same material.
    EXPECT_EQ(WqArtManager::GetSceneMaterial(c.scene, c.type), m);
    // A fallback is found under the kind that was asked for, so a request that fell back is not
    // built anew the next time.
    EXPECT_EQ(WqArtManager::GetSceneMaterialFromCache(c.scene, c.type), m);
}

using MM = core::MaterialMode;
// The case name becomes part of the test name, where the test library accepts no spaces or dashes,
// hence the run-together words.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArtSetKinds,
    ::testing::Values(KindCase{"Unlit", 0, MaterialType::Unlit, MM::Unlit, "Shaders/Unlit", false, true},
                      KindCase{"Diffuse", 0, MaterialType::Diffuse, MM::Lit, "Shaders/Diffuse", false, true},
                      KindCase{"Displaced", 0, MaterialType::Displaced, MM::DisplacementGrid, "Shaders/Parallax", true, true},
                      KindCase{"UnknownKindIsUnlit", 0, static_cast<MaterialType>(7), MM::Unlit, "Shaders/Unlit", false, true},
                      KindCase{"DisplacedWithoutMapIsUnlit", 1, MaterialType::Displaced, MM::Unlit, "Shaders/Unlit", false, true},
                      KindCase{"LiveRendersIntoATarget", 0, MaterialType::Live, MM::DisplacementGrid, "Shaders/Parallax", true, false},
                      KindCase{"LiveWithMissingTemplateIsDisplaced", 2, MaterialType::Live, MM::DisplacementGrid, "Shaders/Parallax", true, true},
                      KindCase{"LiveWithoutEffectOrMapIsUnlit", 1, MaterialType::Live, MM::Unlit, "Shaders/Unlit", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks the rig's objects by name first, then draws one frame and reads the target's pixels back.
TEST_F(ArtSetMaterials, LiveRigDrawsTheTemplateOverThePicture) {
    const auto m = WqArtManager::GetSceneMaterial(0, MaterialType::Live);
    core::GameObject* rig = engine->scenes().findObject("Live Camera (Scene 0)");
    ASSERT_NE(rig, nullptr);
    EXPECT_NE(rig->findDescendant("Live Render Target (Scene 0)"), nullptr);
    EXPECT_EQ(rig->layer(), core::Camera::kOffscreenLayer);
    auto& r = *engine->system<core::Renderer>();
    r.renderFrame();
    const core::Texture target = m->texture(WqMaterial::kMainTex);
    const std::vector<uint8_t> px = core::readTexturePixels(r, target);
    // Four bytes a pixel, rows from the top without padding. Pixel (20, 40) starts at (40 * 40 +
    // 20) * 4 = 6480. The size is asserted first because the lookups below index without a check.
    ASSERT_EQ(px.size(), 40u * 80u * 4u);
    auto at = [&](int x, int y) { return &px[(static_cast<size_t>(y) * 40 + x) * 4]; };
    EXPECT_GT(at(20, 40)[0], 200);  // the template's red square in the middle
    EXPECT_LT(at(20, 40)[2], 60);
    EXPECT_GT(at(3, 3)[2], 150);  // the picture's blue around it
    EXPECT_LT(at(3, 3)[0], 60);
    // The main view never sees the rig.
    const auto main = r.pixelAt(540, 960);
    // The read can come back empty, so it is asserted before it is used.
    ASSERT_TRUE(main);
    EXPECT_LT(main->r, 100);
}

// Destroying the rig marks its material as destroyed, and that mark is what tells a cached
// material from a usable one. Holding on to the first material keeps its address taken, so
// comparing the two pointers means something.
TEST_F(ArtSetMaterials, DestroyedRigIsRebuiltOnTheNextRequest) {
    const auto first = WqArtManager::GetSceneMaterial(0, MaterialType::Live);
    engine->scenes().findObject("Live Camera (Scene 0)")->destroy();
    // The check comes after a frame has run, which gives the destroy call time to take effect.
    engine->runFrames(1);
    EXPECT_TRUE(first->IsDestroyed());
    const auto second = WqArtManager::GetSceneMaterial(0, MaterialType::Live);
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->IsDestroyed());
    // Exactly one rig: the old one is gone and the rebuild did not add a spare.
    EXPECT_EQ(engine->scenes().countObjects("Live Camera (Scene 0)"), 1u);
}

// A scene change hits the two kinds differently. The live material loses the rig that draws its
// picture and is finished, while the plain one loses just its tilt controller and can be used
// again.
TEST_F(ArtSetMaterials, RigGoesWithItsSceneAndTheMaterialIsRebuilt) {
    const auto live = WqArtManager::GetSceneMaterial(0, MaterialType::Live);
    const auto plain = WqArtManager::GetSceneMaterial(0, MaterialType::Unlit);
    engine->scenes().loadScene("Other");
    engine->runFrames(2);
    EXPECT_TRUE(live->IsDestroyed());
    EXPECT_EQ(plain->Controller(), nullptr);  // went with the scene
    // The plain one survives and gets its tilt back; the live one is new.
    EXPECT_EQ(WqArtManager::GetSceneMaterial(0, MaterialType::Unlit), plain);
    // The request on the line before attached a new controller to the cached material; asking the
    // manager again is how a kept material regains its tilt after a scene change.
    EXPECT_NE(plain->Controller(), nullptr);
    EXPECT_NE(WqArtManager::GetSceneMaterial(0, MaterialType::Live), live);
}

// A tilt of 0.2 settles at 0.5 x 3 x 0.2 = 0.3, and -0.1 at -0.15; 240 frames are ample for the
// smoothing to arrive. A tilt of 2 would settle at 3, so it is held at the reach of 0.75 within a
// single frame.
TEST_F(ArtSetMaterials, EveryMaterialFollowsTheTiltWithinItsReach) {
    const auto m = WqArtManager::GetSceneMaterial(0, MaterialType::Displaced);
    ASSERT_NE(m->Controller(), nullptr);
    core::input().setTiltOverride(core::Vec2{0.2f, -0.1f});
    engine->runFrames(240);
    // Settles at half the multiplied reading: 0.5 x 3 x tilt.
    EXPECT_NEAR(m->DisplacementX(), 0.3f, 1e-3f);
    EXPECT_NEAR(m->DisplacementY(), -0.15f, 1e-3f);
    core::input().setTiltOverride(core::Vec2{2.f, -2.f});
    engine->runFrames(1);
    EXPECT_FLOAT_EQ(m->DisplacementX(), 0.75f);
    EXPECT_FLOAT_EQ(m->DisplacementY(), -0.75f);
    core::input().setTiltOverride(std::nullopt);
}

// This material is made directly and not through the manager, so no cache keeps it alive and the
// reset lets it go. The object reference turns false once its object is destroyed; the raw pointer
// is not used after that.
TEST_F(ArtSetMaterials, ControllerGoesWhenItsMaterialGoes) {
    auto m = WqMaterial::Create(core::MaterialMode::Unlit, "Shaders/Unlit");
    core::GameObject* go = m->accelerometerLinkController.get();
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "_wqMaterialAccelerometerController");
    const core::ObjectRef ref(go);
    m.reset();
    engine->runFrames(2);
    EXPECT_FALSE(ref);
}

// ---- the tilt controller's step ---------------------------------------------

struct TiltCase {
    const char* name;
    std::vector<core::Vec2> readings;  // g, one a frame
    core::Vec2 expected;               // displacement after the last
};

class TiltController : public ::testing::TestWithParam<TiltCase> {};

// The controller carries its smoothing from step to step, so a case depends on the order of its
// readings. Just the displacement after the last one is compared.
TEST_P(TiltController, SmoothsAndClamps) {
    WqMaterial::WqMaterialAccelerometerController c;
    core::Vec2 d{};
    for (core::Vec2 r : GetParam().readings) d = c.Step(r);
    EXPECT_NEAR(d.x, GetParam().expected.x, 1e-5f);
    EXPECT_NEAR(d.y, GetParam().expected.y, 1e-5f);
}

std::vector<core::Vec2> Repeat(core::Vec2 v, int n) { return std::vector<core::Vec2>(static_cast<size_t>(n), v); }
// Takes the first list by value, so the second is appended to a copy and the result plays both in
// order.
std::vector<core::Vec2> Then(std::vector<core::Vec2> a, const std::vector<core::Vec2>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The expected values follow one rule: each frame the tracker moves half of the way to half the
// multiplied reading, then is clamped to 0.75 either way. For a reading of 0.1 the goal is 0.15,
// and the gap left is 0.075, 0.0375, then 0.01875, which gives 0.13125 after three frames. A first
// reading of 2 would move it to 1.5 and is cut to 0.75.
INSTANTIATE_TEST_SUITE_P(
    Cases, TiltController,
    ::testing::Values(
        // a = 0.3: tracker 0.075, 0.1125, 0.13125 (a quarter of each half-way step).
        TiltCase{"FirstFramesEaseIn", Repeat({0.1f, 0}, 3), {0.13125f, 0}},
        TiltCase{"SteadyTiltSettlesAtHalfTheMultipliedReading", Repeat({0.1f, -0.2f}, 200), {0.15f, -0.3f}},
        TiltCase{"FlatAndStillKeepsTheLastValue", Then(Repeat({0.1f, 0.1f}, 200), Repeat({0.1f, 0.1f}, 100)), {0.15f, 0.15f}},
        TiltCase{"LevellingOutComesBackToZero", Then(Repeat({0.1f, 0}, 200), Repeat({0, 0}, 200)), {0, 0}},
        TiltCase{"SuddenTiltMovesAtMostTheReach", {{2.f, -2.f}}, {0.75f, -0.75f}},
        TiltCase{"HeldBeyondTheReachStaysAtIt", Repeat({1.f, -1.f}, 50), {0.75f, -0.75f}},
        // Clamped at 0.75 after the first frame, then the reading drops to
        // zero: the tracker falls back from the clamp, not from 1.5.
        TiltCase{"ClampedTrackerFallsBackFromTheClamp", {{1.f, 0}, {0, 0}}, {0.375f, 0}},
        TiltCase{"StillDeviceReadsZero", Repeat({0, 0}, 10), {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// ---- the art set the game ships ----------------------------------------------

TEST(ShippedArtSet, EveryScenePictureHasItsDepthMapAndALiveEffect) {
    // Drops whatever earlier tests left in the manager. No definition is handed over here, so the
    // one in the content folder is read.
    WqArtManager::Reset();
    auto engine = core::createEngine(core::EngineConfig{.headless = true});
    engine->scenes().registerScene("ArtTest", [](core::Scene&) {});
    engine->scenes().loadScene("ArtTest");
    engine->runFrames(1);
    EXPECT_EQ(WqArtManager::LoadError(), "");
    ASSERT_GE(WqArtManager::SceneCount(), 4);
    // A search from position 0 that answers 0 means that the title starts with this prefix.
    EXPECT_EQ(WqArtManager::ArtSetTitle().rfind("loctxt_", 0), 0u);  // translated where it is shown
    int live = 0;
    for (int n = 0; n < WqArtManager::SceneCount(); ++n) {
        const core::Texture picture = WqArtManager::GetTexture(n);
        EXPECT_EQ(picture.width(), 1080) << n;
        EXPECT_EQ(picture.height(), 1920) << n;
        EXPECT_TRUE(WqArtManager::GetDisplacementSceneTexture(n)) << n;
        const std::string effect = WqArtManager::LiveEffectName(n);
        // A scene without an effect is passed over here and caught by the count after the loop.
        if (effect.empty()) continue;
        ++live;
        EXPECT_TRUE(WqArtManager::HasLiveTemplate(effect)) << effect;
    }
    EXPECT_EQ(live, WqArtManager::SceneCount());  // every scene moves
    // Done before the local engine goes out of scope, in the same order as the fixture's teardown.
    WqArtManager::Reset();
}
