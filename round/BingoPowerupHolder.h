#pragma once
// BingoPowerupHolder: the powerup meter, a dial of seven segments. Each
// powerup chosen before the round charges over seven ball calls, one
// segment a call, and is released on the call that lights the seventh;
// then the next one charges. When all are released the meter counts the
// balls left. In the end phase it shows the game-over time, and a tap on it
// ends the round at once.
//
// One per round scene (the round's powerupHolder). Its areas, labels and
// segments are parts of its own object tree, set by the meter's builder.
#include <cstdint>
#include <vector>

#include "core/Component.h"
#include "core/Renderer.h"
#include "round/PowerupHolderSegment.h"
#include "round/SpriteLabel.h"

class BingoPowerupHolder : public core::Component {
public:
    // ---- set by the scene ----
    core::GameObject* ballsAreaGO = nullptr;
    core::GameObject* powerupsAreaGO = nullptr;
    core::GameObject* levelOverAreaGO = nullptr;
    SpriteLabel* levelOverText = nullptr;
    SpriteLabel* numBallsRemainingText = nullptr;
    std::vector<PowerupHolderSegment*> segmentSprites;
    core::SpriteRenderer* powerupSprite = nullptr;
    int32_t numPerPowerup = 7;
    float segsRadius = 0.f, angOffset = 0.f, scale = 1.f, angAddBodge = 0.f;

    void InitFromController() { InitSegments(); }
    void InitSegments();
    void AdvanceTime();
    bool ShouldReleasePowerup(int32_t& powerupIndex) const;
    void UpdateFromController();
    // The tap on the meter.
    void OnTap();
    // "Game over in 3s" in the current language.
    static std::string GameOverText(int seconds);
    void AlignSegs();

private:
    // Balls called before the current call.
    int32_t CalledSoFar() const;
    int32_t PerPowerup() const { return numPerPowerup > 0 ? numPerPowerup : 1; }
    void ShowAreas(bool balls, bool powerups, bool levelOver);
};
