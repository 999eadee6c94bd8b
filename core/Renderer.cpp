/*
 * Owns the SDL window, renderer and texture cache, and draws the loaded scenes each frame.
 * loadTexture mostly reads just a picture's size and stores a decode function in Data that the
 * cache and the texture's copies share. While such pictures wait, renderFrame first runs a
 * collecting pass that lists the ones in view in wanted_; decodeWanted decodes them on a few
 * threads, the calling thread turns them into SDL textures, and the real pass follows. Code that
 * needs an undecoded picture sooner gets it through decodeNow. Offscreen cameras are drawn before
 * the main view, and world items before screen items.
 */
#include "core/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <cstdio>
#include <cstdlib>

#include "core/Files.h"
#include "core/PictureHeader.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/PictureFile.h"
#include "core/SingleInstance.h"
#include "core/Scene.h"

namespace core {

// ---- Texture -------------------------------------------------------------------

Texture::Texture(SDL_Texture* tex, int w, int h, std::string name) {
    // Without an SDL texture data_ stays empty: sdl() then gives null, and width() and height()
    // give 0.
    if (!tex) return;
    data_ = std::make_shared<Data>();
    data_->tex = tex;
    data_->w = w;
    data_->h = h;
    data_->name = std::move(name);
}

Texture::Data::~Data() {
    if (tex) SDL_DestroyTexture(tex);
    // Runs when the last copy is gone. A picture that was never decoded still counts as pending
    // and must be taken off, or renderFrame would keep running the collecting pass; finishDecode
    // clears `decode`, so a decoded one is not subtracted twice.
    if (decode && pendingCount) --*pendingCount;
}

SDL_Texture* Texture::sdl() const {
    if (!data_) return nullptr;
    // Decodes on first use. finishDecode clears `decode` even on failure, so a broken picture
    // gives null from then on without another try.
    if (data_->decode) data_->owner->decodeNow(*data_);
    return data_->tex;
}

int Texture::width() const {
    if (!data_) return 0;
    // A negative side means the size is unknown until decoding, as with an SVG not yet in the art
    // cache. A known size is answered without touching the pixels.
    if (data_->w < 0) data_->owner->decodeNow(*data_);
    return data_->w;
}

int Texture::height() const {
    if (!data_) return 0;
    if (data_->h < 0) data_->owner->decodeNow(*data_);
    return data_->h;
}

const std::string& Texture::name() const {
    static const std::string empty;
    return data_ ? data_->name : empty;
}

// ---- Camera ----------------------------------------------------------------------

Affine Camera::viewMatrix(int designW, int designH) const {
    // orthographicSize is half the visible world height: with a design height of 720 and a size of
    // 5, the scale is 360 / 5 = 72 pixels per unit. A size of 0 or below would divide by zero or
    // flip the view, so it falls back to a scale of 1.
    const float s = orthographicSize > 0 ? (designH * 0.5f) / orthographicSize : 1.f;
    const Vec2 c = gameObject().worldPosition();
    // screen = (world - centre) * s + screen centre
    return Affine{s, 0, 0, s, designW * 0.5f - c.x * s, designH * 0.5f - c.y * s};
}

Vec2 Camera::screenToWorld(Vec2 screen, int designW, int designH) const {
    // Pass the design size that the view was drawn with, or the point lands elsewhere.
    return viewMatrix(designW, designH).inverse().apply(screen);
}

// The first enabled camera without a target texture wins, in the order of loaded scenes and their
// roots. Cameras with a target belong to renderOffscreenCameras.
Camera* Camera::main() {
    if (!hasEngine()) return nullptr;
    for (Scene* s : engine().scenes().loadedScenes())
        for (auto& r : s->roots())
            for (Camera* c : r->getComponentsInChildren<Camera>(false))
                if (c->enabled() && !c->targetTexture) return c;
    return nullptr;
}

// ---- SpriteRenderer --------------------------------------------------------------

Vec2 SpriteRenderer::drawSize() const {
    // An explicit size needs both sides above 0. Otherwise the sprite takes the pixels its uv
    // covers: a 256-pixel-wide texture with uv.w 0.25 draws 64 wide.
    if (size.x > 0 && size.y > 0) return size;
    return {static_cast<float>(texture.width()) * uv.w, static_cast<float>(texture.height()) * uv.h};
}

void SpriteRenderer::draw(RenderContext& ctx) {
    if (!texture || color.a * ctx.alpha <= 0.001f) return;
    const Vec2 sz = drawSize();
    // The pivot is a fraction of the size: 0.5 on a width of 100 puts the left edge at -50.
    // containsWorldPoint builds the same rectangle, so hits match what is drawn.
    const Rect local{-pivot.x * sz.x, -pivot.y * sz.y, sz.x, sz.y};
    Rect u = uv;
    // Mirrors by starting at the right edge with a negative width: x 0.25 and w 0.5 become 0.75
    // and -0.5. clipToVisible copes with such a negative extent.
    if (flipX) u = {uv.x + uv.w, uv.y, -uv.w, uv.h};
    ctx.renderer.drawQuad(&texture, gameObject().worldMatrix(), local, u, color.withAlpha(color.a * ctx.alpha),
                          ctx.view, blend);
}

bool SpriteRenderer::containsWorldPoint(Vec2 p) const {
    const Vec2 sz = drawSize();
    // The point is taken into local space, so rotation and scale of the object count.
    const Vec2 l = gameObject().worldMatrix().inverse().apply(p);
    return Rect{-pivot.x * sz.x, -pivot.y * sz.y, sz.x, sz.y}.contains(l);
}

// ---- Renderer --------------------------------------------------------------------

Renderer::Renderer(const EngineConfig& cfg)
    : designW_(cfg.designWidth), designH_(cfg.designHeight), headless_(cfg.headless) {
    // On failure renderer_ stays null, which the drawing and texture-making methods test before
    // they use it.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError(std::string("video init failed: ") + SDL_GetError());
        return;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // Asks for linear filtering; SDL reads the hint when a texture is created, so it is set before
    // the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (headless_) {
        // Headless runs draw in software into a surface of exactly the design size, which
        // saveScreenshot can write without reading pixels back.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, designW_, designH_, 32, kDrawFormat);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    } else {
        window_ = SDL_CreateWindow(cfg.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   cfg.windowWidth, cfg.windowHeight,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window_) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                            SDL_RENDERER_TARGETTEXTURE);
            // Without an accelerated renderer the game still runs on SDL's software one.
            if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        // SDL scales design coordinates to the window and leaves bars where the proportions
        // differ.
        if (renderer_) SDL_RenderSetLogicalSize(renderer_, designW_, designH_);
        if (window_) SDL_SetWindowMinimumSize(window_, kMinWindowWidth, kMinWindowHeight);
        windowed_.width = cfg.windowWidth;
        windowed_.height = cfg.windowHeight;
    }
    if (!renderer_) {
        logError(std::string("renderer creation failed: ") + SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::optional<WindowPlacement> Renderer::windowPlacement() const {
    if (!window_) return std::nullopt;
    // Reports the last windowed bounds even while fullscreen, so a later start can return to them.
    WindowPlacement p = windowed_;
    p.fullscreen = fullscreen();
    p.centred = false;
    return p;
}

bool Renderer::fullscreen() const {
    // The desktop-fullscreen flag contains the plain fullscreen bit, so a non-zero test holds for
    // either mode.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Renderer::rememberWindowedPlacement() {
    // Fullscreen, minimised and maximised bounds are not the ones to return to, so windowed_ keeps
    // its older values.
    if (!window_ || fullscreen() || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED))) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

void Renderer::applyWindowPlacement(const WindowPlacement& wanted) {
    if (!window_) return;
    std::vector<DisplayBounds> displays;
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayBounds(i, &r) == 0) displays.push_back({r.x, r.y, r.w, r.h});
    }
    const WindowPlacement p = fitToDisplays(wanted, displays);
    // Fullscreen is left first, so that size and position apply to the window itself, and entered
    // again last, once windowed_ holds the bounds to come back to.
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, p.width, p.height);
    if (p.centred) SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    else SDL_SetWindowPosition(window_, p.x, p.y);
    rememberWindowedPlacement();
    windowed_.width = p.width;  // the window manager may not have answered yet
    windowed_.height = p.height;
    if (p.fullscreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Renderer::toggleFullscreen() {
    if (!window_) return;
    // Must happen before the switch; afterwards the window's bounds are those of the fullscreen
    // display.
    if (!fullscreen()) rememberWindowedPlacement();
    SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Renderer::onFrameBegin() {
    if (!window_) return;
    rememberWindowedPlacement();
    // Another part of the program can ask for the window to come forward; restoring first brings
    // it back when it is minimised.
    if (SingleInstance::takeRaiseRequest()) {
        SDL_RestoreWindow(window_);
        SDL_RaiseWindow(window_);
    }
}

Renderer::~Renderer() {
    // Cached textures belong to the renderer, so they go while it still exists. The surface
    // follows the renderer that draws into it.
    cache_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Texture Renderer::textureFromSurface(SDL_Surface* surface, const std::string& name) {
    if (!renderer_ || !surface) return {};
    SDL_Surface* drawable = inDrawFormat(surface);
    SDL_Texture* t = drawable ? SDL_CreateTextureFromSurface(renderer_, drawable) : nullptr;
    // inDrawFormat returns the same pointer when nothing needed converting. Only a new copy is
    // freed here; the caller keeps its own surface.
    if (drawable && drawable != surface) SDL_FreeSurface(drawable);
    if (!t) return {};
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    Texture out(t, surface->w, surface->h, name);
    // Pictures without alpha (the menu JPEGs) are opaque; no scan needed.
    out.data_->opaque = surface->format->Amask == 0 && scanAlpha(surface).opaque;
    return out;
}

Texture Renderer::solidTexture(int w, int h, Color c, const std::string& name) {
    if (!renderer_) return {};
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kDrawFormat);
    if (!s) return {};
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, byte(c.r), byte(c.g), byte(c.b), byte(c.a)));
    Texture t = textureFromSurface(s, name);
    SDL_FreeSurface(s);
    // Stores the colour as rounded to bytes, so drawQuad's rectangle shortcut matches the texture:
    // 0.5 becomes 128, kept as 128 / 255, about 0.502.
    if (t) t.data_->solid = Color{byte(c.r) / 255.f, byte(c.g) / 255.f, byte(c.b) / 255.f, byte(c.a) / 255.f};
    return t;
}

