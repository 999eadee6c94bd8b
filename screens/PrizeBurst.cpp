/*
 * Throws a shower from a fixed pool of pictures: Build makes the pieces once, hidden, Play
 * launches them, and update moves them each frame until lifeTime has passed. The three share
 * pieces_ and age_, which is both clock and switch: below zero the burst is idle and update does
 * nothing. Calling Play during a shower restarts it with the same pieces.
 */
#include "screens/PrizeBurst.h"

#include <cmath>

#include "core/GameObject.h"
#include "core/ui/UiBuild.h"
#include "util/ZvRandom.h"

using namespace core::ui;

PrizeBurst& PrizeBurst::Build(core::GameObject& parent, int count) {
    auto& holder = build::element(parent, "prizeBurst", Place::at({0.5f, 0.5f}, {10, 10}));
    auto& burst = holder.addComponent<PrizeBurst>();
    for (int i = 0; i < count; ++i) {
        const bool coin = i % 2 == 0;
        auto& img = build::image(holder, coin ? "burstCoin" : "burstStar",
                                 coin ? "sprites/round/coin.svg" : "sprites/ui/star.svg",
                                 Place::at({0.5f, 0.5f}, coin ? core::Vec2{70, 70} : core::Vec2{56, 56}));
        img.raycastTarget = false;
        img.gameObject().setActive(false);
        burst.pieces_.push_back({&img.gameObject(), {}, 0});
    }
    return burst;
}

void PrizeBurst::Play() {
    age_ = 0;
    const float n = static_cast<float>(pieces_.size());
    for (size_t i = 0; i < pieces_.size(); ++i) {
        Piece& p = pieces_[i];
        // An upward fan with a little scatter, so the shower rises then falls.
        const float a = -3.1415927f * (0.08f + 0.84f * (static_cast<float>(i) + 0.5f) / n) +
                        ZvRandom::RandBetweenFloat(-0.12f, 0.12f);
        const float speed = ZvRandom::RandBetweenFloat(620.f, 1050.f);
        p.velocity = {std::cos(a) * speed, std::sin(a) * speed};
        p.spin = ZvRandom::RandBetweenFloat(-360.f, 360.f);
        p.go->setActive(true);
        p.go->setLocalPosition({0, 0});
        p.go->setLocalRotation(0);
        p.go->setLocalScale(0.4f);
    }
}

void PrizeBurst::update(float dt) {
    if (age_ < 0) return;
    age_ += dt;
    const float t = age_ / lifeTime;
    for (Piece& p : pieces_) {
        p.velocity.y += gravity * dt;
        p.velocity = p.velocity * (1.f - 0.9f * dt);
        p.go->setLocalPosition(p.go->localPosition() + p.velocity * dt);
        p.go->setLocalRotation(p.go->localRotation() + p.spin * dt);
        // Growth meets full size without a jump: at t = 0.15 the formula gives 0.4 + 0.6 = 1.
        p.go->setLocalScale(t < 0.15f ? 0.4f + 4.f * t : 1.f);
        // Opaque until t = 0.6 (0.84 s of 1.4), then fading; t = 0.8 gives 0.5. The max catches a
        // last frame that runs past t = 1.
        if (auto* g = p.go->getComponent<Graphic>()) g->color.a = t < 0.6f ? 1.f : std::max(0.f, 1.f - (t - 0.6f) / 0.4f);
    }
    if (age_ >= lifeTime) {
        age_ = -1;
        for (Piece& p : pieces_) p.go->setActive(false);
    }
}
