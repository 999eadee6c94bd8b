#include "ui/TransitionCover.h"

#include "core/ui/UiBuild.h"

namespace TransitionCover {
namespace {
constexpr int kBands = 8;
constexpr float kBandHeight = 1920.f / kBands;
// Band i starts its sweep a little after band i-1; all are in by 0.85.
constexpr float kBandStagger = 0.05f;
constexpr float kBandSweep = 0.5f;
constexpr core::Color kBandA = core::Color::hex(0x6A3FD6);
constexpr core::Color kBandB = core::Color::hex(0x5A32C2);
}  // namespace

FadeOverlayScript& Build(core::Scene& scene) {
    using namespace core::ui;
    auto& root = scene.createRoot("FadeOverlay");
    auto& cover = root.addComponent<FadeOverlayScript>();
    auto& canvasGo = root.addChild("Canvas");
    canvasGo.addComponent<RectTransform>();
    canvasGo.addComponent<Canvas>().sortingOrder = FadeOverlayScript::kCoverSortingOrder;

    for (int i = 0; i < kBands; ++i) {
        Image& band = build::rect(canvasGo, "band" + std::to_string(i),
                                  Place::topLeft({0, i * kBandHeight}, {1080, kBandHeight + 1}), i % 2 ? kBandB : kBandA);
        band.type = Image::Type::Filled;
        band.fillMethod = Image::FillMethod::Horizontal;
        band.fillOrigin = i % 2 ? Image::Right : Image::Left;
        band.fillAmount = 1;
        band.raycastTarget = false;
        const float t0 = i * kBandStagger;
        cover.images.push_back(&band);
        cover.animCurves.push_back(core::AnimationCurve::easeInOut(t0, 0, t0 + kBandSweep, 1));
    }
    Image& star = build::image(canvasGo, "star", "sprites/cover/cover_star.svg", Place::at({0.5f, 0.5f}, {420, 420}));
    star.type = Image::Type::Filled;
    star.fillMethod = Image::FillMethod::Radial360;
    star.fillOrigin = Image::Top360;
    star.fillAmount = 1;
    star.raycastTarget = false;
    cover.images.push_back(&star);
    cover.animCurves.push_back(core::AnimationCurve::easeInOut(0.7f, 0, 1.f, 1));
    return cover;
}

}  // namespace TransitionCover