Texture Renderer::loadTexture(const std::string& path, int w, int h) {
    // The asked size is part of the key, so one SVG at 64x64 and at 128x128 makes two entries.
    // Failures are cached as empty textures, so the error is logged once and the file is not read
    // again until the cache is cleared.
    const std::string key = path + "@" + std::to_string(w) + "x" + std::to_string(h);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    const std::string full = files::contentPath(path);
    // A size asked for beyond the limit is refused like one the file claims.
    const bool tooLarge = w > picture::kMaxSide || h > picture::kMaxSide;
    // An oversized request skips the file check, as the answer is already no.
    const picture::FileCheck check = tooLarge ? picture::FileCheck{} : picture::checkFile(full);
    const std::string refusal = tooLarge ? "it is asked for at " + std::to_string(w) + " x " + std::to_string(h) + " pixels"
                                         : check.refusal;
    if (!refusal.empty()) {
        logError("picture could not be decoded: " + path + " (" + refusal + ")");
        cache_[key] = Texture{};
        return {};
    }
    auto missing = [&] {
        logError((files::exists(full) ? "picture could not be decoded: " : "texture not found: ") + path);
        cache_[key] = Texture{};
        return Texture{};
    };
    // Only the size is read now; the pixels wait for the first draw.
    auto pending = [&](int pw, int ph, std::function<SDL_Surface*()> decode) {
        Texture t;
        t.data_ = std::make_shared<Texture::Data>();
        t.data_->w = pw;
        t.data_->h = ph;
        t.data_->name = path;
        t.data_->decode = std::move(decode);
        t.data_->owner = this;
        t.data_->pendingCount = pendingCount_;
        // Counted until finishDecode or the destructor of Data takes it off. The cache and the
        // returned texture share one Data, so decoding through either serves both.
        ++*pendingCount_;
        cache_[key] = t;
        return t;
    };
    // The test is case-sensitive and wants at least one character before the suffix.
    const bool svg = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
    if (svg) {
        auto entry = artCache_.lookup(full, w, h);
        if (!entry) return missing();
        // A picture not in the cache yet has its size once rasterised.
        const int pw = entry->cachedSize ? entry->cachedSize->w : -1;
        const int ph = entry->cachedSize ? entry->cachedSize->h : -1;
        // The entry moves into the function because decoding happens after this call has returned,
        // possibly on a helper thread.
        return pending(pw, ph, [e = std::move(*entry)] { return ArtCache::load(e); });
    }
    // w and h do not scale a PNG or JPEG; its own header sets the size.
    if (check.usable(picture::Format::Png) || check.usable(picture::Format::Jpeg))
        return pending(check.header.width, check.header.height, [full] { return IMG_Load(full.c_str()); });
    // Other formats, and headers that give no size, are decoded at once, since layout needs the
    // size.
    SDL_Surface* surf = IMG_Load(full.c_str());
    if (!surf) return missing();
    Texture t = textureFromSurface(surf, path);
    SDL_FreeSurface(surf);
    cache_[key] = t;
    return t;
}

