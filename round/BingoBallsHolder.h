#pragma once
// BingoBallsHolder: the ball caller. It owns the round's 75 balls, the bag
// (balls still to come, in a shuffled order) and the rack (balls called so
// far, newest first). On the round's fixed step it counts down to the next
// call; each call moves one ball from the bag into the rack, lets the
// powerup meter advance, lights the number on the board, tells the round,
// and ends play when the round's ball allowance is used up.
//
// Before play it thins the bag of some balls that are on no card, so more
// calls hit the board.
//
// A component in the round scene. It spawns all balls as its children at
// its first InitFromController and keeps them: each later round resets the
// same 75 balls and deals them into the bag again (respawning 75 ball trees
// every round cost more than calling the round). Only a change of the ball
// count spawns them anew. The bag and rack lists only point at them.
#include <cstdint>
#include <vector>

#include "core/Component.h"
#include "round/BingoBall.h"
#include "round/BingoRoundBase.h"

class BingoBallsHolder : public core::Component {
public:
    // ---- set by the scene ----
    ObjectTemplate ballTemplate;
    core::GameObject* inRackMarker = nullptr;
    float inRackScale = 1.f;
    float inRackOffset = 150.f;
    // The newest ball is the call the player acts on: it shows larger at the
    // marker and shrinks to the rack size as it moves along. The first rack
    // slot sits this far from the marker (its larger ball needs the room).
    float newBallScale = 1.f;
    float firstSlotOffset = 150.f;
    int32_t numVisibleInRack = 5;
    int32_t numNumberedBalls = 75;

    // ---- state ----
    std::vector<BingoBall*> ballsInBag;   // element 0 is called next
    std::vector<BingoBall*> ballsInRack;  // every ball called this round, newest first
    std::vector<BingoBall*> balls;        // all balls, by ball index
    float timer = 0.f;

    void InitFromController();
    void RemoveInitialBallsFromBag();
    void UpdateFromController(float dt);
    void NextBall();
    bool IsInRack(int32_t numberIndex) const;
    float GetTimeForNextBall() const;
    std::vector<int32_t> GetAllNumbersOnCards() const;
    BingoBall* FindNumberBall(int32_t ballNumberIndex) const;
    void AddToBag(BingoBall* b) { ballsInBag.push_back(b); }
    void RemoveFromBag(BingoBall* b);
    void AddToRack(BingoBall* b) { ballsInRack.insert(ballsInRack.begin(), b); }
    void SetBagOrderIndices();
    void SetRackOrderIndices();
    void UpdateRackBallsBeforeInsert();

    // Development aid: N calls the next ball at once.
    void update(float dt) override;

private:
    void InitBalls();
    // Replaces the balls with `count` new ones from the template (fewer when it fails).
    void SpawnBalls(size_t count);
    static bool InPlay();
};
