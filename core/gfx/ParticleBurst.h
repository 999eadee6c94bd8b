#pragma once
// ParticleBurst: a simple sprite particle effect (confetti on a bingo, coin
// bursts, sparkles). play() emits `burstCount` particles at once and, with
// `emissionRate` > 0, keeps emitting that many per second until stop() or
// until `duration` has passed (0: until stop()). Each particle flies with a
// random speed and direction under gravity, spins, and changes size and
// colour over its life.
//
// Particles live in the world (they stay where they were emitted when the
// object moves) or in the object's space. Drawn in one batch, with the
// camera or, with drawInScreenSpace, in screen pixels with the UI.
//
// Ownership: the component owns its particles; each burst has its own
// random generator (seeded per component, or by setSeed for repeatable runs).
#include <cstdint>
#include <random>
#include <vector>

#include "core/Renderer.h"
#include "core/anim/AnimationCurve.h"
#include "core/anim/Gradient.h"

namespace core {

class ParticleBurst : public Drawable {
public:
    enum class Space { World, Local };

    // ---- emission ------------------------------------------------------------------
    int burstCount = 30;
    float emissionRate = 0;    // particles per second after the burst
    float duration = 0;        // seconds of emission after play() (0: until stop())
    int maxParticles = 500;
    bool playOnStart = false;
    bool useUnscaledTime = false;
    // ---- particles -----------------------------------------------------------------
    Texture texture;                  // empty: plain squares
    Vec2 lifetime{1.f, 1.5f};         // seconds, random in [x, y]
    Vec2 speed{300, 600};             // pixels per second
    float direction = -90;            // degrees clockwise from +x (-90: up)
    float spread = 360;               // total cone angle in degrees
    Vec2 gravity{0, 900};             // pixels per second squared (y down)
    float drag = 0;                   // fraction of speed lost per second
    Vec2 startSize{16, 28};           // pixels
    AnimationCurve sizeOverLife;      // multiplier over 0..1 of life; empty: 1
    Vec2 startRotation{0, 360};       // degrees
    Vec2 angularVelocity{-360, 360};  // degrees per second
    Color startColor = Color::white();
    Gradient colorOverLife;           // multiplies startColor
    Space space = Space::World;
    BlendMode blend = BlendMode::Alpha;
    bool drawInScreenSpace = false;

    ParticleBurst();
    void setSeed(uint32_t seed) { rng_.seed(seed); }

    void play();
    void stop(bool clear = false);
    void emit(int count);
    // Emitting, or particles still alive.
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    size_t particleCount() const { return particles_.size(); }
    // Longest time one play() keeps something on screen (timed emission only).
    float totalDuration() const { return duration + lifetime.y; }

    void start() override;
    void update(float dt) override;
    void draw(RenderContext& ctx) override;
    bool screenSpace() const override { return drawInScreenSpace; }

    // Steps the simulation (update() calls this with the frame time).
    void simulate(float dt);

private:
    struct Particle {
        Vec2 pos, vel;
        float age = 0, life = 1;
        float size = 1, rotation = 0, spin = 0;
    };
    float range(Vec2 r);

    std::vector<Particle> particles_;
    std::minstd_rand rng_;
    bool emitting_ = false;
    float emitClock_ = 0;   // seconds since play()
    float emitCarry_ = 0;   // fractional particles owed
    std::vector<Vertex> verts_;
    std::vector<int> indices_;
};

}  // namespace core