namespace {

// Shrinks a quad to the part of its texture that has visible pixels, so a
// software renderer does not walk rows of transparent pixels. Along each
// axis the local rectangle and the texture coordinates shrink together, so
// what is drawn lands exactly where it did. False when nothing is visible.
bool clipToVisible(Rect& local, Rect& uv, const Rect& visible) {
    auto axis = [](float& pos, float& size, float& u, float& du, float lo, float hi) {
        // With no extent along this axis there is nothing to shrink, and the division below would
        // fail.
        if (du == 0) return true;
        const float a = std::max(std::min(u, u + du), lo), b = std::min(std::max(u, u + du), hi);
        if (b <= a) return false;
        // Finds where the visible range starts and ends as fractions of the quad. With u 0, du 1,
        // a size of 100 and visible 0.25 to 0.75, pos moves by 25, size becomes 50, u 0.25 and du
        // 0.5. A mirrored quad (u 1, du -1) gives 0.75 and 0.25, hence the swap, and ends with u
        // 0.75 and du -0.5.
        float t0 = (a - u) / du, t1 = (b - u) / du;
        if (t0 > t1) std::swap(t0, t1);
        pos += t0 * size;
        size *= t1 - t0;
        u += t0 * du;
        du *= t1 - t0;
        return true;
    };
    return axis(local.x, local.w, uv.x, uv.w, visible.x, visible.x + visible.w) &&
           axis(local.y, local.h, uv.y, uv.h, visible.y, visible.y + visible.h);
}

}  // namespace

