#include "content/ImagePreloader.h"

#include "content/ImageLoader.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "progress/GameVars_Bingo.h"

ImagePreloader* ImagePreloader::Inst() {
    if (instance && !instance->isDestroyed()) return instance;
    if (!core::hasEngine()) return nullptr;
    instance = core::engine().scenes().findComponent<ImagePreloader>();
    return instance;
}

std::string ImagePreloader::DauberFileName(int entry) {
    const int set = entry / (kPaths * kPerPath);
    const int path = entry / kPerPath % kPaths;
    return GameVars_Bingo::GetQuestFilePathBase(set, path) + "daub" + std::to_string(entry % kPerPath + 1);
}

std::string ImagePreloader::CustomDauberSprite(int entry) const {
    if (entry < 0 || static_cast<size_t>(entry) >= customDauberSprites.size()) return {};
    if (!customDauberSprites[static_cast<size_t>(entry)]) return {};
    return DauberFileName(entry) + ".png";
}

void ImagePreloader::awake() {
    if (Inst() != this && instance) {
        gameObject().destroy();  // a second one that came with a later scene
        return;
    }
    instance = this;
}

void ImagePreloader::start() {
    GameVars_Bingo::customDauberSprite = [](int32_t entry) {
        const ImagePreloader* p = Inst();
        return p ? p->CustomDauberSprite(entry) : std::string();
    };
    startTask(LoadDaubersCR());
}

void ImagePreloader::onDestroy() {
    if (instance != this) return;
    instance = nullptr;
    GameVars_Bingo::customDauberSprite = nullptr;
}

// One picture at a time, in set, path, number order, so the reads never
// crowd the screens' own pictures off the worker.
core::Task ImagePreloader::LoadDaubersCR() {
    customDauberSprites.clear();
    ImageLoader* loader = ImageLoader::Inst();
    int missing = 0;
    for (int entry = 0; entry < kEntries; ++entry) {
        core::ui::Sprite got;
        if (loader) {
            // Built outside the co_await: its temporaries must not live in
            // the await expression (see core/Task.h).
            core::Task read = loader->LoadPNGSpriteCR(DauberFileName(entry), [&got](core::ui::Sprite s) { got = std::move(s); });
            co_await read;
        }
        if (!got) ++missing;
        customDauberSprites.push_back(std::move(got));
    }
    done_ = true;
    if (missing > 0)
        core::logDebug("ImagePreloader: " + std::to_string(missing) + " of " + std::to_string(kEntries) +
                       " custom dauber pictures missing; those use the built-in marks");
}
