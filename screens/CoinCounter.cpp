#include "screens/CoinCounter.h"

using namespace core::ui;

namespace CoinCounter {
Text& Build(core::GameObject& parent, const Place& place) {
    // The title's cash box art, so the purse looks the same on every screen.
    auto& plate = build::image(parent, "coinCounter", "sprites/ui/cash_box.svg", place);
    plate.raycastTarget = false;
    const float k = place.size.y / 110;  // the art's own height
    auto& coin = build::image(plate.gameObject(), "coin", "sprites/ui/coin_small.svg", Place::topLeft({6 * k, 7 * k}, {96 * k, 96 * k}));
    coin.raycastTarget = false;
    auto& t = build::text(plate.gameObject(), "cashText", "0", 44, Place::fill(112 * k, 8 * k, 28 * k, 14 * k),
                          core::Color::white(), TextAnchor::MiddleRight);
    t.shrinkToFit = true;
    t.resizeTextMinSize = 24;
    return t;
}
}  // namespace CoinCounter
