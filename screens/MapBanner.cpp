/*
 * Assembles an announcement from a ribbon, a star and a title, gives the ribbon and the star a pop
 * animation each, and lists both in one sequencer on the root. The title is a child of the ribbon,
 * so it scales along with it.
 */
#include "screens/MapBanner.h"

#include "core/anim/AnimationCurve.h"
#include "core/ui/Graphic.h"
#include "core/ui/UiBuild.h"
#include "localization/LocalizationDatabase.h"
#include "ui/UI_Animator.h"

using namespace core::ui;

namespace MapBanner {
namespace {
UI_Animator& PopIn(core::GameObject& go, float length) {
    auto& a = go.addComponent<UI_Animator>();
    a.id = go.name() + "_pop";
    a.usingScale = true;
    a.scaleIsAdditive = false;
    // Swells from 0.3 past full size to 1.1, dips to 0.96 and ends on 1.
    a.scaleCurve = core::AnimationCurve::smooth({{0.f, 0.3f}, {0.55f, 1.1f}, {0.8f, 0.96f}, {1.f, 1.f}});
    a.scaleTimeOptions.totalTime = length;
    return a;
}
}  // namespace

Parts Build(core::GameObject& parent, const std::string& name, const std::string& titleKey, float width,
            core::Vec2 position) {
    auto& root = build::element(parent, name, Place::at({0.5f, 0.5f}, {width, 320}, position));
    // Keeps the header art's 760 x 180 proportion: a width of 380 gives a height of 90.
    auto& ribbon = build::image(root, "ribbon", "sprites/ui/panel_header.svg", Place::at({0.5f, 0.55f}, {width, width * 180.f / 760.f}));
    auto& star = build::image(root, "star", "sprites/ui/star.svg", Place::at({0.5f, 0.12f}, {150, 150}));
    auto& title = build::text(ribbon.gameObject(), "title", LocalizationDatabase::TranslateString(titleKey), 58,
                              Place::at({0.5f, 0.44f}, {width * 0.72f, 100}));
    title.shrinkToFit = true;
    title.resizeTextMinSize = 30;
    title.effect = TextEffect::Shadow;
    title.effectColor = core::Color::hex(0x2A1260).withAlpha(0.6f);
    // Has to follow the building of the parts, since it reaches just the graphics already under
    // root.
    for (Graphic* g : root.getComponentsInChildren<Graphic>(true)) g->raycastTarget = false;

    auto& seq = root.addComponent<UI_Animator_Sequencer>();
    seq.usingRealTime = true;
    seq.realTimeList.push_back({&PopIn(ribbon.gameObject(), 0.45f), {}, 0.f});
    seq.realTimeList.push_back({&PopIn(star.gameObject(), 0.4f), {}, 0.2f});
    return {root, seq};
}

}  // namespace MapBanner
