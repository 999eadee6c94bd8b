#pragma once
// Texture: a shared handle to a GPU (or software) texture.
//
// Ownership: the SDL texture is freed when the last Texture handle to it
// goes away. Handles are cheap to copy. An empty handle draws nothing.
#include <memory>
#include <string>

struct SDL_Texture;

namespace core {

class Texture {
public:
    Texture() = default;
    // Takes ownership of `tex`.
    Texture(SDL_Texture* tex, int w, int h, std::string name = {});
    explicit operator bool() const { return bool(data_); }
    SDL_Texture* sdl() const { return data_ ? data_->tex : nullptr; }
    int width() const { return data_ ? data_->w : 0; }
    int height() const { return data_ ? data_->h : 0; }
    const std::string& name() const;
    bool operator==(const Texture& o) const { return data_ == o.data_; }

private:
    struct Data {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        std::string name;
        ~Data();
    };
    std::shared_ptr<Data> data_;
};

}  // namespace core
