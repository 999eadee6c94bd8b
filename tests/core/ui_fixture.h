#pragma once
// Shared set-up of the UI tests: a headless engine with one loaded scene, a
// root canvas, helpers that build elements and feed pointer events.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/EngineSetup.h"
#include "core/Files.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Scene.h"
#include "core/ui/Canvas.h"
#include "core/ui/FontLibrary.h"
#include "core/ui/Image.h"
#include "core/ui/RectTransform.h"

namespace uitest {

using namespace core;
using namespace core::ui;

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = createEngine(EngineConfig{.headless = true});
        engine->scenes().registerScene("UiTest", [](Scene&) {});
        scene = engine->scenes().loadSceneAdditiveNow("UiTest");
        canvasObj = &scene->createRoot("Canvas");
        canvas = &canvasObj->addComponent<Canvas>();
    }
    void TearDown() override { engine.reset(); }

    // An element with fixed size placed by its pivot relative to the
    // parent's top-left corner.
    GameObject& element(GameObject& parent, const std::string& name, Rect r) {
        GameObject& go = parent.addChild(name);
        auto& rt = go.addComponent<RectTransform>();
        rt.setAnchors({0, 0}, {0, 0});
        rt.setPivot({0, 0});
        rt.setAnchoredPosition({r.x, r.y});
        rt.setSizeDelta({r.w, r.h});
        return go;
    }
    Image& image(GameObject& parent, const std::string& name, Rect r, Color c = Color::white()) {
        auto& img = element(parent, name, r).addComponent<Image>();
        img.color = c;
        return img;
    }

    void frames(int n = 1) { engine->runFrames(n); }
    void pointer(PointerEvent::Type t, Vec2 p) { input().injectPointer({t, p, 0}); }
    void tap(Vec2 p) {
        input().injectTap(p);
        frames();
    }
    // Press at `from`, move in `steps` frames to `to`, release there.
    void drag(Vec2 from, Vec2 to, int steps, bool release = true) {
        pointer(PointerEvent::Type::Down, from);
        frames();
        for (int i = 1; i <= steps; ++i) {
            pointer(PointerEvent::Type::Move, Vec2::lerp(from, to, float(i) / steps));
            frames();
        }
        if (release) {
            pointer(PointerEvent::Type::Up, to);
            frames();
        }
    }

    std::unique_ptr<Engine> engine;
    Scene* scene = nullptr;
    GameObject* canvasObj = nullptr;
    Canvas* canvas = nullptr;
};

// The fonts the game ships (Latin and Cyrillic, then Hangul) from the
// content folder. They are part of the repository, so a missing one is a
// broken checkout and the test fails.
inline bool useShippedFonts() {
    std::vector<FontFace> faces = FontLibrary::defaultFaces();
    if (faces.size() < 2) return false;
    FontLibrary::instance().setFaces(faces);
    return true;
}

}  // namespace uitest
