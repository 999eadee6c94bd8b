#include "content/ImageLoader.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "core/ContentLoader.h"
#include "core/Engine.h"
#include "core/Files.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/WorkerPool.h"

struct ImageLoader::PendingPicture {
    bool done = false;
    core::Texture texture;  // empty on failure
};

ImageLoader* ImageLoader::Inst() {
    if (instance && !instance->isDestroyed()) return instance;
    auto& scenes = core::engine().scenes();
    if (auto* found = scenes.findComponent<ImageLoader>()) {
        if (!found->gameObject().isDestroyed()) {
            instance = found;
            return instance;
        }
    }
    auto& go = scenes.persistentScene().createRoot("ImageLoader");
    return &go.addComponent<ImageLoader>();
}

void ImageLoader::awake() {
    // A loader that comes with a later scene finds the first one alive and
    // leaves.
    if (instance && instance != this && !instance->isDestroyed()) {
        gameObject().destroy();
        return;
    }
    instance = this;
    gameObject().dontDestroyOnLoad();
    textureDictionary.clear();
    spriteDictionary.clear();
    lastAsked_.clear();
}

void ImageLoader::onDestroy() {
    if (instance == this) instance = nullptr;
}

std::string ImageLoader::GetFullPath(const std::string& fileName, const std::string& extension) {
    return core::files::contentRoot() + "/" + fileName + extension;
}

std::shared_ptr<ImageLoader::PendingPicture> ImageLoader::ReadPicture(const std::string& key,
                                                                      const std::string& relativePath) {
    if (auto it = pending_.find(key); it != pending_.end()) return it->second;
    auto p = std::make_shared<PendingPicture>();
    pending_[key] = p;
    ++reads_;
    // The worker thread keeps its copy of this callback until it lets go of
    // the job, so the callback must not own the picture: the last texture
    // handle has to be released on the main thread, with the renderer alive.
    std::weak_ptr<PendingPicture> weak = p;
    core::contentLoader().loadImage(relativePath, [weak](core::ContentImage img) {
        if (auto p = weak.lock()) {
            p->texture = img.ok ? img.texture : core::Texture();
            p->done = true;
        }
    });
    return p;
}

// The waits capture plain pointers: the task's own shared handle keeps the
// result alive, and GCC 12 destroys owning captures of a temporary in a
// co_await expression twice.
core::Task ImageLoader::TextureCR(std::string fileName, std::string extension, TextureAction action) {
    // Keyed by the file actually read: "map.jpg" and "map.png" are two
    // pictures, and a missing one must not hide the other.
    const std::string file = fileName + extension;
    if (auto it = textureDictionary.find(file); it != textureDictionary.end()) {
        Touch("tex:" + file);
        if (action) action(it->second);
        co_return;
    }
    auto p = ReadPicture("tex:" + file, file);
    co_await core::waitUntil([raw = p.get()] { return raw->done; });
    pending_.erase("tex:" + file);
    textureDictionary[file] = p->texture;  // none when the read failed
    Touch("tex:" + file);
    TrimIdle("tex:" + file);
    if (action) action(p->texture);
}

core::Task ImageLoader::SpriteCR(std::string fileName, std::string extension, SpriteAction action) {
    const std::string file = fileName + extension;
    if (auto it = spriteDictionary.find(file); it != spriteDictionary.end()) {
        Touch("sprite:" + file);
        if (action) action(it->second);
        co_return;
    }
    auto p = ReadPicture("sprite:" + file, file);
    co_await core::waitUntil([raw = p.get()] { return raw->done; });
    pending_.erase("sprite:" + file);
    // A sprite over the whole picture; an empty texture gives the none sprite.
    const core::ui::Sprite s = spriteDictionary[file] = core::ui::Sprite(p->texture);
    Touch("sprite:" + file);
    TrimIdle("sprite:" + file);
    if (action) action(s);
}

namespace {
// A picture only the cache holds; none (a failed read) costs nothing and is
// kept, so it is never retried.
size_t IdlePictureBytes(const core::Texture& t) {
    if (!t || t.holders() > 1) return 0;
    return static_cast<size_t>(t.width()) * static_cast<size_t>(t.height()) * 4;
}
}  // namespace

size_t ImageLoader::IdleBytes() const {
    size_t total = 0;
    for (const auto& [file, t] : textureDictionary) total += IdlePictureBytes(t);
    for (const auto& [file, s] : spriteDictionary) total += IdlePictureBytes(s.texture);
    return total;
}

