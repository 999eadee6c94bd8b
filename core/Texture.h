#pragma once
// Texture: a shared handle to a GPU (or software) texture.
//
// A texture loaded from a picture file may not be decoded yet: its size is
// known from the file's header, and its pixels are decoded when it is first
// drawn (the renderer decodes every picture a frame first needs at once, on
// several threads) or when sdl() is first asked for. Objects that start
// hidden therefore cost nothing until they are shown.
//
// Ownership: the SDL texture is freed when the last Texture handle to it
// goes away. Handles are cheap to copy. An empty handle draws nothing.
// Handles must not outlive the Renderer that made them.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Math.h"

struct SDL_Texture;
struct SDL_Surface;

namespace core {

class Renderer;

class Texture {
public:
    Texture() = default;
    // Takes ownership of `tex`.
    Texture(SDL_Texture* tex, int w, int h, std::string name = {});
    explicit operator bool() const { return bool(data_); }
    // Decodes a pending picture first.
    SDL_Texture* sdl() const;
    int width() const;
    int height() const;
    const std::string& name() const;
    bool operator==(const Texture& o) const { return data_ == o.data_; }
    // How many handles share this texture: a cache holding the only one
    // knows no one draws it any more.
    long holders() const { return data_.use_count(); }
    // True while the pixels of a picture are not decoded yet.
    bool pending() const { return data_ && data_->decode; }
    // The colour of every pixel, for textures made of one colour (drawn as
    // plain fills).
    std::optional<Color> solidColor() const { return data_ ? data_->solid : std::nullopt; }
    // The part of the texture (0..1 each way) outside which every pixel is
    // fully transparent; quads are drawn only over this part.
    Rect visibleUv() const { return data_ ? data_->visible : Rect{0, 0, 1, 1}; }
    // Every pixel fully opaque: drawn without blending where nothing makes
    // it see-through.
    bool opaque() const { return data_ && data_->opaque; }

private:
    friend class Renderer;
    struct Data {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;  // -1: known only once decoded
        std::string name;
        std::optional<Color> solid;
        Rect visible{0, 0, 1, 1};
        bool opaque = false;
        // Set while pending: makes the pixels (any thread); the owner turns
        // them into the texture on the main thread.
        std::function<SDL_Surface*()> decode;
        Renderer* owner = nullptr;
        // The owner's count of pending textures (shared, so a handle freed
        // late never touches a renderer that is gone).
        std::shared_ptr<int> pendingCount;
        ~Data();
    };
    std::shared_ptr<Data> data_;
};

}  // namespace core