SDL_Surface* Renderer::inDrawFormat(SDL_Surface* s, bool freeOriginal) {
    // May return `s` itself, so compare pointers before freeing both. With freeOriginal the caller
    // gives `s` away: it is freed even when the conversion fails and null comes back.
    if (!s || s->format->format == kDrawFormat) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, kDrawFormat, 0);
    if (freeOriginal) SDL_FreeSurface(s);
    return c;
}

// Finds the bounds of the visible pixels, as fractions of the surface, and whether every pixel is
// fully opaque. It touches nothing but the surface, so decodeWanted can run it on helper threads.
// Surfaces it cannot scan get the defaults of AlphaScan.
Renderer::AlphaScan Renderer::scanAlpha(SDL_Surface* s) {
    AlphaScan scan;
    if (!s || s->w <= 0 || s->h <= 0) return scan;
    if (s->format->Amask == 0) {
        // A palette or a colour key can make pixels transparent without an alpha mask, so neither
        // counts as opaque.
        scan.opaque = s->format->palette == nullptr && !(SDL_HasColorKey(s));
        return scan;
    }
    if (s->format->BytesPerPixel != 4) return scan;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return scan;
    const Uint32 amask = s->format->Amask;
    bool opaque = true;
    int x0 = s->w, x1 = -1, y0 = s->h, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
        int first = -1, last = -1;
        for (int x = 0; x < s->w; ++x)
            if (row[x] & amask) {
                first = x;
                break;
            }
        // A row that is empty (-1) or starts with a transparent pixel rules out opacity.
        if (first != 0) opaque = false;
        if (first < 0) continue;
        // Searching inward from the right finds the last visible pixel without walking the middle
        // of the row.
        for (int x = s->w - 1; x >= first; --x)
            if (row[x] & amask) {
                last = x;
                break;
            }
        // The full walk is needed only while no transparent pixel has been met; after the first
        // one, the remaining rows skip it.
        if (opaque)
            for (int x = 0; x < s->w; ++x)
                if ((row[x] & amask) != amask) {
                    opaque = false;
                    break;
                }
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    scan.opaque = opaque;
    // Nothing visible: with an empty rectangle clipToVisible rejects any quad that has an extent
    // in uv.
    if (x1 < 0) {
        scan.visible = {0, 0, 0, 0};
        return scan;
    }
    const float w = static_cast<float>(s->w), h = static_cast<float>(s->h);
    // x1 and y1 are inclusive, hence the + 1: columns 2 to 5 of 8 give a start of 0.25 and a width
    // of 4 / 8 = 0.5.
    scan.visible = {static_cast<float>(x0) / w, static_cast<float>(y0) / h, static_cast<float>(x1 + 1 - x0) / w,
                    static_cast<float>(y1 + 1 - y0) / h};
    return scan;
}

