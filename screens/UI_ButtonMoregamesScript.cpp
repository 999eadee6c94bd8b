/*
 * Builds a button that advertises a rotating list of games and opens the one on show. Build makes
 * the object tree and fills in the component's pointers; start then either removes the object or
 * hooks up the press and hides the face. From there update asks for the catalogue each frame until
 * it is there, prepares the list once and starts CycleCR, which loops through it with ShowLink and
 * the fades. ShowLink also records currentLink, which is what ButtonPressed opens.
 */
#include "screens/UI_ButtonMoregamesScript.h"

#include <random>

#include "core/GameObject.h"
#include "core/ui/Button.h"
#include "core/ui/CanvasGroup.h"
#include "core/ui/Image.h"
#include "core/ui/Text.h"
#include "core/ui/UiBuild.h"
#include "services/ZvLinks.h"
#include "ui/ButtonAnimator.h"
#include "ui/SKUHelper.h"
#include "ui/UIHelper.h"
#include "util/ZvUtils.h"

using namespace core::ui;

namespace {
constexpr int kShuffleSwaps = 500;
}

UI_ButtonMoregamesScript& UI_ButtonMoregamesScript::Build(core::GameObject& parent, const Place& place) {
    auto& b = build::button(parent, "buttonMoreGames", "", place);
    b.gameObject().addComponent<ButtonAnimator>();
    auto& m = b.gameObject().addComponent<UI_ButtonMoregamesScript>();
    m.button = &b;
    b.gameObject().getComponent<Image>()->color = core::Color(1, 1, 1, 0);  // a hit area; the art is inside
    auto& inner = build::element(b.gameObject(), "inner", Place::fill());
    m.innerGO = &inner;
    m.innerCanvasGroup = &inner.addComponent<core::ui::CanvasGroup>();
    const Place icon = Place::top(0, {200, 200});
    m.image = &build::image(inner, "image", "", icon);
    m.overlayImage = &build::image(inner, "overlayImage", "", icon);
    for (Image* i : {m.image, m.overlayImage}) i->raycastTarget = false;
    auto& badge = build::image(inner, "freeLabel", "sprites/promo/free_badge.svg", Place::top(168, {150, 70}));
    badge.raycastTarget = false;
    auto& free = build::text(badge.gameObject(), "label", "loctxt_free", 30, Place::fill(14, 6, 14, 12));
    free.shrinkToFit = true;
    free.resizeTextMinSize = 16;
    m.freeLabelGO = &badge.gameObject();
    // The caption sits on a dark rounded bar, so it reads over sky and clouds.
    auto& caption = build::sliced(inner, "caption", "sprites/ui/toast.svg", Place::top(236, {place.size.x + 30, 64}), 60, 0.35f);
    caption.raycastTarget = false;
    // The caption has its own group inside the inner one, so it can fade in later than the icon
    // yet go out together with the face.
    m.textCanvasGroup = &caption.gameObject().addComponent<core::ui::CanvasGroup>();
    m.text = &build::text(caption.gameObject(), "text", "", 38, Place::fill(16, 4, 16, 8));
    m.text->shrinkToFit = true;
    m.text->resizeTextMinSize = 24;
    m.text->effect = TextEffect::Shadow;
    m.text->effectColor = core::Color(0.16f, 0.07f, 0.38f, 0.7f);
    m.text->effectDistance = {0, 3};
    return m;
}

void UI_ButtonMoregamesScript::start() {
    if (SKUHelper::ShouldDestroyMoreGamesButton()) {
        gameObject().destroy();
        return;
    }
    UIHelper::AddButton(button, UIHelper::ButtonFunctionDelegateNoData([this] { ButtonPressed(); }), true);
    isInitialised = false;
    if (innerCanvasGroup) innerCanvasGroup->alpha = 0;
}

// One generator shared by its callers, seeded on the first call. The mask clears the top bit, so
// the seed is not negative.
ZvSeededRandom& UI_ButtonMoregamesScript::PromotionRandom() {
    static ZvSeededRandom random(static_cast<int32_t>(std::random_device{}() & 0x7FFFFFFF));
    return random;
}

// A row needs at least one included group and no excluded one, so exclusion wins when both match.
// A row with no group bits set is dropped whatever the masks are.
std::vector<UI_ButtonMoregamesScript::Link> UI_ButtonMoregamesScript::Filter(const std::vector<Link>& platformList) const {
    std::vector<Link> out;
    for (const Link& l : platformList)
        if ((l.groups & includeGroups) != 0 && (l.groups & excludeGroups) == 0) out.push_back(l);
    return out;
}

