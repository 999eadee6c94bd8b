#pragma once
// CrossPromoTwoBannerAd: the fixed cross-promotion of two of the studio's
// games (a settings pair of store ids). It starts on a random one of its two
// banners and switches to the other every six seconds, while a decoration
// (a sparkle on the frame) turns ten degrees a second. A press opens the
// shown game's store page, telling the store this game sent the player.
// It removes itself on iOS, where its links do not go.
//
// Build() makes the standard one (the gem-matching and the solitaire game)
// in `parent`, with the names from the catalogue.
//
// Ownership: a component on the banner's object; the two banners and the
// decoration are its children.
#include <array>
#include <string>

#include "core/Component.h"
#include "core/ui/UiBuild.h"

namespace core {
class GameObject;
}
namespace core::ui {
class Button;
}

class CrossPromoTwoBannerAd : public core::Component {
public:
    static constexpr float kSwitchSeconds = 6.f;
    static constexpr float kSpinDegreesPerSecond = 10.f;

    std::array<core::GameObject*, 2> banners{};
    std::array<std::string, 2> appIds;  // store ids, from the build settings
    core::GameObject* decoration = nullptr;
    core::ui::Button* button = nullptr;

    // Run-time.
    int shown = 0;
    float timer = 0;

    static CrossPromoTwoBannerAd& Build(core::GameObject& parent, const core::ui::Place& place);

    void start() override;
    void update(float dt) override;
    void ButtonPressed();

private:
    void Show(int index);
};
