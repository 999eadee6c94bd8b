#pragma once
// UI_GalleryFilter: one picture effect on the gallery's large picture. While
// enabled the image shows a filtered copy of the picture it had when the
// filter was enabled; disabling puts that picture back and frees the copy.
// The gallery enables at most one at a time.
//
// Ownership: a component on the large picture's object; it borrows that
// object's RawImage and owns only the filtered texture.
#include "content/PictureFilter.h"
#include "core/Component.h"
#include "core/Texture.h"

namespace core::ui {
class RawImage;
}  // namespace core::ui

class UI_GalleryFilter : public core::Component {
public:
    PictureFilter::Kind kind = PictureFilter::Kind::Greyscale;
    core::ui::RawImage* image = nullptr;

    // True while the image shows this filter's copy.
    bool applied() const { return static_cast<bool>(filtered_); }
    // Filters `source` into a new texture of the same size (none on failure).
    static core::Texture Filtered(PictureFilter::Kind kind, const core::Texture& source);

    void onEnable() override;
    void onDisable() override;

private:
    core::Texture source_, filtered_;
};