// Ends the pending state and takes ownership of `pixels`. It creates an SDL texture, so it must
// run on the rendering thread; helper threads stop at the surface. Call it once per picture,
// because it lowers the shared count.
void Renderer::finishDecode(Texture::Data& d, SDL_Surface* pixels, const AlphaScan& alpha) {
    d.decode = nullptr;
    d.visible = alpha.visible;
    d.opaque = alpha.opaque;
    --*d.pendingCount;
    ++decodedPictures_;
    if (!pixels) {
        logError("texture not found: " + d.name);
        // An unknown size becomes 0, so width() and height() stop asking for a decode. A size
        // known from the header stays, and the layout does not move.
        if (d.w < 0 || d.h < 0) d.w = d.h = 0;
        return;
    }
    if (renderer_) {
        d.tex = SDL_CreateTextureFromSurface(renderer_, pixels);
        if (d.tex) {
            SDL_SetTextureBlendMode(d.tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(d.tex, SDL_ScaleModeLinear);
        }
    }
    // The decoded size replaces the one the header or art cache gave.
    d.w = pixels->w;
    d.h = pixels->h;
    SDL_FreeSurface(pixels);
}

void Renderer::decodeNow(Texture::Data& d) {
    if (!d.decode) return;
    auto decode = std::move(d.decode);
    // The loader's surface is freed by the conversion. A failed load passes through as null, and
    // finishDecode logs it.
    SDL_Surface* pixels = inDrawFormat(decode(), true);
    finishDecode(d, pixels, scanAlpha(pixels));
}

void Renderer::decodeWanted() {
    // Each picture becomes a texture (and its decoded pixels are freed) as
    // soon as it is ready, so at most one picture per decoding thread waits
    // in memory beside the textures already made.
    const size_t n = wanted_.size();
    std::vector<SDL_Surface*> out(n, nullptr);
    std::vector<AlphaScan> alpha(n);
    // Hands out each index once across all threads; counting past n does no harm.
    std::atomic<size_t> next{0};
    std::mutex m;
    std::condition_variable readyCv;
    std::vector<size_t> ready;
    auto decodeOne = [&](size_t i) {
        out[i] = inDrawFormat(wanted_[i]->decode(), true);
        alpha[i] = scanAlpha(out[i]);
        {
            // out[i] and alpha[i] are written before this lock and read after the index is taken
            // under the same lock, so the rendering thread sees them complete.
            std::lock_guard lock(m);
            ready.push_back(i);
        }
        readyCv.notify_one();
    };
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < n;) decodeOne(i);
    };
    // This thread decodes too, and turns what is ready into textures; a few
    // helpers share the decoding.
    const size_t helpers = std::min<size_t>(n - 1, 3);
    std::vector<std::jthread> threads;
    for (size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
    for (size_t finished = 0; finished < n;) {
        std::vector<size_t> batch;
        {
            std::unique_lock lock(m);
            // Waits only when nothing is ready and no index is left to take. Since finished is
            // still below n, a helper must hold a picture then, so the wait ends.
            if (ready.empty() && next.load() >= n) readyCv.wait(lock, [&] { return !ready.empty(); });
            batch.swap(ready);
        }
        for (size_t i : batch) finishDecode(*wanted_[i], out[i], alpha[i]);
        finished += batch.size();
        // With nothing to turn into a texture, this thread decodes a picture itself; it lands in
        // `ready` and is picked up on the next round.
        if (batch.empty()) {
            if (const size_t i = next.fetch_add(1); i < n) decodeOne(i);
        }
    }
    // All n pictures are finished, so no helper reads wanted_ any more. The threads were declared
    // last and are joined first, while the locals they refer to still exist.
    wanted_.clear();
}

Vec2 Renderer::svgSize(const std::string& path) {
    auto text = files::readText(files::contentPath(path));
    // An unreadable file and an SVG without a usable size both give {0, 0}.
    return text ? picture::svgDeclaredSize(*text) : Vec2{};
}

Texture Renderer::createRenderTarget(int w, int h) {
    if (!renderer_) return {};
    SDL_Texture* t = SDL_CreateTexture(renderer_, kDrawFormat, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return {};
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return Texture(t, w, h, "rendertarget");
}

Texture Renderer::createStreamingTexture(int w, int h) {
    if (!renderer_) return {};
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!t) return {};
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return Texture(t, w, h, "streaming");
}

// Textures still held elsewhere keep their pixels; the next loadTexture of the same path makes a
// separate one.
void Renderer::clearTextureCache() { cache_.clear(); }

