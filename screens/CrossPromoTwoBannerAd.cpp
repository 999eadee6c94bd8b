/*
 * Alternates two fixed banners on a plain timer, without fades or an enabled check. `shown` is the
 * shared index into banners and appIds and must stay 0 or 1. Show() is where it changes: start()
 * calls it with a random pick and update() with the other index, and a press reads it to choose
 * the store page.
 */
#include "screens/CrossPromoTwoBannerAd.h"

#include "core/GameObject.h"
#include "core/ui/Button.h"
#include "core/ui/Image.h"
#include "core/ui/Text.h"
#include "screens/UI_ButtonMoregamesScript.h"
#include "services/OtherGamesAsset.h"
#include "services/ZvLinks.h"
#include "ui/ButtonAnimator.h"
#include "ui/SKUHelper.h"
#include "ui/UIHelper.h"

using namespace core::ui;

CrossPromoTwoBannerAd& CrossPromoTwoBannerAd::Build(core::GameObject& parent, const Place& place) {
    auto& b = build::button(parent, "CrossPromoTwoBannerAd", "", place);
    b.gameObject().getComponent<Image>()->color = core::Color(1, 1, 1, 0);  // a hit area; the art is inside
    b.gameObject().addComponent<ButtonAnimator>();
    auto& ad = b.gameObject().addComponent<CrossPromoTwoBannerAd>();
    ad.button = &b;
    const ZvLinks::Settings& links = ZvLinks::BuildSettings();
    // The order matters: entry 0 is paired with looks[0] and entry 1 with looks[1] below. Changing
    // an id in the settings changes the name and link but not the art or ink colour.
    ad.appIds = {links.promoAppFirst, links.promoAppSecond};
    const OtherGamesAsset* catalogue = OtherGamesAsset::GetAsset();
    const struct {
        const char* art;
        core::Color ink;
    } looks[] = {{"sprites/promo/banner_gardenmatch.svg", core::Color::hex(0x1E6B39)},
                 {"sprites/promo/banner_cozysolitaire.svg", core::Color::hex(0xFFFFFF)}};
    for (int i = 0; i < 2; ++i) {
        // The name is found by store id, not by catalogue id. If no row matches, or there is no
        // catalogue, it stays blank and the banner still takes its turns. If several rows share
        // the id, the last one wins.
        std::string name;
        if (catalogue)
            for (const auto& row : catalogue->buttonLinks)
                if (row.id_googlePlay == ad.appIds[static_cast<size_t>(i)]) name = row.displayText;
        auto& art = build::image(b.gameObject(), "Banner_" + std::to_string(i + 1), looks[i].art, Place::fill());
        art.raycastTarget = false;
        auto& title = build::text(art.gameObject(), "name", name, 60, Place::fill(226, 30, 120, 100), looks[i].ink,
                                  TextAnchor::MiddleLeft);
        title.shrinkToFit = true;
        title.resizeTextMinSize = 28;
        auto& tag = build::text(art.gameObject(), "tagline", "loctxt_promo_play_free", 38, Place::fill(228, 110, 120, 40),
                                looks[i].ink, TextAnchor::MiddleLeft);
        tag.shrinkToFit = true;
        tag.resizeTextMinSize = 20;
        ad.banners[static_cast<size_t>(i)] = &art.gameObject();
    }
    auto& sparkle = build::image(b.gameObject(), "decoration", "sprites/ui/star.svg", Place::topLeft({-22, -26}, {72, 72}));
    sparkle.raycastTarget = false;
    ad.decoration = &sparkle.gameObject();
    return ad;
}

void CrossPromoTwoBannerAd::start() {
    if (SKUHelper::IsIOS()) {
        gameObject().destroy();
        return;
    }
    UIHelper::AddButton(button, UIHelper::ButtonFunctionDelegateNoData([this] { ButtonPressed(); }), true);
    Show(UI_ButtonMoregamesScript::PromotionRandom().RandBetweenInt(0, 1));
}

void CrossPromoTwoBannerAd::Show(int index) {
    shown = index;
    // Every switch starts a full period, the random first one included; time beyond the six
    // seconds is not carried over.
    timer = 0;
    for (size_t i = 0; i < banners.size(); ++i)
        if (banners[i]) banners[i]->setActive(static_cast<int>(i) == index);
}

void CrossPromoTwoBannerAd::update(float dt) {
    // Scaled by the frame time, so the turning speed does not depend on the frame rate.
    if (decoration) decoration->setLocalRotation(decoration->localRotation() + kSpinDegreesPerSecond * dt);
    timer += dt;
    // 1 - shown swaps the two indexes: 0 becomes 1 and 1 becomes 0.
    if (timer >= kSwitchSeconds) Show(1 - shown);
}

void CrossPromoTwoBannerAd::ButtonPressed() {
    // Indexed without a range check, relying on `shown` being 0 or 1.
    ZvLinks::Open(ZvLinks::CrossPromoAddress(appIds[static_cast<size_t>(shown)]));
}
