#pragma once
// UI_GalleryFilter: one picture effect on the gallery's large picture. While
// enabled the image shows a filtered copy of the picture it had when the
// filter was enabled; disabling puts that picture back and frees the copy.
// The gallery enables at most one at a time.
//
// Reading a picture back from its texture costs more than most passes, so
// the filters of one image share the pixels of the last picture they read,
// and write into one shared texture.
//
// Ownership: a component on the large picture's object; it borrows that
// object's RawImage, owns the filtered texture and shares the pixel cache.
#include <cstdint>
#include <memory>
#include <vector>

#include "content/PictureFilter.h"
#include "core/Component.h"
#include "core/Texture.h"

namespace core::ui {
class RawImage;
}  // namespace core::ui

class UI_GalleryFilter : public core::Component {
public:
    // The pixels of one picture, read back once.
    struct SourcePixels {
        core::Texture texture;
        std::vector<uint8_t> rgba;
        // The filtered copy: one texture for all the filters of an image,
        // since only one shows at a time.
        core::Texture output;
        std::vector<uint8_t> scratch;  // the pass works here, then uploads
    };

    PictureFilter::Kind kind = PictureFilter::Kind::Greyscale;
    core::ui::RawImage* image = nullptr;
    std::shared_ptr<SourcePixels> sourceCache = std::make_shared<SourcePixels>();

    // True while the image shows this filter's copy.
    bool applied() const { return static_cast<bool>(filtered_); }
    // Filters `source` into a new texture of the same size (none on failure).
    static core::Texture Filtered(PictureFilter::Kind kind, const core::Texture& source, SourcePixels& cache);

    void onEnable() override;
    void onDisable() override;

private:
    core::Texture source_, filtered_;
};
