#include "content/ArtSetLiveEffects.h"

#include <cmath>
#include <random>

#include "content/WqArtManager.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Renderer.h"

namespace ArtSetLiveEffects {

void LiveDrift::update(float dt) {
    core::Vec2 p = gameObject().localPosition() + velocity * dt;
    const float span = maxX - minX;
    if (span > 0) {
        if (p.x > maxX) p.x -= span;
        if (p.x < minX) p.x += span;
    }
    gameObject().setLocalPosition(p);
}

void LivePulse::update(float dt) {
    time_ += dt;
    if (!sprite || period <= 0) return;
    const float wave = 0.5f + 0.5f * std::sin((time_ / period + phase) * 6.2831853f);
    sprite->color.a = minAlpha + (maxAlpha - minAlpha) * wave;
}

namespace {

core::Texture Sprite(const char* path, int w, int h) {
    core::Renderer* r = core::hasEngine() ? core::engine().system<core::Renderer>() : nullptr;
    return r ? r->loadTexture(path, w, h) : core::Texture{};
}

// The lake picture (1080 x 1920): sky above y 1000, the water from there to
// the shore at about y 1430. Positions are from the picture's centre.
std::unique_ptr<core::GameObject> Lake(const core::Texture& picture) {
    auto root = std::make_unique<core::GameObject>("Live Lake");
    const float w = picture ? static_cast<float>(picture.width()) : 1080.f;
    const float h = picture ? static_cast<float>(picture.height()) : 1920.f;
    const auto at = [&](float x, float y) { return core::Vec2{x - w * 0.5f, y - h * 0.5f}; };
    std::mt19937 rng(2024);  // the same lake every time
    auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };

    struct CloudRow {
        const char* sprite;
        int w, h;
        float y, speed, alpha;
    };
    // Far clouds are small, slow and faint; near ones bigger and quicker.
    const CloudRow clouds[] = {
        {"sprites/artset/cloud_b.svg", 240, 120, 190, 9, 0.55f},
        {"sprites/artset/cloud_a.svg", 330, 154, 330, 14, 0.7f},
        {"sprites/artset/cloud_b.svg", 300, 150, 470, 18, 0.75f},
        {"sprites/artset/cloud_a.svg", 420, 196, 640, 24, 0.85f},
        {"sprites/artset/cloud_b.svg", 200, 100, 780, 11, 0.5f},
    };
    const float margin = 260;
    int i = 0;
    for (const CloudRow& c : clouds) {
        auto& go = root->addChild("Cloud_" + std::to_string(++i));
        go.setLocalPosition(at(uni(0, w), c.y));
        auto& sprite = go.addComponent<core::SpriteRenderer>();
        sprite.texture = Sprite(c.sprite, c.w, c.h);
        sprite.size = {static_cast<float>(c.w), static_cast<float>(c.h)};
        sprite.color.a = c.alpha;
        auto& drift = go.addComponent<LiveDrift>();
        drift.velocity = {c.speed, 0};
        drift.minX = -w * 0.5f - margin;
        drift.maxX = w * 0.5f + margin;
    }
    // Glints: thin streaks on the water, longer and brighter towards the
    // shore, sliding slowly and breathing out of step.
    const core::Texture glint = Sprite("sprites/artset/glint.svg", 160, 24);
    for (int k = 0; k < 22; ++k) {
        const float t = uni(0, 1);
        const float y = 1020 + t * 380;
        auto& go = root->addChild("Glint_" + std::to_string(k + 1));
        go.setLocalPosition(at(uni(0, w), y));
        auto& sprite = go.addComponent<core::SpriteRenderer>();
        sprite.texture = glint;
        sprite.size = {70 + 130 * t, 8 + 10 * t};
        auto& drift = go.addComponent<LiveDrift>();
        drift.velocity = {uni(-14, -5), 0};
        drift.minX = -w * 0.5f - 120;
        drift.maxX = w * 0.5f + 120;
        auto& pulse = go.addComponent<LivePulse>();
        pulse.sprite = &sprite;
        pulse.period = uni(1.6f, 3.2f);
        pulse.phase = uni(0, 1);
        pulse.minAlpha = 0.05f;
        pulse.maxAlpha = 0.55f + 0.4f * t;
    }
    return root;
}

}  // namespace

void RegisterAll() { WqArtManager::RegisterLiveTemplate(kLake, Lake); }

}  // namespace ArtSetLiveEffects
