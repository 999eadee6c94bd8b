#pragma once
// Renderer: the drawing system on SDL2's renderer.
//
// Everything is drawn in design pixels (1080 x 1920, y down). On the desktop
// SDL's logical size letterboxes that space into any window; headless runs
// draw into an off-screen software surface of the design size, which
// screenshots read back.
//
// A frame draws, in order: every world Drawable (sprites, meshes, particles)
// through the main Camera, sorted by sortingOrder then tree order; then every
// screen-space Drawable (UI canvases) sorted by sortingOrder.
//
// Ownership: the Engine owns the Renderer; the Renderer owns the window, the
// SDL renderer and the texture cache. Textures it hands out are shared
// handles that may outlive a scene but not the Renderer.
#include <SDL.h>

#include <map>
#include <optional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ArtCache.h"
#include "core/Component.h"
#include "core/Engine.h"
#include "core/WindowPlacement.h"
#include "core/Math.h"
#include "core/Texture.h"

namespace core {

struct Vertex {
    Vec2 pos;    // world or design pixels, before the current view transform
    Color color;
    Vec2 uv;     // 0..1 over the texture
};

// How a mesh's colour combines with what is already drawn.
enum class BlendMode { Alpha, Additive, Multiply, None };

class Renderer;

// Passed to Drawables: the renderer plus the transform and opacity that apply
// to what is drawn now.
struct RenderContext {
    Renderer& renderer;
    Affine view;        // world -> design pixels
    float alpha = 1;    // inherited opacity (canvas groups)
};

// Base of everything that draws. Screen-space drawables (UI canvases) are
// drawn after the world, without the camera.
class Drawable : public Component {
public:
    int sortingOrder = 0;
    virtual void draw(RenderContext& ctx) = 0;
    virtual bool screenSpace() const { return false; }
};

// Orthographic camera: looks at its object's world position; orthographicSize
// is half the visible height in world units (design pixels by default).
//
// A camera with a targetTexture (a render target) draws, before the main
// view each drawn frame, the world drawables of the layers in its
// cullingMask into that texture, cleared to its backgroundColor: an
// off-screen rig whose picture a material shows. The main camera is the
// first active one without a target.
class Camera : public Component {
public:
    // Kept for off-screen rigs: the default mask leaves it out, so the main
    // view never sees what a rig draws wherever it stands.
    static constexpr int kOffscreenLayer = 26;
    static constexpr uint32_t layerBit(int layer) { return 1u << static_cast<unsigned>(layer & 31); }

    float orthographicSize = 960;
    Color backgroundColor = Color::hex(0x1b2440);
    uint32_t cullingMask = ~layerBit(kOffscreenLayer);
    Texture targetTexture;
    bool sees(int layer) const { return (cullingMask & layerBit(layer)) != 0; }
    Affine viewMatrix(int designW, int designH) const;
    Vec2 screenToWorld(Vec2 screen, int designW, int designH) const;
    static Camera* main();  // first active camera without a target texture
};

// A sprite in the world: a texture (or a sub-rectangle of one) drawn with its
// pivot at the object's position.
class SpriteRenderer : public Drawable {
public:
    Texture texture;
    Rect uv{0, 0, 1, 1};
    Vec2 size{0, 0};       // design pixels; 0 takes the texture's size
    Vec2 pivot{0.5f, 0.5f};
    Color color = Color::white();
    bool flipX = false;
    BlendMode blend = BlendMode::Alpha;
    void draw(RenderContext& ctx) override;
    Vec2 drawSize() const;
    // Bounds in world space (for hit-testing world objects).
    bool containsWorldPoint(Vec2 p) const;
};

class Renderer : public EngineSystem {
public:
    Renderer(const EngineConfig& cfg);
    ~Renderer() override;

    bool ok() const { return renderer_ != nullptr; }
    // SDL's software renderer (headless runs, machines without a GPU). It
    // may leave hairline gaps between the triangles of a bent mesh.
    bool isSoftware() const;
    SDL_Renderer* sdl() const { return renderer_; }
    SDL_Window* window() const { return window_; }

    // ---- the desktop window (no-ops headless) -----------------------------
    // Where the window is while windowed (kept while full screen, so leaving
    // full screen goes back there) and whether it fills the screen now.
    std::optional<WindowPlacement> windowPlacement() const;
    // Moves, sizes and (un)fullscreens the window, fitted to the displays
    // there are now.
    void applyWindowPlacement(const WindowPlacement& p);
    void toggleFullscreen();
    bool fullscreen() const;
    // The bars around the portrait design area when the window's shape
    // differs; the game sets its menu background's colour.
    Color letterboxColor = Color::black();
    void onFrameBegin() override;
    int designWidth() const { return designW_; }
    int designHeight() const { return designH_; }

