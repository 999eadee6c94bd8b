#pragma once
// UI_WheelOfFortune: the daily prize wheel. Twelve segments, each paying
// coins, treasures or bingos; the wheel idles slowly, spins at full speed for
// a randomised time, slows down with a tick per segment passing the pointer,
// and pays the segment under the pointer. Opening the wheel uses up the day.
//
// Screens that lead on to somewhere else call StartScreenOrWheel(next): when
// the daily spin is due it opens the wheel, which goes to `next` when the
// player leaves it; otherwise it opens `next` directly.
//
// The wheel turns clockwise on screen; segment k is drawn 30k degrees
// anticlockwise from the pointer, so it sits under the pointer exactly when
// the wheel's angle is 30k (SegmentAt).
//
// Ownership: a component of the wheel scene's root; the prize table is
// authored content (WheelPrizeTable); the pointers below are parts of the
// scene's own tree.
#include <array>
#include <string>
#include <vector>

#include "screens/WheelPrizeTable.h"
#include "ui/SceneNames.h"
#include "ui/UI_Screen_Base.h"

class AnimController;
class AudioPlayerGroup;
class PrizeBurst;
namespace core {
class Scene;
}
namespace core::ui {
class Button;
class Image;
class Text;
}  // namespace core::ui

class UI_WheelOfFortune : public UI_Screen_Base {
public:
    using RewardType = WheelPrizeTable::RewardType;
    static constexpr int kNumSegments = WheelPrizeTable::kNumSegments;

    // Where Quit goes. Callers set it before opening the wheel; the powerup
    // screen until one does.
    static inline std::string nextScreenName = SceneNames::kPowerups;

    // The one way to move on from the title, the land selection and the
    // level map: opens the wheel (with `nextScreen` as its exit) when the
    // daily spin is due, else `nextScreen` itself. Both are pushed onto the
    // back stack. Returns true when the wheel was opened.
    //
    //   UI_WheelOfFortune::StartScreenOrWheel(SceneNames::kLandSelection);  // title
    //   UI_WheelOfFortune::StartScreenOrWheel(SceneNames::kLevelSelect);    // land selection
    //   UI_WheelOfFortune::StartScreenOrWheel(SceneNames::kPowerups);       // level map
    static bool StartScreenOrWheel(const std::string& nextScreen, float fadeTime = 0.3f);
    // The daily spin is due and the wheel is part of the game.
    static bool IsWheelDue();

    // The segment under the pointer at wheel angle `angleDegrees` (any
    // value, negative included).
    static int SegmentAt(float angleDegrees);

    static void Build(core::Scene& scene);

    // ---- scene parts ----
    AudioPlayerGroup* audioGroup = nullptr;
    core::GameObject* wheelGO = nullptr;
    core::GameObject* pointerGO = nullptr;
    core::ui::Button* buttonSpin = nullptr;
    core::ui::Button* buttonVideo = nullptr;
    core::ui::Button* buttonQuit = nullptr;
    core::ui::Button* buttonBack = nullptr;
    core::GameObject* popupGO = nullptr;
    core::ui::Text* popupAmtText = nullptr;
    core::ui::Text* popupTitleText = nullptr;
    core::GameObject* popupWinInfoGO = nullptr;
    core::ui::Image* popupImage = nullptr;
    core::ui::Text* cashText = nullptr;
    core::ui::Text* infoText = nullptr;         // how the daily spin works
    core::ui::Text* unavailableText = nullptr;  // on its plate, shown when the prize table was refused
    PrizeBurst* burst = nullptr;
    // Plays the popup's win (WheelWinAnimation), which throws the coins of `burst`.
    AnimController* popupAnim = nullptr;
    std::array<core::ui::Text*, kNumSegments> segTexts{};
    std::array<core::ui::Image*, kNumSegments> segImages{};
    std::array<core::ui::Image*, kNumSegments> segBackImages{};

    // ---- content (from the prize table) ----
    std::array<std::string, 3> typeSprites;
    std::vector<RewardType> segRewards;
    std::vector<int> segRewardAmts;
    std::vector<core::Color> segColors;
    std::vector<int> segValues;
    float preStartVel = 14, startVel = 660, spinTime = 1.2f, spinRandomTime = 1.6f, decel = 120, minVel = 5;

    // ---- state ----
    float angle = 0;
    float vel = 0;
    int currentSegment = 0;
    int currentSegmentValue = 0;
    RewardType currentSegmentType = RewardType::Cash;
    int state = 0;  // 0 idle, 1 full speed, 2 slowing, 3 stopped
    float timer = 0;
    int numSpinsDone = 0;
    int numTicksPlayed = 0;  // pegs that knocked the pointer since the screen opened
    bool tableLoaded = false;

    void InitScreen() override;
    void InitWheel();
    void Reset();
    void SetSpinActive(bool active);
    void CalculateSegment();
    void SpinPressed();
    void WheelStopped();
    void QuitPressed();
    void VideoPressed() {}
    // A rewarded-video result: success offers the spin again, failure
    // removes the spin button. No flow starts such a video.
    void SuccessOrFailCallback(bool success, const std::string& info);
    void Refresh() {}

    void update(float dt) override;

private:
    void Pay();
    void DeveloperKeys(float dt);
    float pointerKick_ = 0;
    float winPulse_ = -1;
};