void ImageLoader::TrimIdle(const std::string& arrivedKey) {
    struct Idle {
        uint64_t asked;
        size_t bytes;
        bool sprite;
        std::string file;
    };
    std::vector<Idle> idle;
    size_t total = 0;
    auto collect = [&](const std::string& file, const core::Texture& t, bool sprite) {
        const std::string key = (sprite ? "sprite:" : "tex:") + file;
        if (key == arrivedKey) {
            // Counted as if no one held it (most pictures arrive for a screen
            // that lets them go later), but never let go on arrival.
            if (t) total += static_cast<size_t>(t.width()) * static_cast<size_t>(t.height()) * 4;
        } else if (const size_t bytes = IdlePictureBytes(t)) {
            idle.push_back({lastAsked_[key], bytes, sprite, file});
            total += bytes;
        }
    };
    for (const auto& [file, t] : textureDictionary) collect(file, t, false);
    for (const auto& [file, s] : spriteDictionary) collect(file, s.texture, true);
    if (total <= idleBudgetBytes) return;
    std::sort(idle.begin(), idle.end(), [](const Idle& a, const Idle& b) { return a.asked < b.asked; });
    for (const Idle& e : idle) {
        if (total <= idleBudgetBytes) break;
        if (e.sprite) spriteDictionary.erase(e.file);
        else textureDictionary.erase(e.file);
        lastAsked_.erase((e.sprite ? "sprite:" : "tex:") + e.file);
        total -= e.bytes;
    }
}

core::Task ImageLoader::LoadJpegCR(std::string fileName, TextureAction action) {
    return TextureCR(std::move(fileName), ".jpg", std::move(action));
}
core::Task ImageLoader::LoadPNGCR(std::string fileName, TextureAction action) {
    return TextureCR(std::move(fileName), ".png", std::move(action));
}
core::Task ImageLoader::LoadJpegSpriteCR(std::string fileName, SpriteAction action) {
    return SpriteCR(std::move(fileName), ".jpg", std::move(action));
}
core::Task ImageLoader::LoadPNGSpriteCR(std::string fileName, SpriteAction action) {
    return SpriteCR(std::move(fileName), ".png", std::move(action));
}
void ImageLoader::LoadJpeg(const std::string& fileName, TextureAction action) {
    startTask(LoadJpegCR(fileName, std::move(action)));
}
void ImageLoader::LoadPNG(const std::string& fileName, TextureAction action) {
    startTask(LoadPNGCR(fileName, std::move(action)));
}
void ImageLoader::LoadJpegSprite(const std::string& fileName, SpriteAction action) {
    startTask(LoadJpegSpriteCR(fileName, std::move(action)));
}
void ImageLoader::LoadPNGSprite(const std::string& fileName, SpriteAction action) {
    startTask(LoadPNGSpriteCR(fileName, std::move(action)));
}

core::Task ImageLoader::LoadTextFile(std::string fileName, std::function<void(const std::string&)> action) {
    auto result = std::make_shared<std::optional<core::ContentText>>();
    ++reads_;
    core::contentLoader().loadText(fileName + ".txt", [result](core::ContentText t) { *result = std::move(t); });
    co_await core::waitUntil([raw = result.get()] { return raw->has_value(); });
    if ((*result)->ok && action) action((*result)->text);
}

core::Task ImageLoader::LoadAssetBundle(std::string fileName, std::function<void(const AssetBundle&)> action) {
    auto result = std::make_shared<std::optional<core::ContentText>>();
    ++reads_;
    core::contentLoader().loadText(fileName, [result](core::ContentText t) { *result = std::move(t); });
    co_await core::waitUntil([raw = result.get()] { return raw->has_value(); });
    AssetBundle bundle;
    bundle.name = fileName;
    bundle.data = nlohmann::json::parse((*result)->text, nullptr, false);
    if (!(*result)->ok || bundle.data.is_discarded()) {
        core::logDebug("Asset Bundle Not Loaded " + GetFullPath(fileName, ""));
        co_return;
    }
    if (action) action(bundle);
}

core::Task ImageLoader::FileExistsCR(std::string fileName, std::string extension, std::function<void(bool)> action) {
    const std::string full = GetFullPath(fileName, extension);
    core::logDebug("total path " + full);
    auto result = std::make_shared<std::optional<bool>>();
    ++reads_;
    core::workers().run([full, result]() -> std::function<void()> {
        const bool readable = std::ifstream(full, std::ios::binary).good();
        return [result, readable] { *result = readable; };
    }, core::JobKind::Content);
    co_await core::waitUntil([raw = result.get()] { return raw->has_value(); });
    if (action) action(**result);
}

void ImageLoader::FileExists(const std::string& fileName, const std::string& extension, std::function<void(bool)> action) {
    startTask(FileExistsCR(fileName, extension, std::move(action)));
}

bool ImageLoader::FileExistsBlocking(const std::string& fileName, const std::string& extension) {
    std::string path = GetFullPath(fileName, extension);
    for (size_t at; (at = path.find("file://")) != std::string::npos;) path.erase(at, 7);
    core::logDebug("total path " + path);
    return core::files::exists(path);
}
