#pragma once
// UI_Powerups: the screen before a round. A row of slots spins for powerups
// (PowerupSelected), a panel turns a treasure into a lucky charm
// (UI_LuckyCharm), and Play carries the picks into the round as
// GameVars_Bingo::levelPowerups, saves and starts the round scene.
//
// A powerup table the reel cannot show (fewer than six entries, no weights)
// or a quest path without prices closes the slots for the visit, with one
// error line; Play and Back still work and no coins are taken.
//
// Ownership: a component of the screen's root; slots and panel are parts of
// its tree.
#include <string>
#include <vector>

#include "ui/UI_Screen_Base.h"

class AudioPlayerGroup;
class PowerupSelected;
class UI_LuckyCharm;
namespace core {
class Scene;
}
namespace core::ui {
class Button;
class Text;
}  // namespace core::ui

class UI_Powerups : public UI_Screen_Base {
public:
    static constexpr int kNumSlots = 3;
    static constexpr int kReelEntries = 6;  // the reel shows table entries 0 ... 5

    static void Build(core::Scene& scene);

    AudioPlayerGroup* audioGroup = nullptr;
    core::ui::Button* buttonPlay = nullptr;
    core::ui::Button* buttonBack = nullptr;
    core::ui::Text* cashText = nullptr;
    std::vector<PowerupSelected*> powerupIcons;
    std::vector<int32_t> powerupSelection;
    UI_LuckyCharm* luckyCharm = nullptr;
    // The costs of the current quest path, and whether the slots can be used.
    std::vector<int32_t> powerupCosts;
    bool slotsAvailable = true;

    // Why the powerup table or the cost list cannot be used; empty when fine.
    static std::string CheckContent(size_t tableEntries, size_t poolSize, const std::vector<int32_t>& costs);

    void InitScreen() override;
    void PlayPressed(core::GameObject* go);
    void BackPressed();
    bool IsPlaying() const { return playStep_ >= 0; }

    void update(float dt) override;

private:
    // PlayPressedCR, one step per frame: wait for the reels, one more frame, go.
    void PlayStep();
    int playStep_ = -1;
};
