/*
 * Assembles the cover as a list of filled images, each paired with an easing curve over the shared
 * transition value from 0 to 1. Build makes the root and canvas, then the bands from top to
 * bottom, then the centre pieces, and returns the script that holds both lists. All pieces start
 * at fill 1, so the screen is hidden from the moment the scene exists.
 */
#include "ui/TransitionCover.h"

#include "core/ui/UiBuild.h"
#include "ui/CoverBand.h"

namespace TransitionCover {
namespace {
constexpr int kBands = 8;
// 1920 / 8 gives bands 240 units high.
constexpr float kBandHeight = 1920.f / kBands;
// Band i starts its sweep a little after band i-1; all are in by 0.85.
constexpr float kBandStagger = 0.05f;
// Band 7 starts at 7 * 0.05 = 0.35 and ends at 0.85. Changing the band count, stagger or sweep
// moves that end, which must stay at or below 1 for the last band to close.
constexpr float kBandSweep = 0.5f;

// Brand purples, alternating a lighter and a deeper ribbon so the bands
// read apart while they sweep and the covered screen looks striped.
struct BandLook {
    core::Color top, bottom, lip;
};
constexpr BandLook kBandLooks[2] = {
    {core::Color::hex(0x8560EC), core::Color::hex(0x6A3FD6), core::Color::hex(0x40208F)},
    {core::Color::hex(0x7148DB), core::Color::hex(0x5632BE), core::Color::hex(0x36197D)},
};

// The centre closes last, like a clock hand: a soft shadow, the brand disc,
// then the gold star a moment behind it.
constexpr float kCentreStart = 0.7f;
constexpr float kCentreSize = 440.f;
constexpr float kStarSize = 270.f;

core::ui::Image& CentrePiece(core::GameObject& canvasGo, const std::string& name, const std::string& sprite,
                             core::Vec2 size, core::Vec2 offset, core::Color color) {
    using namespace core::ui;
    Image& img = build::image(canvasGo, name, sprite, Place::at({0.5f, 0.5f}, size, offset), color);
    // A radial fill starting at the top gives the clock-hand sweep; fillAmount is the share of the
    // circle shown.
    img.type = Image::Type::Filled;
    img.fillMethod = Image::FillMethod::Radial360;
    img.fillOrigin = Image::Top360;
    img.fillAmount = 1;
    img.raycastTarget = false;
    return img;
}
}  // namespace

FadeOverlayScript& Build(core::Scene& scene) {
    using namespace core::ui;
    auto& root = scene.createRoot("FadeOverlay");
    auto& cover = root.addComponent<FadeOverlayScript>();
    auto& canvasGo = root.addChild("Canvas");
    canvasGo.addComponent<RectTransform>();
    canvasGo.addComponent<Canvas>().sortingOrder = FadeOverlayScript::kCoverSortingOrder;

    for (int i = 0; i < kBands; ++i) {
        // Each band is one unit taller than its 240 step, so neighbours overlap and no seam shows
        // between them.
        auto& bandGo = build::element(canvasGo, "band" + std::to_string(i),
                                      Place::topLeft({0, i * kBandHeight}, {1080, kBandHeight + 1}));
        auto& band = bandGo.addComponent<CoverBand>();
        const BandLook& look = kBandLooks[i % 2];
        band.topColor = look.top;
        band.bottomColor = look.bottom;
        band.lipColor = look.lip;
        // Odd bands come from the right and even ones from the left, in step with the two
        // alternating looks.
        band.fromRight = i % 2 != 0;
        band.type = Image::Type::Filled;
        band.fillAmount = 1;
        band.raycastTarget = false;
        const float t0 = i * kBandStagger;
        // images and animCurves are filled together: entry i of one belongs to entry i of the
        // other. Adding to one list alone would shift the pairing of every later piece.
        cover.images.push_back(&band);
        cover.animCurves.push_back(core::AnimationCurve::easeInOut(t0, 0, t0 + kBandSweep, 1));
    }

    const core::AnimationCurve centreCurve = core::AnimationCurve::easeInOut(kCentreStart, 0, 1.f, 1);
    // The shadow shares the disc's curve so the two close as one; at 464 against 440 units it
    // shows as a rim around the disc.
    cover.images.push_back(&CentrePiece(canvasGo, "centreShadow", "sprites/cover/cover_circle.svg",
                                        {kCentreSize + 24, kCentreSize + 24}, {0, 14},
                                        core::Color::hex(0x1A0B3A).withAlpha(0.35f)));
    cover.animCurves.push_back(centreCurve);
    cover.images.push_back(&CentrePiece(canvasGo, "centre", "sprites/cover/cover_circle.svg",
                                        {kCentreSize, kCentreSize}, {}, core::Color::white()));
    cover.animCurves.push_back(centreCurve);
    cover.images.push_back(&CentrePiece(canvasGo, "star", "sprites/ui/star.svg", {kStarSize, kStarSize}, {0, -6},
                                        core::Color::white()));
    // The star starts at 0.75 and still ends at 1, so it closes slightly faster than the disc.
    cover.animCurves.push_back(core::AnimationCurve::easeInOut(kCentreStart + 0.05f, 0, 1.f, 1));
    return cover;
}

}  // namespace TransitionCover