void Renderer::applyBlend(SDL_Texture* t, BlendMode b) {
    if (!t) return;
    // Indexed by the value of BlendMode, so the order must follow that enum, as must the second
    // table in drawGeometry.
    static const SDL_BlendMode modes[] = {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD, SDL_BLENDMODE_MOD,
                                          SDL_BLENDMODE_NONE};
    SDL_SetTextureBlendMode(t, modes[static_cast<int>(b)]);
}

void Renderer::drawGeometry(const Texture* tex, const std::vector<Vertex>& verts, const std::vector<int>& indices,
                            const Affine& view, BlendMode blend) {
    if (!renderer_ || verts.empty()) return;
    // Drawing into a render target may be kept across frames: that draws
    // and decodes now, even in the collecting pass.
    const bool collectOnly = collecting_ && !targetActive_;
    if (tex && tex->pending()) {
        if (!collectOnly) {
            decodeNow(*tex->data_);
        } else if (std::find(wanted_.begin(), wanted_.end(), tex->data_) == wanted_.end()) {
            wanted_.push_back(tex->data_);
        }
    }
    if (collectOnly) return;
    // scratch_ is a member reused from call to call to save allocations, so its content lasts just
    // until the next draw.
    scratch_.resize(verts.size());
    for (size_t i = 0; i < verts.size(); ++i) {
        const Vec2 p = view.apply(verts[i].pos);
        const Color& c = verts[i].color;
        scratch_[i].position = {p.x, p.y};
        // Adding 0.5 rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
        scratch_[i].color = {static_cast<Uint8>(clamp01(c.r) * 255.f + 0.5f), static_cast<Uint8>(clamp01(c.g) * 255.f + 0.5f),
                             static_cast<Uint8>(clamp01(c.b) * 255.f + 0.5f), static_cast<Uint8>(clamp01(c.a) * 255.f + 0.5f)};
        scratch_[i].tex_coord = {verts[i].uv.x, verts[i].uv.y};
    }
    SDL_Texture* t = tex ? tex->sdl() : nullptr;
    if (t && blend == BlendMode::Alpha && tex->opaque()) {
        // Opaque over anything is a copy, far cheaper without blending.
        const bool seeThrough = std::any_of(scratch_.begin(), scratch_.end(), [](const SDL_Vertex& v) { return v.color.a < 255; });
        if (!seeThrough) blend = BlendMode::None;
    }
    if (t) {
        // The mode is stored in the SDL texture, which several sprites may share, so it is set
        // again for each draw.
        applyBlend(t, blend);
    } else {
        static const SDL_BlendMode modes[] = {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD, SDL_BLENDMODE_MOD,
                                              SDL_BLENDMODE_NONE};
        // Untextured geometry takes the renderer's own draw mode; fillRect sets that mode itself,
        // so nothing is restored here.
        SDL_SetRenderDrawBlendMode(renderer_, modes[static_cast<int>(blend)]);
    }
    // Without indices SDL takes the vertices in order, three per triangle.
    SDL_RenderGeometry(renderer_, t, scratch_.data(), static_cast<int>(scratch_.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
    ++drawCalls_;
}

void Renderer::drawQuad(const Texture* tex, const Affine& m, const Rect& wholeLocal, const Rect& wholeUv, Color color,
                        const Affine& view, BlendMode blend) {
    // The full transform goes into the corners here, which is why drawGeometry below gets an
    // identity view.
    const Affine full = view * m;
    Rect local = wholeLocal, uv = wholeUv;
    // An undecoded picture has no scan yet, so its whole quad goes on to drawGeometry, which lists
    // or decodes it.
    if (tex && !tex->pending()) {
        const Rect visible = tex->visibleUv();
        // Worth it only where much of the texture is empty; a nearly full
        // picture keeps its exact quad.
        if (visible.w * visible.h < 0.8f && !clipToVisible(local, uv, visible)) return;
    }
    // A one-colour texture that lands axis-aligned is a rectangle fill:
    // far cheaper than stretching the texture on a software renderer.
    if (tex && blend == BlendMode::Alpha && full.b == 0 && full.c == 0 && full.a > 0 && full.d > 0) {
        if (auto solid = tex->solidColor()) {
            // The uv does not matter with a single colour. Minimum and absolute value keep the
            // rectangle valid when the local size is negative.
            const Vec2 p0 = full.apply({local.x, local.y}), p1 = full.apply({local.x + local.w, local.y + local.h});
            fillRect({std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)},
                     *solid * color);
            ++drawCalls_;
            return;
        }
    }
    // The corners run round the quad in order, so the two triangles in idx share the diagonal from
    // 0 to 2.
    const Vec2 p[4] = {full.apply({local.x, local.y}), full.apply({local.x + local.w, local.y}),
                       full.apply({local.x + local.w, local.y + local.h}), full.apply({local.x, local.y + local.h})};
    quad_[0] = {p[0], color, {uv.x, uv.y}};
    quad_[1] = {p[1], color, {uv.x + uv.w, uv.y}};
    quad_[2] = {p[2], color, {uv.x + uv.w, uv.y + uv.h}};
    quad_[3] = {p[3], color, {uv.x, uv.y + uv.h}};
    static const std::vector<int> idx = {0, 1, 2, 0, 2, 3};
    // A quarter turn with a mirror (x and y swapped) lands on the corners of
    // an upright rectangle; SDL takes such a quad for a plain rectangle copy
    // and drops the swap. A fan around the centre keeps it a true mesh.
    const bool swapsAxes = std::fabs(full.a) < 1e-4f && std::fabs(full.d) < 1e-4f && full.b * full.c > 0.f;
    if (swapsAxes) {
        std::vector<Vertex> fan(quad_.begin(), quad_.end());
        // The middle of the diagonal is the centre of the quad and takes the middle of the uv. As
        // vertex 4 it is shared by the four triangles of the fan.
        fan.push_back({(p[0] + p[2]) * 0.5f, color, {uv.x + uv.w * 0.5f, uv.y + uv.h * 0.5f}});
        static const std::vector<int> fanIdx = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
        drawGeometry(tex, fan, fanIdx, Affine{}, blend);
        return;
    }
    drawGeometry(tex, quad_, idx, Affine{}, blend);
}

void Renderer::fillRect(const Rect& r, Color c) {
    // The collecting pass must leave the screen alone, but fills into a render target go through,
    // as in drawGeometry.
    if (!renderer_ || (collecting_ && !targetActive_)) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(clamp01(c.r) * 255), static_cast<Uint8>(clamp01(c.g) * 255),
                           static_cast<Uint8>(clamp01(c.b) * 255), static_cast<Uint8>(clamp01(c.a) * 255));
    SDL_FRect fr{r.x, r.y, r.w, r.h};
    SDL_RenderFillRectF(renderer_, &fr);
}

