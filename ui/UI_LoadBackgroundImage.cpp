#include "ui/UI_LoadBackgroundImage.h"

#include "content/ImageLoader.h"
#include "core/Math.h"
#include "progress/GameVars_Bingo.h"

void UI_LoadBackgroundImage::start() {
    ImageLoader* loader = ImageLoader::Inst();
    if (!loader) return;
    // The request runs on the loader (it outlives this screen), so the
    // answer must check that this component is still here.
    auto alive = std::make_shared<int>(0);
    std::weak_ptr<int> weak = alive;
    alive_ = alive;
    loader->LoadJpeg(GameVars_Bingo::GetSet1FilePathBase() + "menu", [this, weak](core::Texture t) {
        if (!weak.expired()) LoadImageCB(std::move(t));
    });
}

void UI_LoadBackgroundImage::LoadImageCB(core::Texture texture) {
    if (!backgroundRawImage || !texture) return;
    backgroundRawImage->texture = std::move(texture);
    backgroundRawImage->color = core::Color::white();
}
