// Platform layers: start-up of the game state, variant layers, safe area,
// camera fit and the dpi-scaled drag threshold.
#include "framework_fixture.h"

#include "core/Renderer.h"
#include "progress/GameVars.h"
#include "progress/SaveData.h"
#include "ui/CameraSizeBodger.h"
#include "ui/EventSystemSetDragThreshold.h"
#include "ui/PlatformObjectCreatorScript.h"
#include "ui/UI_SKULayers.h"
#include "ui/UI_ScreenSafeArea.h"

using namespace fwtest;

namespace {

TEST_F(FrameworkTest, StartUpResetsThenLoadsTheSaveFile) {
    // A returning player's file holds only some fields: the rest come from the reset.
    core::files::createDirectories(SaveData::GetSaveFilePathName());
    ASSERT_TRUE(core::files::writeTextAtomic(SaveData::GetSaveFullName("GameVars", 1), R"({"cash":777})"));
    GameVars::bingo.saveState.cash = 5;
    GameVars::bingo.saveState.slots[0].numBingos = 9;  // stale, from before the start
    PlatformObjectCreatorScript::CreateAtStartup(*engine);
    frames();
    EXPECT_EQ(GameVars::bingo.saveState.cash, 777);
    EXPECT_EQ(GameVars::bingo.saveState.slots[0].numBingos, 0);
}

struct LayerCase {
    const char* label;
    std::function<void(core::GameObject&)> add;
    bool stays;
};
// ctest lists the case by its name rather than a dump of its bytes.
inline void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.label; }
class LayerTest : public FrameworkTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerTest, RemovedLayersAreOnlyDeactivated) {
    startOn("S_T");
    auto& go = active()->createRoot("layered");
    GetParam().add(go);
    EXPECT_EQ(go.activeSelf(), GetParam().stays);
    EXPECT_FALSE(go.isDestroyed());
    go.setActive(true);
    EXPECT_TRUE(go.activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Layers, LayerTest,
    ::testing::Values(LayerCase{"Ads", [](core::GameObject& g) { g.addComponent<UI_SKULayer_Ads>(); }, true},
                      LayerCase{"NoAds", [](core::GameObject& g) { g.addComponent<UI_SKULayer_NoAds>(); }, false},
                      LayerCase{"Editor", [](core::GameObject& g) { g.addComponent<UI_SKULayer_Editor>(); }, false},
                      LayerCase{"Final", [](core::GameObject& g) { g.addComponent<UI_SKULayer_Final>(); }, true},
                      LayerCase{"NotFinal", [](core::GameObject& g) { g.addComponent<UI_SKULayer_NotFinal>(); }, false},
                      LayerCase{"Mobile", [](core::GameObject& g) { g.addComponent<UI_SKULayer_Mobile>(); }, true},
                      LayerCase{"FireTV", [](core::GameObject& g) { g.addComponent<UI_SKULayer_FireTV>(); }, true}),
    [](const auto& info) { return std::string(info.param.label); });

struct DragCase {
    float dpi;
    int pixels;
};
class DragThresholdTest : public FrameworkTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragThresholdTest, ScalesWithDensityHalvesToEven) {
    auto* es = core::ui::EventSystem::current();
    EventSystemSetDragThreshold d;
    d.eventSystem = es;
    d.UpdatePixelDrag(GetParam().dpi);
    EXPECT_EQ(es->pixelDragThreshold(), GetParam().pixels);
}

// 8 px at 100 dpi; 2.5 -> 2 and 3.5 -> 4 (halves to the even neighbour).
INSTANTIATE_TEST_SUITE_P(Dpis, DragThresholdTest,
                         ::testing::Values(DragCase{400, 32}, DragCase{100, 8}, DragCase{0, 0}, DragCase{31.25f, 2},
                                           DragCase{43.75f, 4}));

TEST_F(FrameworkTest, DragThresholdWithoutEventSystemChangesNothing) {
    auto* es = core::ui::EventSystem::current();
    const int before = es->pixelDragThreshold();
    core::LogCapture log;
    EventSystemSetDragThreshold d;
    d.UpdatePixelDrag(400);
    EXPECT_EQ(es->pixelDragThreshold(), before);
    EXPECT_TRUE(log.contains("there is no event system assigned"));
}

TEST_F(FrameworkTest, RequiredObjectsMakeTheEventSystemObjectWithTheScaledThreshold) {
    startOn("S_T");
    EXPECT_NE(engine->scenes().getScene("UI_RequiredObjects")->findDescendant("EventSystem"), nullptr);
    // Headless screens report 160 dpi: 8 * 160 / 100 = 12.8.
    EXPECT_EQ(core::ui::EventSystem::current()->pixelDragThreshold(), 13);
}