bool Renderer::isSoftware() const {
    // False as well when there is no renderer or SDL cannot describe it.
    SDL_RendererInfo info{};
    return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool Renderer::setRenderTarget(const Texture& target) {
    if (!renderer_) return false;
    // Tells the drawing methods that output goes to a texture, which lets them draw even while
    // collecting. An empty target switches back to the screen.
    targetActive_ = bool(target);
    return SDL_SetRenderTarget(renderer_, target ? target.sdl() : nullptr) == 0;
}

void Renderer::clear(Color c) {
    if (!renderer_ || (collecting_ && !targetActive_)) return;
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(clamp01(c.r) * 255), static_cast<Uint8>(clamp01(c.g) * 255),
                           static_cast<Uint8>(clamp01(c.b) * 255), static_cast<Uint8>(clamp01(c.a) * 255));
    SDL_RenderClear(renderer_);
}

// Gathers enabled drawables of active objects into the two lists. The culling mask applies to
// world items alone, and a null `screen` drops the screen-space ones, as offscreen cameras need.
void Renderer::collectDrawables(uint32_t layers, std::vector<DrawItem>& world, std::vector<DrawItem>* screen) {
    size_t order = 0;
    for (Scene* s : engine().scenes().loadedScenes())
        for (auto& r : s->roots()) {
            std::vector<Drawable*> ds;
            r->getComponentsInChildren(ds, false);
            for (Drawable* d : ds) {
                if (!d->enabled() || !d->gameObject().activeInHierarchy()) continue;
                if (d->screenSpace()) {
                    // One counter serves both lists and records hierarchy order, so among items of
                    // equal sortingOrder the one found later is drawn on top.
                    if (screen) screen->push_back({d, order++});
                } else if (layers & Camera::layerBit(d->gameObject().layer())) {
                    world.push_back({d, order++});
                }
            }
        }
    auto bySort = [](const DrawItem& a, const DrawItem& b) {
        return a.d->sortingOrder != b.d->sortingOrder ? a.d->sortingOrder < b.d->sortingOrder : a.order < b.order;
    };
    std::stable_sort(world.begin(), world.end(), bySort);
    if (screen) std::stable_sort(screen->begin(), screen->end(), bySort);
}

