/*
 * Loads a gallery picture through the shared ImageLoader, which hands the finished texture to
 * LoadImageCB for the item's rawImage.
 */
#include "screens/UI_Gallery_Selection.h"

#include "content/ImageLoader.h"
#include "core/ui/RawImage.h"
#include "progress/GameVars_Bingo.h"

core::Task UI_Gallery_Selection::LoadImageCR(int set, int path) {
    ImageLoader* loader = ImageLoader::Inst();
    if (!loader) co_return;
    // The item's index completes the path, so it must be set beforehand, and the callback needs
    // this item still alive.
    co_await loader->LoadJpegCR(GameVars_Bingo::GetQuestFilePathBase(set, path) + std::to_string(index),
                                [this](core::Texture t) { LoadImageCB(std::move(t)); });
}

void UI_Gallery_Selection::LoadImageCB(core::Texture texture) {
    if (!rawImage) return;
    rawImage->texture = std::move(texture);
    // A picture that failed to load keeps the frame's plain backing colour.
    rawImage->color = rawImage->texture ? core::Color::white() : core::Color(0.23f, 0.16f, 0.35f, 1);
}
