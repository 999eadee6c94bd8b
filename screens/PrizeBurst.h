#pragma once
// PrizeBurst: a one-shot shower of coins and stars over a UI element — the
// moment a prize lands. Play() throws the pieces outwards from the burst's
// centre; they arc down under gravity, spin and fade, and hide themselves
// when done, ready to play again.
//
// Ownership: a component of a UI element; its pieces are that element's
// children, made by Build and kept for the scene's life.
#include <vector>

#include "core/Component.h"
#include "core/Math.h"

namespace core {
class GameObject;
}

class PrizeBurst : public core::Component {
public:
    float lifeTime = 1.4f;
    float gravity = 1500.f;  // design pixels per second squared, downwards

    // A burst of `count` pieces (alternating coin and star pictures) under `parent`.
    static PrizeBurst& Build(core::GameObject& parent, int count = 22);

    void Play();
    bool playing() const { return age_ >= 0; }
    void update(float dt) override;

private:
    struct Piece {
        core::GameObject* go;
        core::Vec2 velocity;
        float spin;
    };
    std::vector<Piece> pieces_;
    float age_ = -1;
};