void Renderer::renderOffscreenCameras() {
    // The cameras are listed before any of them draws, so the scenes are not being walked while
    // draw() runs.
    std::vector<Camera*> rigs;
    for (Scene* s : engine().scenes().loadedScenes())
        for (auto& r : s->roots())
            for (Camera* c : r->getComponentsInChildren<Camera>(false))
                if (c->enabled() && c->targetTexture) rigs.push_back(c);
    for (Camera* cam : rigs) {
        // This copy holds the target for the whole pass, even if a draw() changes the camera's
        // texture.
        const Texture target = cam->targetTexture;
        if (!setRenderTarget(target)) continue;
        clear(cam->backgroundColor);
        std::vector<DrawItem> world;
        collectDrawables(cam->cullingMask, world, nullptr);
        // The view is centred on the target's own size, not on the design size.
        RenderContext ctx{*this, cam->viewMatrix(target.width(), target.height()), 1.f};
        for (auto& it : world) it.d->draw(ctx);
        setRenderTarget({});
    }
}

void Renderer::renderFrame() {
    if (!renderer_) return;
    // While pictures wait undecoded, a pass that draws nothing finds those
    // this frame shows; they are decoded together, then the frame is drawn.
    if (*pendingCount_ > 0) {
        // Drawables run their normal draw() here, so it may be called twice in one frame and
        // should not advance any state. A picture that first appears in the second pass is decoded
        // on the spot by drawGeometry.
        collecting_ = true;
        drawScenes();
        collecting_ = false;
        if (!wanted_.empty()) decodeWanted();
    }
    drawScenes();
    SDL_RenderPresent(renderer_);
}

void Renderer::drawScenes() {
    // Reset at the start of each pass, so the count left after a frame is that of the real one.
    drawCalls_ = 0;
    // Comes first so that sprites showing a camera's target get this frame's picture.
    renderOffscreenCameras();
    Camera* cam = Camera::main();
    const Color bg = cam ? cam->backgroundColor : Color::hex(0x1b2440);
    if (surface_) {
        clear(bg);  // the off-screen surface is exactly the design area
    } else {
        // The camera colour fills the design area, the bars around it take
        // the letterbox colour.
        clear(letterboxColor);
        fillRect({0, 0, static_cast<float>(designW_), static_cast<float>(designH_)}, bg);
    }

    std::vector<DrawItem> world, screen;
    // Without a camera, all layers but the offscreen one are drawn, with world units taken as
    // design pixels.
    collectDrawables(cam ? cam->cullingMask : ~Camera::layerBit(Camera::kOffscreenLayer), world, &screen);
    RenderContext wctx{*this, cam ? cam->viewMatrix(designW_, designH_) : Affine{}, 1.f};
    for (auto& it : world) it.d->draw(wctx);
    // Screen items follow the world and so cover it; their identity view means positions in design
    // pixels.
    for (auto& it : screen) {
        RenderContext sctx{*this, Affine{}, 1.f};
        it.d->draw(sctx);
    }
}

bool Renderer::saveScreenshot(const std::string& path) {
    if (!renderer_) return false;
    // The headless surface already holds the drawn frame, so no read-back is needed.
    if (surface_) return writePngFast(surface_, path);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    // With the logical size off, the read covers the whole output, bars included. It is set again
    // below whether or not the read succeeded, or later frames would lose their scaling.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 &&
              writePngFast(s, path);
    SDL_RenderSetLogicalSize(renderer_, designW_, designH_);
    SDL_FreeSurface(s);
    return ok;
}

std::optional<Renderer::Pixel> Renderer::pixelAt(int x, int y) {
    // Coordinates are design pixels, and the far edges are excluded: with a width of 1280, x may
    // be 0 to 1279.
    if (!renderer_ || x < 0 || y < 0 || x >= designW_ || y >= designH_) return std::nullopt;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // A window may be larger than the design size: read where the point lands.
    SDL_Rect one{x * w / designW_, y * h / designH_, 1, 1};
    Uint8 p[4] = {};
    // The rectangle is in output pixels, so the logical scaling must be off during the read.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    const bool ok = SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, p, 4) == 0;
    SDL_RenderSetLogicalSize(renderer_, designW_, designH_);
    if (!ok) return std::nullopt;
    return Pixel{p[0], p[1], p[2], p[3]};
}

}  // namespace core
