/*
 * Supplies three factories for the bingo banner, differing only in how it enters. Each call builds
 * a new tree whose root carries the popup and its animation, and whose Panel child holds the
 * banner and the word. The clips drive that child by the name "Panel", so the name here and in the
 * clips must stay the same.
 */
#include "round/BingoPopupTemplates.h"

#include <memory>

#include "core/GameObject.h"
#include "core/anim/Animation.h"
#include "localization/LocalizationDatabase.h"
#include "round/Card_BingoLinePopup.h"
#include "round/RoundArt.h"

namespace {
using core::AnimationCurve;
using core::AnimProperty;

constexpr int kBannerOrder = 40;
constexpr float kShowTime = 1.6f;  // on screen per bingo

enum class Entrance { Pop, Drop, Swing };

std::shared_ptr<const core::AnimationClip> PopupClip(Entrance entrance) {
    auto clip = std::make_shared<core::AnimationClip>("Popup");
    clip->setWrapMode(core::WrapMode::ClampForever).setLength(kShowTime);
    // Every entrance leaves by shrinking away in the last quarter second.
    const float out0 = kShowTime - 0.25f;
    switch (entrance) {
        case Entrance::Pop:
            clip->scale("Panel", AnimationCurve::smooth({{0.f, 0.f}, {0.22f, 1.15f}, {0.36f, 1.f}, {out0, 1.f},
                                                        {kShowTime, 0.f}}));
            break;
        case Entrance::Drop:
            // Negative y is up on this screen: the panel starts 420 above its seat, overshoots by
            // 24 and settles at 0.4 s.
            clip->curve("Panel", AnimProperty::PositionY,
                        AnimationCurve::smooth({{0.f, -420.f}, {0.26f, 24.f}, {0.4f, 0.f}, {kShowTime, 0.f}}));
            clip->scale("Panel", AnimationCurve::smooth({{0.f, 1.f}, {out0, 1.f}, {kShowTime, 0.f}}));
            break;
        case Entrance::Swing:
            clip->curve("Panel", AnimProperty::Rotation,
                        AnimationCurve::smooth({{0.f, -25.f}, {0.3f, 8.f}, {0.5f, -3.f}, {0.65f, 0.f}, {kShowTime, 0.f}}));
            clip->scale("Panel", AnimationCurve::smooth({{0.f, 0.3f}, {0.3f, 1.05f}, {0.5f, 1.f}, {out0, 1.f},
                                                        {kShowTime, 0.f}}));
            break;
    }
    return clip;
}

ObjectTemplate PopupTemplate(Entrance entrance) {
    // The entrance is captured by value because the factory is called after PopupTemplate has
    // returned.
    return [entrance] {
        auto root = std::make_unique<core::GameObject>("Card_BingoLinePopup");
        auto& panel = root->addChild("Panel");
        // Hidden until the clip sets the scale, so the banner does not flash at full size
        // beforehand.
        panel.setLocalScale(0.f);
        RoundArt::AddSprite(panel, "banner", "sprites/round/bingo_banner.svg", {704, 304}, kBannerOrder);
        // Made when a line completes, after any scene-wide translation pass.
        auto& word = RoundArt::AddLabel(panel, "word", LocalizationDatabase::TranslateString("loctxt_bingo"), 118,
                                        core::Color::white(), kBannerOrder + 1);
        word.shadowColor = core::Color::hex(0x8A1457, 0.8f);
        word.shadowOffset = {0, 6};
        word.gameObject().setLocalPosition({0, 4});

        auto& popup = root->addComponent<Card_BingoLinePopup>();
        auto& anim = root->addComponent<core::Animation>();
        anim.addClip(PopupClip(entrance));
        popup.anim = &anim;
        return root;
    };
}
}  // namespace

std::vector<ObjectTemplate> BingoPopupTemplates() {
    return {PopupTemplate(Entrance::Pop), PopupTemplate(Entrance::Drop), PopupTemplate(Entrance::Swing)};
}
