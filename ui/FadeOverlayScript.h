#pragma once
// FadeOverlayScript: the transition cover of a screen. Its images' fill
// amounts follow one curve each of the transition value (0 uncovered,
// 1 covered), so a cover can be a wipe, an iris or any fill pattern.
//
// Ownership: borrows its images (objects below it in the same scene).
#include <vector>

#include "core/Component.h"
#include "core/anim/AnimationCurve.h"
#include "core/ui/Image.h"

class FadeOverlayScript : public core::Component {
public:
    // Draws above every other canvas.
    static constexpr int kCoverSortingOrder = 30000;

    std::vector<core::ui::Image*> images;
    std::vector<core::AnimationCurve> animCurves;  // one per image, same order

    void SetAlpha(float alpha);
    void start() override;
};
