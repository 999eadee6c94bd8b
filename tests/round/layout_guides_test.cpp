// The round's layout guides: in a normal run every guide is gone before a
// frame is drawn and the pieces they outline stay; in the authoring view
// the pieces are outlined and the corner marks sit on the screen's corners
// wherever the camera stands.
#include <gtest/gtest.h>

#include "core/EngineSetup.h"
#include "core/GameObject.h"
#include "core/Renderer.h"
#include "core/Scene.h"
#include "round/RoundLayoutGuides.h"

namespace {

struct GuideRun {
    std::unique_ptr<core::Engine> engine;
    core::Scene* scene = nullptr;
};

// A camera at `cam`, one outlined piece and the guides.
GuideRun Start(bool authoringView, core::Vec2 cam) {
    GuideRun run;
    run.engine = core::createEngine(core::EngineConfig{.headless = true, .authoringView = authoringView});
    run.engine->scenes().registerScene("Guides", [cam](core::Scene& scene) {
        auto& camGo = scene.createRoot("Main Camera");
        camGo.setLocalPosition(cam);
        camGo.addComponent<core::Camera>();
        auto& piece = scene.createRoot("card");
        piece.setLocalPosition({726, 698});
        RoundLayoutGuides::Outline(piece, {800, 925});
        RoundLayoutGuides::Build(scene);
    });
    run.engine->scenes().loadScene("Guides");
    run.engine->runFrames(2);
    run.scene = run.engine->scenes().activeScene();
    return run;
}

TEST(RoundLayoutGuides, NormalRunRemovesEveryGuideAndKeepsThePiece) {
    GuideRun run = Start(false, {540, 960});
    EXPECT_EQ(run.scene->find("LayoutGuides"), nullptr);
    core::GameObject* card = run.scene->find("card");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getComponent<LayoutGuideOutline>(), nullptr);
    EXPECT_TRUE(card->children().empty());  // no outline drawn
}

TEST(RoundLayoutGuides, AuthoringViewOutlinesAndMarksTheCornersWhereverTheCameraIs) {
    struct Case {
        const char* name;
        core::Vec2 cam;
    };
    // The round's camera, and one moved so the world's edges fall elsewhere.
    for (const Case& c : {Case{"RoundCamera", {540, 960}}, Case{"MovedCamera", {0, 0}}}) {
        GuideRun run = Start(true, c.cam);
        core::GameObject* card = run.scene->find("card");
        ASSERT_NE(card, nullptr) << c.name;
        EXPECT_EQ(card->children().size(), 4u) << c.name;  // the outline's four sides
        const core::Vec2 topLeft = c.cam - core::Vec2{540, 960}, bottomRight = c.cam + core::Vec2{540, 960};
        const struct {
            const char* mark;
            core::Vec2 at;
        } marks[] = {{"cornerTopLeft", topLeft},
                     {"cornerTopRight", {bottomRight.x, topLeft.y}},
                     {"cornerBottomLeft", {topLeft.x, bottomRight.y}},
                     {"cornerBottomRight", bottomRight}};
        for (const auto& m : marks) {
            core::GameObject* go = run.scene->find(std::string("LayoutGuides/") + m.mark);
            ASSERT_NE(go, nullptr) << c.name << " " << m.mark;
            EXPECT_NEAR(go->worldPosition().x, m.at.x, 0.5f) << c.name << " " << m.mark;
            EXPECT_NEAR(go->worldPosition().y, m.at.y, 0.5f) << c.name << " " << m.mark;
        }
    }
}

}  // namespace