    // ---- textures ----------------------------------------------------------
    // Loads a picture from the content folder ("sprites/round/ball_B.svg"),
    // cached by path and size. SVGs are rasterised at `w` x `h` pixels when
    // given (0: the SVG's own size), through the on-disk art cache. A missing
    // file logs once and returns an empty texture.
    // An SVG keeps its aspect ratio: it is fitted into w x h.
    // The pixels are decoded when the texture is first drawn (Texture.h).
    Texture loadTexture(const std::string& contentRelativePath, int w = 0, int h = 0);
    // Tests point the art cache at their own folder.
    void setArtCacheFolder(const std::string& dir) { artCache_ = ArtCache(dir); }
    // How many pictures have been decoded since the start (measurements, tests).
    int decodedPictureCount() const { return decodedPictures_; }
    // Size an SVG declares (width/height or viewBox), read without
    // rasterising it; {0,0} when unknown.
    static Vec2 svgSize(const std::string& contentRelativePath);
    Texture textureFromSurface(SDL_Surface* surface, const std::string& name = {});
    // A w x h texture of one colour (washes and plain panels); empty without
    // a renderer.
    // Drawn as a plain rectangle fill where it lands axis-aligned.
    Texture solidTexture(int w, int h, Color c, const std::string& name = {});
    Texture createRenderTarget(int w, int h);
    Texture createStreamingTexture(int w, int h);
    void clearTextureCache();
    size_t cachedTextureCount() const { return cache_.size(); }

    // ---- drawing -----------------------------------------------------------
    // Triangles, positions transformed by `view`.
    void drawGeometry(const Texture* tex, const std::vector<Vertex>& verts, const std::vector<int>& indices,
                      const Affine& view, BlendMode blend = BlendMode::Alpha);
    // A textured quad: `local` is the rectangle in the object's local space,
    // `m` maps it to the world, `view` the world to the screen.
    void drawQuad(const Texture* tex, const Affine& m, const Rect& local, const Rect& uv, Color color,
                  const Affine& view, BlendMode blend = BlendMode::Alpha);
    void fillRect(const Rect& r, Color c);
    // Draws into `target` (a render-target texture) until reset with an
    // empty handle.
    bool setRenderTarget(const Texture& target);
    void clear(Color c);

    // Renders the frame now regardless of the skip rules (screenshots).
    void renderFrame();
    // Writes the last drawn frame as PNG.
    bool saveScreenshot(const std::string& path);
    // One pixel of the last drawn frame, in design coordinates; nullopt
    // outside the frame or without a renderer.
    struct Pixel {
        int r = 0, g = 0, b = 0, a = 0;
    };
    std::optional<Pixel> pixelAt(int x, int y);

    void draw() override { renderFrame(); }
    int drawOrder() const override { return 0; }

    // Measurements: textures drawn and triangles submitted in the last frame.
    int lastDrawCalls() const { return drawCalls_; }

public:
    // What a picture's alpha channel allows: the part with visible pixels
    // (0..1 each way) and whether every pixel is opaque.
    struct AlphaScan {
        Rect visible{0, 0, 1, 1};
        bool opaque = false;
    };
    static AlphaScan scanAlpha(SDL_Surface* s);
    // The pixel layout of the off-screen frame, render targets and every
    // picture texture. One layout everywhere keeps the software renderer on
    // SDL's fast paths: blended fills and blits between surfaces of the same
    // layout run its dedicated loops, any other pair a per-pixel generic one.
    static constexpr Uint32 kDrawFormat = SDL_PIXELFORMAT_ARGB8888;
    // `s` in kDrawFormat: itself when it already is, else a converted copy
    // (the original freed when asked). Null stays null.
    static SDL_Surface* inDrawFormat(SDL_Surface* s, bool freeOriginal = false);

private:
    friend class Texture;
    struct DrawItem {
        Drawable* d;
        size_t order;
    };
    // Enabled drawables under active objects, world ones seen by `layers`,
    // each list sorted by sortingOrder then tree order.
    void collectDrawables(uint32_t layers, std::vector<DrawItem>& world, std::vector<DrawItem>* screen);
    void renderOffscreenCameras();
    static void applyBlend(SDL_Texture* t, BlendMode b);
    // Decodes a pending texture now, on this thread.
    void decodeNow(Texture::Data& d);
    // Makes the texture of a decoded picture (main thread); frees `pixels`.
    void finishDecode(Texture::Data& d, SDL_Surface* pixels, const AlphaScan& alpha);
    // Decodes every picture the frame's first pass asked for, in parallel.
    void decodeWanted();
    void drawScenes();
    void rememberWindowedPlacement();
    SDL_Window* window_ = nullptr;
    WindowPlacement windowed_;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target
    int designW_, designH_;
    bool headless_;
    std::map<std::string, Texture> cache_;
    std::vector<SDL_Vertex> scratch_;
    std::vector<Vertex> quad_ = std::vector<Vertex>(4);
    int drawCalls_ = 0;
    ArtCache artCache_;
    // While the first pass of a frame runs, pictures not decoded yet are
    // collected here instead of drawn; the frame is drawn again once they are.
    bool collecting_ = false;
    std::shared_ptr<int> pendingCount_ = std::make_shared<int>(0);
    bool targetActive_ = false;
    std::vector<std::shared_ptr<Texture::Data>> wanted_;
    int decodedPictures_ = 0;
};

}  // namespace core