struct SafeCase {
    const char* label;
    bool authoring;
    core::Vec2 screen;
    core::Rect platform;
    core::Rect area;
};
// ctest lists the case by its name rather than a dump of its bytes.
inline void PrintTo(const SafeCase& c, std::ostream* os) { *os << c.label; }
class SafeAreaTest : public FrameworkTest, public ::testing::WithParamInterface<SafeCase> {};

TEST_P(SafeAreaTest, PanelAnchorsFollowTheSafeArea) {
    static SafeCase current;
    current = GetParam();
    UI_ScreenSafeArea::authoringView = current.authoring;
    UI_ScreenSafeArea::screenSize = [] { return current.screen; };
    UI_ScreenSafeArea::platformSafeArea = [] { return current.platform; };
    startOn("S_T");
    auto& panel = active()->createRoot("panel");
    auto& rt = panel.addComponent<core::ui::RectTransform>();
    auto& safe = panel.addComponent<UI_ScreenSafeArea>();
    frames();
    const core::Rect a = current.area;
    EXPECT_NEAR(safe.LastSafeArea.y, a.y, 0.01f);
    EXPECT_NEAR(safe.LastSafeArea.h, a.h, 0.01f);
    EXPECT_NEAR(rt.anchorMin().x, a.x / current.screen.x, 1e-5f);
    EXPECT_NEAR(rt.anchorMin().y, a.y / current.screen.y, 1e-5f);
    EXPECT_NEAR(rt.anchorMax().y, (a.y + a.h) / current.screen.y, 1e-5f);
    UI_ScreenSafeArea::authoringView = false;
    UI_ScreenSafeArea::screenSize = nullptr;
    UI_ScreenSafeArea::platformSafeArea = nullptr;
}

// The simulated notch phone: 102 px cut at the bottom and 132 at the top,
// so with y counted from the top the area runs from 132 to 2334 (2202 high).
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeAreaTest,
    ::testing::Values(SafeCase{"FullScreen", false, {1080, 1920}, {0, 0, 1080, 1920}, {0, 0, 1080, 1920}},
                      SafeCase{"Notch", false, {1080, 1920}, {0, 80, 1080, 1800}, {0, 80, 1080, 1800}},
                      SafeCase{"SimulatedPortrait", true, {1125, 2436}, {}, {0, 132, 1125, 2202}}),
    [](const auto& info) { return std::string(info.param.label); });

struct CamCase {
    const char* label;
    float markerX;  // world x of the marker; the camera looks at x 540
    float startSize, minSize, maxSize, endSize;
};
// ctest lists the case by its name rather than a dump of its bytes.
inline void PrintTo(const CamCase& c, std::ostream* os) { *os << c.label; }
class CameraFitTest : public FrameworkTest, public ::testing::WithParamInterface<CamCase> {};

TEST_P(CameraFitTest, StepsUntilTheMarkerSitsOnTheLeftEdge) {
    startOn("S_T");
    auto& camGo = active()->createRoot("cam");
    camGo.setLocalPosition({540, 960});
    auto& cam = camGo.addComponent<core::Camera>();
    cam.orthographicSize = GetParam().startSize;
    auto& marker = active()->createRoot("marker");
    marker.setLocalPosition({GetParam().markerX, 960});
    auto& fit = camGo.addComponent<CameraSizeBodger>();
    fit.cam = &cam;
    fit.testObject = &marker.addComponent<CameraSizeBodgerObject>();
    fit.minCamSize = GetParam().minSize;
    fit.maxCamSize = GetParam().maxSize;
    fit.DoTest();
    EXPECT_NEAR(cam.orthographicSize, GetParam().endSize, 0.02f);
}

// A 1080 x 1920 view at size s shows x from 540 - 0.5625 s: a marker at 0 is
// already on the edge at 960; at -0.3 the size grows to 960.53, at 0.3 it
// shrinks to 959.47; far outside, the search stops after 1000 steps (+10)
// or at the clamp.
INSTANTIATE_TEST_SUITE_P(Cases, CameraFitTest,
                         ::testing::Values(CamCase{"AlreadyOnTheEdge", 0, 960, 0, 5000, 960},
                                           CamCase{"GrowsToShowTheMarker", -0.3f, 960, 0, 5000, 960.533f},
                                           CamCase{"ShrinksToTheMarker", 0.3f, 960, 0, 5000, 959.467f},
                                           CamCase{"StopsAfterAThousandSteps", -5000, 960, 0, 5000, 970},
                                           CamCase{"Clamped", -0.3f, 960, 0, 960.2f, 960.2f}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
