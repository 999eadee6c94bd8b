#pragma once
// UI_LevelOver_StatCard: one reward card of the results screen — a tile and
// an icon for its kind of reward, and the amount, which rolls up from zero
// as the card pops in. Cards come in one after another: each waits its
// turn, then pops, rings "ItemAppear" and starts counting.
//
// Ownership: a component of the card's root; the images, the amount label,
// its count-up, the pop-in animator and the screen's sound group are
// borrowed from the card's tree and the screen.
#include <array>
#include <cstdint>

#include "core/Component.h"
#include "core/Task.h"
#include "core/ui/Image.h"

namespace core::ui {
class Text;
}
class AudioPlayerGroup;
class UI_Animator;
class UI_TextCountup;

class UI_LevelOver_StatCard : public core::Component {
public:
    // Card types, as the results table numbers them.
    enum Type : int32_t { Bingos = 0, Keys = 1, Coins = 2, PuzzlePieces = 3, LandTokens = 4, TypeCount = 5 };
    // Seconds between one card's appearance and the next.
    static constexpr float kAppearStep = 0.5f;

    core::ui::Image* iconImage = nullptr;
    core::ui::Image* tileImage = nullptr;
    core::ui::Text* amountText = nullptr;
    core::ui::Text* captionText = nullptr;
    UI_TextCountup* amountCountup = nullptr;  // rolls the amount up; absent: the amount shows at once
    UI_Animator* animator = nullptr;          // the pop-in
    AudioPlayerGroup* audioGroup = nullptr;   // the results screen's sounds
    std::array<core::ui::Sprite, TypeCount> iconSprites{};
    std::array<core::ui::Sprite, TypeCount> tileSprites{};
    // String-table keys of the captions, by type.
    std::array<const char*, TypeCount> captionKeys{};

    int32_t index = 0;
    int32_t type = 0;
    int32_t amount = 0;

    void InitFromController(int32_t index, int32_t type, int32_t amt);
    // When this card appears, in seconds after the cards start.
    float AppearTime() const { return static_cast<float>(index) * kAppearStep; }
    bool HasAppeared() const { return appeared_; }

private:
    core::Task cardsCR(float t);
    bool appeared_ = false;
};
