#pragma once
// BingoBall: one numbered ball of the round with its small rack animations
// (appearing at the rack's marker, moving one slot along, rolling off).
//
// Spawned by the ball caller (BingoBallsHolder) as its child and kept by
// it across rounds; InitFromController resets it for the next round. Its
// sprite pointers are parts of its own object tree, set by the ball template.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Renderer.h"
#include "core/anim/AnimationCurve.h"
#include "round/SpriteLabel.h"

class BingoBallsHolder;

class BingoBall : public core::Component {
public:
    enum class InRackState : int32_t { Appearing = 0, Static = 1, Moving = 2, MovingOff = 3, MovedOff = 4 };
    enum class State : int32_t { InBag = 0, InRack = 1 };
    enum class Type : int32_t { Number = 0 };

    // ---- set by the template ----
    float moveOffTime = 0.3f, moveTime = 0.3f, revealTime = 0.4f;
    // Distance (design pixels) a ball rolls while it shrinks away.
    float moveOffDistance = 30.f;
    core::AnimationCurve revealScaleCurve;
    std::vector<std::string> BINGO_Sprites;  // the five column letters, drawn by the font
    core::GameObject* innerGO = nullptr;
    core::Color ballTextColor_Number = core::Color::black();
    SpriteLabel* letterSPR = nullptr;
    SpriteLabel* numberText_SPR = nullptr;
    core::SpriteRenderer* ballOverlaySprite = nullptr;
    core::SpriteRenderer* ballSprite = nullptr;

    // ---- state ----
    InRackState inRackState = InRackState::Appearing;
    State state = State::InBag;
    Type type = Type::Number;
    float timerMax = 0.f, timer = 0.f;
    BingoBallsHolder* holder = nullptr;
    int32_t ballNumberIndex = 0;
    int32_t inRackIndex = 0;
    float scale = 0.f;
    core::Vec2 pos{}, toPos{}, fromPos{};

    void InitFromController(BingoBallsHolder* _holder, int32_t _ballNumberIndex, Type _type);
    void SetInBag(int32_t _inBagIndex);
    void SetInRack(int32_t _inRackIndex);
    void SetRackOrder(int32_t _inRackIndex) { inRackIndex = _inRackIndex; }
    void SetBagOrder(int32_t /*_inBagIndex*/) {}
    void InRack_StartAppear();
    void InRack_StartMoveAlong();
    void InRack_StartMoveOff();
    void UpdateFromController(float dt);
    void ChangeType();
    void SetColumnTint();
    void SetSortingOrder(int layer);

private:
    core::Vec2 MarkerPos() const;
    float RackScale() const;
    float NewBallScale() const;
    float fromScale_ = 1.f;  // scale a move along starts from
    float HolderScale() const;
};