void UI_ButtonMoregamesScript::update(float) {
    if (isInitialised) return;
    const OtherGamesAsset* asset = OtherGamesAsset::GetAsset();
    // The flag is still false here, so the next frame tries again.
    if (!asset) return;
    isInitialised = true;
    listToUse = Filter(asset->GetPlatformList());
    ZvUtils::Shuffle(PromotionRandom(), listToUse, kShuffleSwaps);
    currentLinkIndex = 0;
    // Nothing to show for this store: the button stays out of the way.
    if (listToUse.empty()) {
        // CycleCR must not start on an empty list: it reads an entry straight away and takes a
        // modulo by the list's size.
        gameObject().setActive(false);
        return;
    }
    startTask(CycleCR());
}

void UI_ButtonMoregamesScript::ShowLink(const Link& link) {
    if (textCanvasGroup) textCanvasGroup->alpha = 0;
    if (text) text->text.clear();
    currentLink = link;
    // Both images go off first, so a game without an icon or overlay does not keep the previous
    // game's.
    if (image) image->gameObject().setActive(false);
    if (overlayImage) overlayImage->gameObject().setActive(false);
    if (text) text->text = link.displayText;
    if (image && !link.image.empty()) {
        image->sprite = core::ui::build::sprite(link.image, {image->rect().w, image->rect().h});
        image->gameObject().setActive(true);
    }
    if (overlayImage && !link.imageOverlay.empty()) {
        overlayImage->sprite = core::ui::build::sprite(link.imageOverlay, {overlayImage->rect().w, overlayImage->rect().h});
        overlayImage->gameObject().setActive(true);
    }
    if (freeLabelGO) freeLabelGO->setActive(SKUHelper::IsGooglePlay() && !SKUHelper::IsIOS());
    // The face is left invisible for CycleCR to fade in.
    if (innerCanvasGroup) innerCanvasGroup->alpha = 0;
}

core::Task UI_ButtonMoregamesScript::CycleCR() {
    for (;;) {
        ShowLink(listToUse[static_cast<size_t>(currentLinkIndex)]);
        if (innerCanvasGroup)
            while (innerCanvasGroup->alpha + fadeSpeed <= 1.f) {
                // The loop stops before a step would pass 1, and the line after it sets exactly 1.
                // At 0.01 a frame this takes about 100 frames, so its length follows the frame
                // rate. fadeSpeed must be above 0 or the loop would not end.
                innerCanvasGroup->alpha += fadeSpeed;
                co_await core::nextFrame();
            }
        if (innerCanvasGroup) innerCanvasGroup->alpha = 1;
        co_await core::waitSeconds(textWaitTime);
        if (textCanvasGroup) {
            textCanvasGroup->alpha = 0;
            while (textCanvasGroup->alpha + textFadeSpeed <= textMaxAlpha) {
                // Stops at or just under textMaxAlpha, about 70 frames at the default values.
                textCanvasGroup->alpha += textFadeSpeed;
                co_await core::nextFrame();
            }
        }
        co_await core::waitSeconds(displayTime);
        if (innerCanvasGroup) {
            innerCanvasGroup->alpha = 1;
            co_await core::nextFrame();
            while (innerCanvasGroup->alpha - fadeSpeed >= 0.f) {
                innerCanvasGroup->alpha -= fadeSpeed;
                co_await core::nextFrame();
            }
            innerCanvasGroup->alpha = 0;
        }
        co_await core::waitSeconds(offWaitTime);
        // Wraps to the start in the same shuffled order; a list of one shows its game again.
        currentLinkIndex = (currentLinkIndex + 1) % static_cast<int>(listToUse.size());
    }
}

std::string UI_ButtonMoregamesScript::StoreAddress(const OtherGamesAsset& asset, const Link& link, bool googlePlay) {
    // Both the prefix and the game's id are needed to form a store address; if either is empty the
    // web site is used.
    if (googlePlay && !asset.link_googlePlay.empty() && !link.id_googlePlay.empty())
        return asset.link_googlePlay + link.id_googlePlay;
    return ZvLinks::BuildSettings().makerWebSite;
}

void UI_ButtonMoregamesScript::ButtonPressed() {
    // Until the first ShowLink there is no game to open, so the press is ignored.
    if (!isInitialised || currentLink.id.empty()) return;
    const OtherGamesAsset* asset = OtherGamesAsset::GetAsset();
    if (!asset) return;
    ZvLinks::Open(StoreAddress(*asset, currentLink, SKUHelper::IsGooglePlay() && !SKUHelper::IsIOS()));
}
