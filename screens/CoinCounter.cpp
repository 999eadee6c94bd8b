#include "screens/CoinCounter.h"

using namespace core::ui;

namespace CoinCounter {
Text& Build(core::GameObject& parent, const Place& place) {
    auto& plate = build::sliced(parent, "coinCounter", "sprites/ui/slider_track.svg", place, 30);
    plate.raycastTarget = false;
    auto& coin = build::image(plate.gameObject(), "coin", "sprites/ui/coin_small.svg",
                              Place{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {20, 0}, {84, 84}});
    coin.raycastTarget = false;
    auto& t = build::text(plate.gameObject(), "cashText", "0", 44, Place::fill(70, 0, 20, 4));
    t.shrinkToFit = true;
    t.resizeTextMinSize = 24;
    return t;
}
}  // namespace CoinCounter
