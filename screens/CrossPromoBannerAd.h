#pragma once
// CrossPromoBannerAd: a banner that takes turns between a fixed set of
// banner objects, one of the studio's other games each: fade in, stay, fade
// out, a short pause, the next enabled banner. It starts at a random
// enabled banner. A press opens the shown game's store page, telling the
// store this game sent the player. The banner removes itself on iOS, where
// its links do not go.
//
// Build() makes the standard banner (three games, their art under
// sprites/promo/, names from the catalogue) inside `parent`.
//
// Ownership: a component on the banner's object; the banner objects are its
// children.
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Task.h"
#include "core/ui/UiBuild.h"

namespace core {
class GameObject;
}  // namespace core
namespace core::ui {
class CanvasGroup;
class Button;
}

class CrossPromoBannerAd : public core::Component {
public:
    std::vector<bool> adsToUse;
    std::vector<core::GameObject*> adsGOs;
    std::vector<std::string> adLinkIds;
    core::ui::Button* button = nullptr;
    core::ui::CanvasGroup* canvasGroup = nullptr;
    float adDisplayTime = 3;
    float adOffTime = 1;
    float adFadeTime = 0.5f;

    // Run-time.
    float alpha = 0;
    int adIndex = 0;

    static CrossPromoBannerAd& Build(core::GameObject& parent, const core::ui::Place& place);

    void start() override;
    void ButtonPressed();
    // The next index after `from` whose entry is enabled, going round and
    // ending at `from` itself; `from` when none is enabled.
    static int NextEnabled(const std::vector<bool>& enabled, int from);

private:
    void ShowOnly(int index);
    void SetAlpha(float a);
    core::Task RotateCR();
    core::Task FadeCR(float from, float to);
};
