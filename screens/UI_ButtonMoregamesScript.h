#pragma once
// UI_ButtonMoregamesScript: the more-games button. It cycles through the
// studio's other games from the catalogue (OtherGamesAsset): each game's
// icon fades in, then its name, it stays a while, and the face fades out
// before the next game (in a shuffled order) comes. A press opens the game
// shown on its store. The fades step per frame, as authored.
//
// The button only exists where the catalogue's store is: it removes itself
// on iOS (SKUHelper::ShouldDestroyMoreGamesButton). The "free" badge shows
// on Google Play only.
//
// Ownership: a component on the button's object; images, labels and groups
// are borrowed from its tree.
#include <vector>

#include "core/Component.h"
#include "core/Task.h"
#include "core/ui/UiBuild.h"
#include "services/OtherGamesAsset.h"
#include "util/ZvSeededRandom.h"

namespace core {
class GameObject;
}  // namespace core
namespace core::ui {
class CanvasGroup;
class Button;
class Image;
class Text;
}  // namespace core::ui

class UI_ButtonMoregamesScript : public core::Component {
public:
    using Link = OtherGamesAsset::OtherGamesButtonLink;

    core::ui::Image* image = nullptr;
    core::ui::Image* overlayImage = nullptr;
    core::ui::Text* text = nullptr;
    core::ui::CanvasGroup* textCanvasGroup = nullptr;
    core::ui::CanvasGroup* innerCanvasGroup = nullptr;
    core::ui::Button* button = nullptr;
    core::GameObject* innerGO = nullptr;
    core::GameObject* freeLabelGO = nullptr;
    uint32_t includeGroups = 0xFFFFFFFFu;
    uint32_t excludeGroups = OtherGamesAsset::None;
    float fadeSpeed = 0.01f;      // face opacity per frame
    float textWaitTime = 2;       // seconds between face and caption
    float textFadeSpeed = 0.01f;  // caption opacity per frame
    float textMaxAlpha = 0.7f;
    float displayTime = 7;        // seconds the whole game stays
    float offWaitTime = 0.5f;     // seconds with nothing shown

    // Run-time.
    Link currentLink;
    bool isInitialised = false;
    std::vector<Link> listToUse;
    int currentLinkIndex = 0;

    // The standard button: the icon with its shine and "free" ribbon, the
    // caption under it; `place` should be about 260 x 300.
    static UI_ButtonMoregamesScript& Build(core::GameObject& parent, const core::ui::Place& place);

    void start() override;
    void update(float dt) override;
    void ButtonPressed();
    // The catalogue rows this button shows, before shuffling.
    std::vector<Link> Filter(const std::vector<Link>& platformList) const;
    // The draws of both cross-promotion pieces (the button's order, the
    // banner's first banner) come from this generator of their own, so what
    // the menus advertise never shifts the game's draws: a seeded run plays
    // the same wheel and the same rounds with or without them.
    static ZvSeededRandom& PromotionRandom();
    // The address a press opens for `link` (Google Play: the catalogue's
    // prefix and the game's id; elsewhere the studio's web site).
    static std::string StoreAddress(const OtherGamesAsset& asset, const Link& link, bool googlePlay);

private:
    core::Task CycleCR();
    void ShowLink(const Link& link);
};
