#pragma once
// ImageLoader: the one loader of pictures, texts and bundles from the
// read-only content folder. Files are read and decoded on a worker thread;
// results come back on the main thread inside the loader's tasks.
//
// Textures and sprites are cached by the file read (name plus ".jpg" or
// ".png"). A picture some screen still holds stays cached, and so one
// texture, for as long as it is held. Pictures no one holds any more are kept
// for a quick return up to `idleBudgetBytes` of decoded pixels; past that the
// least recently asked for are let go when the next picture arrives, and are
// read again if asked for. (Kept for ever, every picture of every quest and
// the gallery ends up decoded in one long session: about 460 MB.) A failed
// picture load is cached as none and never retried; texts and bundles are
// never cached. A JPEG and a PNG of one name are two entries. Requests for a
// file that is already being read wait for that read instead of reading again.
//
// Ownership: a component on a persistent object; Inst() makes one on first
// use. The caches hold shared texture handles, released with the loader.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Component.h"
#include "core/Task.h"
#include "core/Texture.h"
#include "core/ui/Image.h"

// A bundle: a JSON document from the content folder, by its name.
struct AssetBundle {
    std::string name;
    nlohmann::json data;
};

class ImageLoader : public core::Component {
public:
    using TextureAction = std::function<void(core::Texture)>;  // empty texture = none
    using SpriteAction = std::function<void(core::ui::Sprite)>;

    static ImageLoader* Inst();
    static inline ImageLoader* instance = nullptr;

    // By file read: "Sets/Set1/map.jpg".
    std::map<std::string, core::Texture> textureDictionary;
    std::map<std::string, core::ui::Sprite> spriteDictionary;

    // The gallery's four slots of full-size pictures (about 280 MB) are the
    // largest set a player moves between quickly: switching among them, and
    // going back a screen or two elsewhere, reads nothing again.
    static constexpr size_t kDefaultIdleBudgetBytes = size_t{256} << 20;
    size_t idleBudgetBytes = kDefaultIdleBudgetBytes;
    // Decoded bytes of the cached pictures no one else holds.
    size_t IdleBytes() const;

    void LoadJpeg(const std::string& fileName, TextureAction action);
    void LoadPNG(const std::string& fileName, TextureAction action);
    core::Task LoadJpegCR(std::string fileName, TextureAction action);
    core::Task LoadPNGCR(std::string fileName, TextureAction action);

    void LoadJpegSprite(const std::string& fileName, SpriteAction action);
    void LoadPNGSprite(const std::string& fileName, SpriteAction action);
    core::Task LoadJpegSpriteCR(std::string fileName, SpriteAction action);
    core::Task LoadPNGSpriteCR(std::string fileName, SpriteAction action);

    core::Task LoadTextFile(std::string fileName, std::function<void(const std::string&)> action);
    core::Task LoadAssetBundle(std::string fileName, std::function<void(const AssetBundle&)> action);
    core::Task FileExistsCR(std::string fileName, std::string extension, std::function<void(bool)> action);
    void FileExists(const std::string& fileName, const std::string& extension, std::function<void(bool)> action);
    static bool FileExistsBlocking(const std::string& fileName, const std::string& extension);
    static std::string GetFullPath(const std::string& fileName, const std::string& extension);

    // Reads of the content folder started by this loader (tests, tuning).
    int readsStarted() const { return reads_; }

    void awake() override;
    void onDestroy() override;

private:
    struct PendingPicture;
    core::Task TextureCR(std::string fileName, std::string extension, TextureAction action);
    core::Task SpriteCR(std::string fileName, std::string extension, SpriteAction action);
    // Reads and decodes one picture (joining a read of the same key in flight).
    std::shared_ptr<PendingPicture> ReadPicture(const std::string& key, const std::string& relativePath);

    // Lets go of the least recently asked for pictures no one holds until
    // those left and the one that just arrived fit the budget.
    void TrimIdle(const std::string& arrivedKey);
    void Touch(const std::string& key) { lastAsked_[key] = ++asks_; }

    std::map<std::string, std::shared_ptr<PendingPicture>> pending_;
    // By "tex:" / "sprite:" and the file: when each entry was last asked for.
    std::map<std::string, uint64_t> lastAsked_;
    uint64_t asks_ = 0;
    int reads_ = 0;
};
