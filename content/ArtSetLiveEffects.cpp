#include "content/ArtSetLiveEffects.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "content/WqArtManager.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Renderer.h"

namespace ArtSetLiveEffects {

namespace {
constexpr float kTwoPi = 6.2831853f;
}  // namespace

void LiveDrift::update(float dt) {
    if (!started_) {
        path_ = gameObject().localPosition();
        started_ = true;
    }
    path_ = path_ + velocity * dt;
    const float span = maxX - minX;
    if (span > 0) {
        if (path_.x > maxX) path_.x -= span;
        if (path_.x < minX) path_.x += span;
    }
    time_ += dt;
    core::Vec2 offset{};
    if (swayPeriod > 0) {
        // Round an ellipse: a balloon rides the breeze up and over, never
        // stopping dead at a turn.
        const float a = (time_ / swayPeriod + swayPhase) * kTwoPi;
        offset = {sway.x * std::sin(a), sway.y * std::cos(a)};
    }
    gameObject().setLocalPosition(path_ + offset);
}

void LiveSweep::update(float dt) {
    if (period > 0) turn_ = std::fmod(turn_ + dt / period, 1.f);
    const float a = turn_ * kTwoPi;
    const float across = std::cos(a), towards = std::sin(a);
    gameObject().setLocalScale(core::Vec2{across, 1.f});
    // Behind the tower the beam is only haze; in front it is at its brightest.
    if (beam) beam->color.a = beamAlpha * (0.6f + 0.4f * towards);
    if (flash) flash->color.a = flashMin + (flashMax - flashMin) * std::pow(std::max(0.f, towards), 6.f);
}

void LiveShootingStar::start() {
    rng_.seed(seed);
    wait_ = Gap();
    flight_ = -1;
    const core::Vec2 d = to - from;
    gameObject().setLocalRotation(std::atan2(d.y, d.x) * 57.29578f);
    if (sprite) sprite->color.a = 0;
}

float LiveShootingStar::Gap() {
    const float lo = std::min(minGap, maxGap), hi = std::max(minGap, maxGap);
    return std::uniform_real_distribution<float>(lo, hi)(rng_);
}

void LiveShootingStar::update(float dt) {
    if (flight_ < 0) {
        wait_ -= dt;
        if (wait_ > 0) return;
        flight_ = 0;
    } else {
        flight_ += dt;
    }
    const float u = duration > 0 ? flight_ / duration : 1.f;
    if (u >= 1) {
        flight_ = -1;
        wait_ = Gap();
        if (sprite) sprite->color.a = 0;
        return;
    }
    gameObject().setLocalPosition(from + (to - from) * u);
    if (sprite) sprite->color.a = std::sin(u * 3.1415927f);
}

void LivePulse::update(float dt) {
    time_ += dt;
    if (!sprite || period <= 0) return;
    const float wave = 0.5f + 0.5f * std::sin((time_ / period + phase) * kTwoPi);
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
    // Only on open water: below the last of them begin the cabin's roof
    // and the shore's trees.
    const core::Texture glint = Sprite("sprites/artset/glint.svg", 160, 24);
    for (int k = 0; k < 22; ++k) {
        const float t = uni(0, 1);
        const float y = 1020 + t * 200;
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

// Shared by the templates below: a sprite child at a picture position.
core::SpriteRenderer& AddSprite(core::GameObject& parent, const std::string& name, const core::Texture& tex,
                                core::Vec2 at, core::Vec2 size, float alpha = 1.f,
                                core::BlendMode blend = core::BlendMode::Alpha) {
    auto& go = parent.addChild(name);
    go.setLocalPosition(at);
    auto& sprite = go.addComponent<core::SpriteRenderer>();
    sprite.texture = tex;
    sprite.size = size;
    sprite.color.a = alpha;
    sprite.blend = blend;
    return sprite;
}

// The lighthouse picture: the lamp at (864, 649), the sea from y 1080 down
// to the foreground, the cliff's left edge running from (691, 1145) down to
// (508, 1728); the sky above the tower's roof (y 562) is clear for gulls.
std::unique_ptr<core::GameObject> Lighthouse(const core::Texture& picture) {
    auto root = std::make_unique<core::GameObject>("Live Lighthouse");
    const float w = picture ? static_cast<float>(picture.width()) : 1080.f;
    const float h = picture ? static_cast<float>(picture.height()) : 1920.f;
    const auto at = [&](float x, float y) { return core::Vec2{x - w * 0.5f, y - h * 0.5f}; };
    std::mt19937 rng(1848);
    auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };

    // Glitter on the cove: most of it along the sun's path, none on the cliff.
    const core::Texture glint = Sprite("sprites/artset/glint.svg", 160, 24);
    const auto cliffX = [](float y) {
        const core::Vec2 edge[] = {{691, 1145}, {605, 1274}, {562, 1533}, {508, 1728}};
        if (y <= edge[0].y) return edge[0].x;
        for (size_t i = 1; i < std::size(edge); ++i)
            if (y <= edge[i].y)
                return edge[i - 1].x + (edge[i].x - edge[i - 1].x) * (y - edge[i - 1].y) / (edge[i].y - edge[i - 1].y);
        return edge[std::size(edge) - 1].x;
    };
    for (int k = 0; k < 20; ++k) {
        const float t = uni(0, 1);
        const float y = 1110 + t * 560;
        const float half = 70 + 110 * t;  // the sun's path widens towards us
        const float x = k % 3 == 0 ? uni(20, cliffX(y) - 90) : std::clamp(356 + uni(-half, half), 20.f, cliffX(y) - 90);
        auto& sprite = AddSprite(*root, "Glint_" + std::to_string(k + 1), glint, at(x, y),
                                 {50 + 110 * t, 6 + 9 * t}, 0, core::BlendMode::Additive);
        sprite.color = core::Color::hex(0xFFE7A8).withAlpha(0);
        auto& drift = sprite.gameObject().addComponent<LiveDrift>();
        drift.sway = {uni(6, 14), 0};
        drift.swayPeriod = uni(3, 6);
        drift.swayPhase = uni(0, 1);
        auto& pulse = sprite.gameObject().addComponent<LivePulse>();
        pulse.sprite = &sprite;
        pulse.period = uni(1.2f, 2.6f);
        pulse.phase = uni(0, 1);
        pulse.maxAlpha = 0.45f + 0.45f * t;
    }

    // Gulls glide across high up, rising and sinking on the wind.
    const core::Texture gull = Sprite("sprites/artset/gull.svg", 64, 28);
    const struct { float x, y, size, speed; } gulls[] = {{180, 300, 1.0f, 26}, {420, 250, 0.75f, 21}, {760, 420, 1.2f, 31}};
    int g = 0;
    for (const auto& row : gulls) {
        auto& sprite = AddSprite(*root, "Gull_" + std::to_string(++g), gull, at(row.x, row.y),
                                 {64 * row.size, 28 * row.size}, 0.85f);
        auto& drift = sprite.gameObject().addComponent<LiveDrift>();
        drift.velocity = {row.speed, 0};
        drift.minX = -w * 0.5f - 80;
        drift.maxX = w * 0.5f + 80;
        drift.sway = {0, 14 * row.size};
        drift.swayPeriod = uni(3.5f, 5.5f);
        drift.swayPhase = uni(0, 1);
    }

    // The lamp: its beam on a pivot at the lamp, and the flash over it.
    const core::Vec2 lamp = at(864, 649);
    auto& turn = root->addChild("BeamTurn");
    turn.setLocalPosition(lamp);
    auto& beam = AddSprite(turn, "Beam", Sprite("sprites/artset/beam.svg", 720, 160), {0, 0}, {900, 200}, 0.8f,
                           core::BlendMode::Additive);
    beam.pivot = {0, 0.5f};
    beam.color = core::Color::hex(0xFFF1C2);
    auto& flash = AddSprite(*root, "LampFlash", Sprite("sprites/artset/flash.svg", 128, 128), lamp, {230, 230}, 0.3f,
                            core::BlendMode::Additive);
    flash.color = core::Color::hex(0xFFF4C8).withAlpha(0.3f);
    auto& sweep = turn.addComponent<LiveSweep>();
    sweep.beam = &beam;
    sweep.flash = &flash;
    sweep.period = 7.f;
    sweep.beamAlpha = 0.55f;
    return root;
}

// The balloons picture without its balloons: they come back as sprites
// where the picture had them and ride the breeze, the near one slowest.
std::unique_ptr<core::GameObject> Balloons(const core::Texture& picture) {
    auto root = std::make_unique<core::GameObject>("Live Balloons");
    const float w = picture ? static_cast<float>(picture.width()) : 1080.f;
    const float h = picture ? static_cast<float>(picture.height()) : 1920.f;
    const auto at = [&](float x, float y) { return core::Vec2{x - w * 0.5f, y - h * 0.5f}; };
    // Drawing units (make_artset.py) to picture pixels.
    constexpr float k = 1.08f;
    struct Row {
        const char* name;
        const char* sprite;
        float x, y, r;          // the balloon in drawing units
        core::Vec2 sway;        // picture pixels
        float period, phase;
    };
    // Far to near, as the picture stacks them; a far balloon moves less.
    const Row rows[] = {
        {"BalloonFar", "sprites/artset/balloon_far.svg", 250, 760, 60, {3, 3}, 6.5f, 0.1f},
        {"BalloonMid", "sprites/artset/balloon_mid.svg", 700, 560, 120, {5, 6}, 7.5f, 0.6f},
        {"BalloonNear", "sprites/artset/balloon_near.svg", 330, 1000, 190, {6, 8}, 9.f, 0.35f},
    };
    for (const Row& row : rows) {
        // The sprite is the box (x - 1.4 r, y - 1.15 r, 2.8 r, 3.1 r).
        const core::Vec2 size{2.8f * row.r * k, 3.1f * row.r * k};
        const core::Vec2 centre{row.x * k, (row.y - 1.15f * row.r) * k + size.y * 0.5f};
        auto& sprite = AddSprite(*root, row.name,
                                 Sprite(row.sprite, static_cast<int>(size.x + 0.5f), static_cast<int>(size.y + 0.5f)),
                                 at(centre.x, centre.y), size);
        auto& drift = sprite.gameObject().addComponent<LiveDrift>();
        drift.sway = row.sway;
        drift.swayPeriod = row.period;
        drift.swayPhase = row.phase;
    }
    return root;
}

// The aurora picture: the lights between y 260 and 650, the moon at
// (832, 324), peaks from y 594 down; the igloo's door at (562, 1450).
std::unique_ptr<core::GameObject> Aurora(const core::Texture& picture) {
    auto root = std::make_unique<core::GameObject>("Live Aurora");
    const float w = picture ? static_cast<float>(picture.width()) : 1080.f;
    const float h = picture ? static_cast<float>(picture.height()) : 1920.f;
    const auto at = [&](float x, float y) { return core::Vec2{x - w * 0.5f, y - h * 0.5f}; };
    std::mt19937 rng(6060);
    auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };

    // Two curtains over the painted lights, swaying against each other.
    const struct { const char* sprite; float y, sway, period, phase, minA, maxA; } veils[] = {
        {"sprites/artset/aurora_veil_a.svg", 410, 70, 11, 0.0f, 0.05f, 0.24f},
        {"sprites/artset/aurora_veil_b.svg", 440, 55, 14, 0.5f, 0.04f, 0.18f},
    };
    int v = 0;
    for (const auto& row : veils) {
        auto& sprite = AddSprite(*root, "Veil_" + std::to_string(++v), Sprite(row.sprite, 1200, 420),
                                 at(w * 0.5f, row.y), {1320, 380}, row.minA, core::BlendMode::Additive);
        auto& drift = sprite.gameObject().addComponent<LiveDrift>();
        drift.sway = {row.sway, 8};
        drift.swayPeriod = row.period;
        drift.swayPhase = row.phase;
        auto& pulse = sprite.gameObject().addComponent<LivePulse>();
        pulse.sprite = &sprite;
        pulse.period = row.period * 0.45f;
        pulse.phase = row.phase;
        pulse.minAlpha = row.minA;
        pulse.maxAlpha = row.maxA;
    }

    // Twinkling stars, kept off the moon.
    const core::Texture twinkle = Sprite("sprites/artset/twinkle.svg", 48, 48);
    for (int k = 0; k < 16; ++k) {
        core::Vec2 p{uni(30, w - 30), uni(60, 560)};
        if (std::hypot(p.x - 832, p.y - 324) < 130) p.x = std::fmod(p.x + 400, w - 60) + 30;
        const float size = uni(18, 40);
        auto& sprite = AddSprite(*root, "Twinkle_" + std::to_string(k + 1), twinkle, at(p.x, p.y), {size, size}, 0,
                                 core::BlendMode::Additive);
        auto& pulse = sprite.gameObject().addComponent<LivePulse>();
        pulse.sprite = &sprite;
        pulse.period = uni(1.4f, 3.4f);
        pulse.phase = uni(0, 1);
        pulse.maxAlpha = uni(0.5f, 0.95f);
    }

    // Now and then a shooting star, through the lights (the title hides
    // the sky above them).
    auto& star = AddSprite(*root, "ShootingStar", Sprite("sprites/artset/shooting_star.svg", 320, 24), at(0, 0),
                           {300, 22}, 0, core::BlendMode::Additive);
    star.pivot = {0.94f, 0.5f};
    auto& flight = star.gameObject().addComponent<LiveShootingStar>();
    flight.sprite = &star;
    flight.from = at(110, 250);
    flight.to = at(620, 450);
    flight.duration = 0.9f;
    flight.minGap = 3.5f;
    flight.maxGap = 8.f;
    flight.seed = 6061;

    // The igloo's door light flickers like a lamp inside.
    auto& door = AddSprite(*root, "DoorGlow", Sprite("sprites/artset/flash.svg", 128, 128), at(562, 1440), {260, 200},
                           0.4f, core::BlendMode::Additive);
    door.color = core::Color::hex(0xFFB84D).withAlpha(0.4f);
    auto& flicker = door.gameObject().addComponent<LivePulse>();
    flicker.sprite = &door;
    flicker.period = 1.3f;
    flicker.minAlpha = 0.25f;
    flicker.maxAlpha = 0.55f;
    return root;
}

}  // namespace

namespace {
const struct {
    const char* name;
    std::unique_ptr<core::GameObject> (*make)(const core::Texture&);
} kTemplates[] = {{kLake, Lake}, {kLighthouse, Lighthouse}, {kBalloons, Balloons}, {kAurora, Aurora}};
}  // namespace

std::unique_ptr<core::GameObject> Build(const std::string& name, const core::Texture& picture) {
    for (const auto& t : kTemplates)
        if (name == t.name) return t.make(picture);
    return nullptr;
}

void RegisterAll() {
    for (const auto& t : kTemplates) WqArtManager::RegisterLiveTemplate(t.name, t.make);
}

}  // namespace ArtSetLiveEffects
