/*
 * Simulates short-lived sprites on the CPU and draws the living ones as one mesh. Each step ages
 * and moves the existing particles, removes the expired ones and only then emits new ones, so a
 * newcomer is first drawn at age zero. Bursts and timed emission both go through emit(), which
 * enforces the particle limit. Positions are stored in the chosen space, and drawing picks the
 * matching transform.
 */
#include "core/gfx/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "core/Time.h"

namespace core {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
}

ParticleBurst::ParticleBurst() : rng_(std::random_device{}()) {}

float ParticleBurst::range(Vec2 r) {
    // An equal or reversed pair gives x without using the generator; the distribution requires its
    // lower bound not to exceed the upper.
    if (r.y <= r.x) return r.x;
    return std::uniform_real_distribution<float>(r.x, r.y)(rng_);
}

void ParticleBurst::start() {
    if (playOnStart) play();
}

void ParticleBurst::play() {
    emitting_ = emissionRate > 0;
    emitClock_ = 0;
    emitCarry_ = 0;
    emit(burstCount);
}

void ParticleBurst::stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleBurst::emit(int count) {
    const Affine world = gameObject().worldMatrix();
    const float worldAngle = std::atan2(world.b, world.a) / kDegToRad;
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        // Local particles get the object's rotation from the draw transform, so adding it here too
        // would turn them twice.
        const float angle = direction + range({-spread * 0.5f, spread * 0.5f}) +
                            (space == Space::World ? worldAngle : 0.f);
        const float v = range(speed);
        p.vel = {std::cos(angle * kDegToRad) * v, std::sin(angle * kDegToRad) * v};
        p.pos = space == Space::World ? world.apply({0, 0}) : Vec2{};
        // The floor keeps age / life finite when drawing.
        p.life = std::max(0.01f, range(lifetime));
        p.size = range(startSize);
        p.rotation = range(startRotation);
        p.spin = range(angularVelocity);
        particles_.push_back(p);
    }
}

void ParticleBurst::update(float dt) { simulate(useUnscaledTime ? time().unscaledDeltaTime : dt); }

void ParticleBurst::simulate(float dt) {
    if (dt <= 0) return;
    // With drag 2 and a 0.1 s step, 0.8 of the velocity stays; the clamp stops a long step from
    // reversing it.
    const float keep = std::max(0.f, 1.f - drag * dt);
    for (auto& p : particles_) {
        p.age += dt;
        p.vel = (p.vel + gravity * dt) * keep;
        p.pos += p.vel * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!emitting_) return;
    emitClock_ += dt;
    float window = dt;
    if (duration > 0 && emitClock_ >= duration) {
        // With duration 1, a 0.1 s step ending at 1.05 emits for 0.05 s.
        window -= emitClock_ - duration;  // only the part of the step before the end
        emitting_ = false;
    }
    // The fraction is carried over so low rates still emit: 50 per second over 0.03 s owes 1.5,
    // which emits one and keeps 0.5.
    emitCarry_ += emissionRate * std::max(0.f, window);
    const int n = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(n);
    emit(n);
}

void ParticleBurst::draw(RenderContext& ctx) {
    if (particles_.empty()) return;
    const Affine toScreen = space == Space::World ? ctx.view : ctx.view * gameObject().worldMatrix();
    verts_.clear();
    indices_.clear();
    for (const auto& p : particles_) {
        const float t = p.age / p.life;
        const float half = 0.5f * p.size * (sizeOverLife.empty() ? 1.f : sizeOverLife.evaluate(t));
        Color c = startColor * colorOverLife.evaluate(t);
        c.a *= ctx.alpha;
        if (c.a <= 0.002f || half <= 0) continue;
        const float cs = std::cos(p.rotation * kDegToRad) * half, sn = std::sin(p.rotation * kDegToRad) * half;
        const Vec2 ax{cs, sn}, ay{-sn, cs};
        const int base = static_cast<int>(verts_.size());
        verts_.push_back({toScreen.apply(p.pos - ax - ay), c, {0, 0}});
        verts_.push_back({toScreen.apply(p.pos + ax - ay), c, {1, 0}});
        verts_.push_back({toScreen.apply(p.pos + ax + ay), c, {1, 1}});
        verts_.push_back({toScreen.apply(p.pos - ax + ay), c, {0, 1}});
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    ctx.renderer.drawGeometry(texture ? &texture : nullptr, verts_, indices_, Affine{}, blend);
}

}  // namespace core
