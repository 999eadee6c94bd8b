#include "screens/UI_GalleryFilter.h"

#include <SDL.h>

#include "core/Engine.h"
#include "core/Log.h"
#include "core/Renderer.h"
#include "core/gfx/MaterialDraw.h"
#include "core/ui/RawImage.h"

core::Texture UI_GalleryFilter::Filtered(PictureFilter::Kind kind, const core::Texture& source) {
    core::Renderer* r = core::hasEngine() ? core::engine().system<core::Renderer>() : nullptr;
    if (!r || !source) return {};
    std::vector<uint8_t> px = core::readTexturePixels(*r, source);
    const int w = source.width(), h = source.height();
    if (!PictureFilter::Apply(kind, px, w, h)) return {};
    core::Texture out = r->createStreamingTexture(w, h);
    if (!out || SDL_UpdateTexture(out.sdl(), nullptr, px.data(), w * 4) != 0) return {};
    return out;
}

void UI_GalleryFilter::onEnable() {
    if (!image || !image->texture) return;  // nothing shown yet: the next picture brings it
    source_ = image->texture;
    filtered_ = Filtered(kind, source_);
    if (!filtered_) {
        core::logError(std::string("gallery: the effect ") + PictureFilter::NameKey(kind) + " could not be applied");
        source_ = {};
        return;
    }
    image->texture = filtered_;
}

void UI_GalleryFilter::onDisable() {
    if (image && filtered_ && image->texture == filtered_) image->texture = source_;
    filtered_ = {};
    source_ = {};
}
