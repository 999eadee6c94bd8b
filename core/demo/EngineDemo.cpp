/*
 * Supplies a sample scene through a builder function handed to the scene manager under the name
 * "EngineDemo". The builder places a camera, then a "World" root whose children are sprites, and
 * two of those get a small component that moves them: one by a coroutine, one by the per-frame
 * update.
 */
#include "core/demo/EngineDemo.h"

#include "core/Engine.h"
#include "core/Log.h"
#include "core/Renderer.h"
#include "core/Task.h"

namespace core {
namespace {

// Bobs its object up and down forever: the demo's cooperative task.
class Bobber : public Component {
public:
    float amplitude = 40;
    void start() override { startTask(bob()); }

private:
    Task bob() {
        // Read once, so each offset is taken from the starting position and the steps never add
        // up. With amplitude 40 the y offset goes -40, +40, -40, changing every half second.
        const Vec2 base = gameObject().localPosition();
        for (int i = 0;; ++i) {
            gameObject().setLocalPosition(base + Vec2{0, (i % 2 ? amplitude : -amplitude)});
            co_await waitSeconds(0.5f);
        }
    }
};

class Spinner : public Component {
public:
    float degreesPerSecond = 45;
    // Scaling by dt keeps the speed independent of frame rate: at 45 degrees per second, a 0.02 s
    // frame adds 0.9.
    void update(float dt) override { gameObject().setLocalRotation(gameObject().localRotation() + degreesPerSecond * dt); }
};

SpriteRenderer& addSprite(GameObject& parent, const std::string& name, const std::string& path, Vec2 pos, Vec2 size) {
    GameObject& go = parent.addChild(name);
    go.setLocalPosition(pos);
    auto& sr = go.addComponent<SpriteRenderer>();
    sr.texture = engine().system<Renderer>()->loadTexture(path, static_cast<int>(size.x), static_cast<int>(size.y));
    sr.size = size;
    return sr;
}

void buildDemo(Scene& scene) {
    GameObject& camGo = scene.createRoot("Main Camera");
    camGo.setLocalPosition({540, 960});
    camGo.addComponent<Camera>().backgroundColor = Color::hex(0x2b3a67);

    GameObject& world = scene.createRoot("World");
    addSprite(world, "orb", "demo/orb.svg", {300, 500}, {240, 240}).gameObject().addComponent<Bobber>();
    auto& star = addSprite(world, "star", "demo/star.svg", {780, 500}, {220, 220});
    star.gameObject().addComponent<Spinner>();
    for (int i = 0; i < 5; ++i) {
        // x runs 140, 340, 540, 740, 940, so the row is centred on the camera's x of 540.
        auto& s = addSprite(world, "smallStar" + std::to_string(i), "demo/star.svg", {140.f + i * 200.f, 820}, {110, 110});
        s.color = Color::hsvLike(i / 5.f);
        s.sortingOrder = i;
    }
}

}  // namespace

void RegisterEngineDemo(SceneManager& scenes) { scenes.registerScene("EngineDemo", buildDemo); }

}  // namespace core
