#pragma once
// LottoCard: a small stand-alone card of five random numbers out of 90 with
// a count of goes. It draws its numbers once before its first frame; the
// goes counter is shown every frame and nothing in the game changes it.
// A component on its own object; the labels are parts of its tree.
#include <array>
#include <cstdint>
#include <vector>

#include "core/Component.h"
#include "round/SpriteLabel.h"

class LottoCard : public core::Component {
public:
    std::array<SpriteLabel*, 5> numberTexts{};
    SpriteLabel* numGoesText = nullptr;
    core::GameObject* cardGO = nullptr;
    int32_t numGoesRemaining = 0;
    std::vector<int32_t> numbers;

    void start() override;
    void update(float dt) override;
};
