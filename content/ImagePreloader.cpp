/*
 * Answers the dauber lookup with content pictures found on demand. start() installs a hook that
 * finds the registered component through Inst() at each call and passes the entry to
 * CustomDauberSprite, which checks the PNG once and remembers the outcome. The hook is removed
 * when the registered component is destroyed.
 */
#include "content/ImagePreloader.h"

#include "core/Engine.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/PictureHeader.h"
#include "progress/GameVars_Bingo.h"

ImagePreloader* ImagePreloader::Inst() {
    if (instance && !instance->isDestroyed()) return instance;
    if (!core::hasEngine()) return nullptr;
    instance = core::engine().scenes().findComponent<ImagePreloader>();
    return instance;
}

// Entry 47 gives set 47 / 40 = 1, path 47 / 20 % 2 = 0 and picture 47 % 20 + 1 = 8, so the name
// ends in "daub8".
std::string ImagePreloader::DauberFileName(int entry) {
    const int set = entry / (kPaths * kPerPath);
    const int path = entry / kPerPath % kPaths;
    return GameVars_Bingo::GetQuestFilePathBase(set, path) + "daub" + std::to_string(entry % kPerPath + 1);
}

std::string ImagePreloader::CustomDauberSprite(int entry) {
    if (entry < 0 || entry >= kEntries) return {};
    const auto at = static_cast<size_t>(entry);
    if (!checked_[at]) {
        // Marked before the check, so a missing or unusable file is not opened again on later
        // lookups.
        checked_[at] = true;
        ++checkedCount_;
        const std::string file = DauberFileName(entry) + ".png";
        // Only the header: a picture that would fail to decode keeps the
        // built-in mark instead of drawing nothing.
        const core::picture::FileCheck check = core::picture::checkFile(core::files::contentPath(file));
        if (check.usable(core::picture::Format::Png)) customDauberSprites[at] = file;
        else if (check.found)
            core::logDebug("ImagePreloader: " + file + " is unusable (" +
                           (check.refusal.empty() ? std::string("not a PNG") : check.refusal) + "); the built-in mark is used");
    }
    return customDauberSprites[at];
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
        ImagePreloader* p = Inst();
        return p ? p->CustomDauberSprite(entry) : std::string();
    };
}

void ImagePreloader::onDestroy() {
    // A duplicate destroyed by awake() must leave the registered one's hook in place.
    if (instance != this) return;
    instance = nullptr;
    GameVars_Bingo::customDauberSprite = nullptr;
}
