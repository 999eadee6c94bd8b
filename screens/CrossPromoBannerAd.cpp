/*
 * Builds a stack of banners under one button and cycles through the usable ones with a coroutine.
 * Build() fills three parallel lists (object, enabled flag, store id), and adIndex is the shared
 * position in them: RotateCR() advances it, ShowOnly() turns it into visibility and
 * ButtonPressed() into a link. start() has to run after the lists are filled, as it decides from
 * them whether there is anything to rotate.
 */
#include "screens/CrossPromoBannerAd.h"

#include "core/GameObject.h"
#include "core/Time.h"
#include "core/ui/Button.h"
#include "core/ui/CanvasGroup.h"
#include "core/ui/Image.h"
#include "core/ui/Text.h"
#include "screens/UI_ButtonMoregamesScript.h"
#include "services/OtherGamesAsset.h"
#include "services/ZvLinks.h"
#include "ui/ButtonAnimator.h"
#include "ui/SKUHelper.h"
#include "ui/UIHelper.h"
#include "util/ZvUtils.h"

using namespace core::ui;

namespace {
struct BannerDef {
    const char* catalogueId;  // the row whose name and store id the banner shows
    const char* art;
    core::Color nameColour;
};
const BannerDef kBanners[] = {
    {"puzzle_gardenmatch", "sprites/promo/banner_gardenmatch.svg", core::Color::hex(0x1E6B39)},
    {"wordsearch_wordorchard", "sprites/promo/banner_wordorchard.svg", core::Color::hex(0x8A4A0E)},
    {"arcade_starbubbles", "sprites/promo/banner_starbubbles.svg", core::Color::hex(0xFFFFFF)},
};
}  // namespace

CrossPromoBannerAd& CrossPromoBannerAd::Build(core::GameObject& parent, const Place& place) {
    auto& frame = build::element(parent, "CrossPromoBannerAd", place);
    // The group sits on the frame, above the button, so a single alpha value fades the art and
    // both texts together.
    auto& group = frame.addComponent<core::ui::CanvasGroup>();
    auto& b = build::button(frame, "button", "", Place::fill());
    b.gameObject().addComponent<ButtonAnimator>();
    auto& banner = frame.addComponent<CrossPromoBannerAd>();
    banner.button = &b;
    b.gameObject().getComponent<Image>()->color = core::Color(1, 1, 1, 0);  // a hit area; the art is inside
    banner.canvasGroup = &group;
    const OtherGamesAsset* catalogue = OtherGamesAsset::GetAsset();
    int n = 0;
    for (const BannerDef& def : kBanners) {
        // Without a catalogue or a matching row the banner is still built, with a blank name and
        // an empty id, but is marked disabled. This keeps the three lists the same length and
        // order.
        const auto* row = catalogue ? catalogue->GetOtherGamesLinkByID(def.catalogueId) : nullptr;
        auto& ad = build::image(b.gameObject(), "Banner_" + std::to_string(++n), def.art, Place::fill());
        ad.raycastTarget = false;
        auto& name = build::text(ad.gameObject(), "name", row ? row->displayText : "", 64,
                                 Place::fill(230, 30, 120, 100), def.nameColour, TextAnchor::MiddleLeft);
        name.shrinkToFit = true;
        name.resizeTextMinSize = 30;
        auto& tag = build::text(ad.gameObject(), "tagline", "loctxt_promo_play_free", 40, Place::fill(232, 112, 120, 40),
                                def.nameColour, TextAnchor::MiddleLeft);
        tag.shrinkToFit = true;
        tag.resizeTextMinSize = 22;
        banner.adsGOs.push_back(&ad.gameObject());
        // A banner whose game is not in the catalogue (or not out) stays off.
        banner.adsToUse.push_back(row && row->active && !row->id_googlePlay.empty());
        banner.adLinkIds.push_back(row ? row->id_googlePlay : "");
    }
    return banner;
}

// Expects `from` to be zero or more. With {true, false, true}, from 0 skips 1 and returns 2, and
// from 2 wraps to (2 + 1) % 3 = 0. The last step lands on `from` again, so a lone enabled banner
// follows itself.
int CrossPromoBannerAd::NextEnabled(const std::vector<bool>& enabled, int from) {
    const int count = static_cast<int>(enabled.size());
    for (int step = 1; step <= count; ++step) {
        const int i = (from + step) % count;
        if (enabled[static_cast<size_t>(i)]) return i;
    }
    return from;
}

void CrossPromoBannerAd::start() {
    if (SKUHelper::IsIOS()) {
        gameObject().destroy();
        return;
    }
    UIHelper::AddButton(button, UIHelper::ButtonFunctionDelegateNoData([this] { ButtonPressed(); }), true);
    // Entries without a flag count as disabled, and surplus flags are cut off, so NextEnabled()
    // can't return an index that has no banner object.
    adsToUse.resize(adsGOs.size(), false);
    bool any = false;
    for (bool b : adsToUse) any = any || b;
    // Leaving here keeps the random draw below from getting an empty range, and no rotation task
    // is started.
    if (adsGOs.empty() || !any) {
        gameObject().setActive(false);
        return;
    }
    // The random number is only where the search begins, and the banner after it is tried first:
    // with all three enabled, a draw of 2 starts at banner 0.
    adIndex = NextEnabled(adsToUse, UI_ButtonMoregamesScript::PromotionRandom().RandBetweenInt(0, static_cast<int32_t>(adsGOs.size()) - 1));
    ShowOnly(adIndex);
    startTask(RotateCR());
}

void CrossPromoBannerAd::ShowOnly(int index) {
    for (size_t i = 0; i < adsGOs.size(); ++i)
        if (adsGOs[i]) adsGOs[i]->setActive(static_cast<int>(i) == index);
}

void CrossPromoBannerAd::SetAlpha(float a) {
    alpha = a;
    if (canvasGroup) canvasGroup->alpha = a;
}

core::Task CrossPromoBannerAd::FadeCR(float from, float to) {
    const float start = static_cast<float>(core::time().time);
    const float end = start + adFadeTime;
    for (;;) {
        const float now = static_cast<float>(core::time().time);
        SetAlpha(ZvUtils::ScaleToPreLimit(from, to, start, end, now));
        if (now > end) break;
        co_await core::nextFrame();
    }
    // The loop ends on the first frame past the end time, so the target is set once more to finish
    // on the exact value. The extra frame wait lets that value be drawn before the caller goes on.
    SetAlpha(to);
    co_await core::nextFrame();
}

// With the default times one round lasts about 0.5 + 3 + 0.5 + 1 = 5 seconds. adIndex moves on
// only after the pause, so a press during the fade-out or the pause still refers to the banner
// last shown.
core::Task CrossPromoBannerAd::RotateCR() {
    SetAlpha(0);
    for (;;) {
        ShowOnly(adIndex);
        co_await FadeCR(0, 1);
        co_await core::waitSeconds(adDisplayTime);
        co_await FadeCR(1, 0);
        co_await core::waitSeconds(adOffTime);
        adIndex = NextEnabled(adsToUse, adIndex);
    }
}

void CrossPromoBannerAd::ButtonPressed() {
    // adLinkIds is not resized in start() as adsToUse is, so the index is checked against its own
    // length.
    if (adIndex < 0 || static_cast<size_t>(adIndex) >= adLinkIds.size()) return;
    ZvLinks::Open(ZvLinks::CrossPromoAddress(adLinkIds[static_cast<size_t>(adIndex)]));
}
