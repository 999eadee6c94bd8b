/*
 * Loads a quest's colour picture and then its mask, and hands both to an image's material. start()
 * hides the image and begins the chain; its callback keeps the colour and lets Apply decide
 * whether the image draws.
 */
#include "content/GetWQBackgroundImage.h"

#include "content/ImageLoader.h"
#include "core/Log.h"
#include "core/gfx/UiMaterial.h"
#include "core/ui/RawImage.h"
#include "progress/GameVars.h"

namespace {
void LogMissing(const std::string& questFolder, const char* what) {
    core::logError(std::string("level map shown without its picture: ") + what + " of " + questFolder +
                   " is missing or unreadable");
}
}  // namespace

void GetWQBackgroundImage::LoadMap(const std::string& questFolder,
                                   std::function<void(core::Texture, core::Texture)> done) {
    ImageLoader* loader = ImageLoader::Inst();
    if (!loader) {
        if (done) done({}, {});
        return;
    }
    loader->LoadJpeg(questFolder + "map", [questFolder, done = std::move(done)](core::Texture color) {
        if (!color) {
            LogMissing(questFolder, "the picture \"map\"");
            if (done) done({}, {});
            return;
        }
        // Asked for only once the colour has arrived, so a missing colour ends the chain without a
        // second read.
        ImageLoader::Inst()->LoadPNG(questFolder + "map_alpha", [questFolder, color, done](core::Texture alpha) {
            if (!alpha) LogMissing(questFolder, "the mask \"map_alpha\"");
            if (done) done(alpha ? color : core::Texture{}, alpha);
        });
    });
}

void GetWQBackgroundImage::Apply(core::ui::RawImage& image, const core::Texture& color, const core::Texture& alpha) {
    auto* drawer = image.gameObject().getComponent<core::UiMaterial>();
    // Without a drawer or its material the image is switched off too, even when both textures are
    // good.
    const bool ok = color && alpha && drawer && drawer->material;
    if (ok) {
        drawer->material->setTexture(ColorTex, color);
        drawer->material->setTexture(AlphaTex, alpha);
    }
    image.setEnabled(ok);
}

void GetWQBackgroundImage::start() {
    if (!backgroundRawImage) return;
    backgroundRawImage->setEnabled(false);
    // alive_ goes with the component, so an expired handle tells a late callback that `this` is
    // gone and must not be touched.
    std::weak_ptr<int> alive = alive_;
    LoadMap(GameVars::bingo.GetCurrentQuestFilePathBase(), [this, alive](core::Texture color, core::Texture alpha) {
        if (alive.expired()) return;
        mapTexture = color;
        Apply(*backgroundRawImage, color, alpha);
    });
}
