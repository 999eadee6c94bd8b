/*
 * Spreads one transition value over the cover's images, each through the curve at its own index.
 */
#include "ui/FadeOverlayScript.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/ui/Canvas.h"

void FadeOverlayScript::SetAlpha(float alpha) {
    if (animCurves.size() < images.size()) {
        // Content error: an image without its curve stays as it is.
        static bool told = false;
        // The flag is shared by all instances, so the error is logged once per run, not on each
        // call.
        if (!told) core::logError("FadeOverlayScript: fewer curves than images");
        told = true;
    }
    // With three images and two curves, only the first two images change.
    const size_t n = std::min(images.size(), animCurves.size());
    for (size_t i = 0; i < n; ++i)
        if (images[i]) images[i]->fillAmount = animCurves[i].evaluate(alpha);
}

void FadeOverlayScript::start() {
    if (auto* canvas = gameObject().getComponentInChildren<core::ui::Canvas>(true))
        canvas->sortingOrder = kCoverSortingOrder;
}
