/*
 * Swaps the image's texture for a filtered copy when enabled and back when disabled, working from
 * pixels that the filters of one image can share.
 */
#include "screens/UI_GalleryFilter.h"

#include <algorithm>
#include <span>

#include "core/Engine.h"
#include "core/Log.h"
#include "core/Renderer.h"
#include "core/gfx/MaterialDraw.h"
#include "core/ui/RawImage.h"

core::Texture UI_GalleryFilter::Filtered(PictureFilter::Kind kind, const core::Texture& source, SourcePixels& cache) {
    core::Renderer* r = core::hasEngine() ? core::engine().system<core::Renderer>() : nullptr;
    if (!r || !source) return {};
    // The stored pixels serve again while the picture is the same; only another source is read
    // back.
    if (!(cache.texture == source) || cache.rgba.empty()) {
        cache.texture = source;
        cache.rgba = core::readTexturePixels(*r, source);
    }
    const int w = source.width(), h = source.height();
    if (cache.rgba.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 4) return {};
    if (!cache.output || cache.output.width() != w || cache.output.height() != h) cache.output = r->createStreamingTexture(w, h);
    if (!cache.output) return {};
    // The pass works on a copy, so rgba keeps the unfiltered pixels for the next effect.
    cache.scratch.assign(cache.rgba.begin(), cache.rgba.begin() + static_cast<std::ptrdiff_t>(w) * h * 4);
    const bool ok = PictureFilter::Apply(kind, cache.scratch, w, h) && core::writeTexturePixels(cache.output, cache.scratch);
    return ok ? cache.output : core::Texture{};
}

void UI_GalleryFilter::onEnable() {
    if (!image || !image->texture) return;  // nothing shown yet: the next picture brings it
    source_ = image->texture;
    filtered_ = Filtered(kind, source_, *sourceCache);
    if (!filtered_) {
        core::logError(std::string("gallery: the effect ") + PictureFilter::NameKey(kind) + " could not be applied");
        source_ = {};
        return;
    }
    image->texture = filtered_;
}

void UI_GalleryFilter::onDisable() {
    // The picture goes back only while the image still shows this filter's copy; a texture set in
    // the meantime stays.
    if (image && filtered_ && image->texture == filtered_) image->texture = source_;
    filtered_ = {};
    source_ = {};
}
