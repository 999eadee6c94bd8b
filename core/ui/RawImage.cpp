/*
 * Sizes the rectangle to the uvRect part in texture pixels, collapsing the anchors so that
 * sizeDelta alone decides.
 */
#include "core/ui/RawImage.h"

#include "core/ui/RectTransform.h"

namespace core::ui {

void RawImage::setNativeSize() {
    auto* rt = rectTransform();
    if (!rt || !texture) return;
    rt->setAnchorMax(rt->anchorMin());
    rt->setSizeDelta({texture.width() * uvRect.w, texture.height() * uvRect.h});
}

}  // namespace core::ui
