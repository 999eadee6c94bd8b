#pragma once
// IngameStatCards: the round's four tally cards — bingos, keys, coins and
// puzzle pieces — each with its icon, its running count and a burst that
// plays on every collection.
//
// Components of the round HUD; the icons, labels and bursts are parts of
// each card's own tree.
#include <vector>

#include "core/Component.h"
#include "core/Texture.h"

namespace core {
class ParticleBurst;
}
namespace core::ui {
class Image;
class Text;
}  // namespace core::ui

class IngameStatCard : public core::Component {
public:
    core::ui::Image* iconSR = nullptr;
    core::ui::Text* amountText = nullptr;
    core::ParticleBurst* particles = nullptr;

    // A fresh burst, even while the last one still flies.
    void StartEffect();
};

class IngameStatCards : public core::Component {
public:
    enum Card { Bingos = 0, Keys = 1, Coins = 2, PuzzlePieces = 3 };

    std::vector<IngameStatCard*> cards;
    std::vector<core::Texture> statSprites;

    void start() override;
    void update(float dt) override;
};
