// Pictures from files: the header reader, the fast PNG writer, the cache of
// rasterised vector art, and the renderer's deferred decoding, one-colour
// fills and tight quads.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/ArtCache.h"
#include "core/EngineSetup.h"
#include "core/Files.h"
#include "core/GameObject.h"
#include "core/PictureFile.h"
#include "core/PictureHeader.h"
#include "core/Renderer.h"
#include "core/Scene.h"
#include "support/TempDir.h"

namespace {

using core::ArtCache;
using core::Color;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
// Writes, caches and draws real pictures, then compares the results as plain RGBA bytes. Every raw
// SDL surface the tests receive is wrapped at once so that it is freed when its owner goes. In the
// cache tests lookup comes first and says where the art belongs and whether a readable copy
// exists; load then rasterises or reads it, and writes the file after a miss. The renderer fixture
// points the content root and the art cache at a temporary folder, and calling start again puts a
// new engine over the same folder, which stands for a later run of the game.
SurfacePtr Own(SDL_Surface* s) { return SurfacePtr(s, SDL_FreeSurface); }

// A ring on a transparent square: most of the picture is empty.
std::string RingSvg(const std::string& colour) {
    // The circle has radius 14 and a stroke of 6, so the ring reaches 17 from (70, 30) and covers
    // 53 to 87 across and 13 to 47 down. It sits off centre so that a mirrored or shifted drawing
    // is noticed.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
           "<circle cx=\"70\" cy=\"30\" r=\"14\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"6\"/></svg>";
}

// Binary mode keeps the bytes as given on every platform. A failed open goes unnoticed here, so
// the folder must already exist.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Every pixel as RGBA bytes, whatever the surface's format.
std::vector<Uint8> Pixels(SDL_Surface* s) {
    SurfacePtr c = Own(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0));
    std::vector<Uint8> out;
    for (int y = 0; y < c->h; ++y) {
        // A row may be padded, so pitch can exceed w * 4. Going row by row and copying just w * 4
        // bytes keeps the padding out of the comparison.
        const auto* row = static_cast<const Uint8*>(c->pixels) + static_cast<ptrdiff_t>(y) * c->pitch;
        out.insert(out.end(), row, row + c->w * 4);
    }
    return out;
}

SurfacePtr Gradient(int w, int h) {
    SurfacePtr s = Own(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    auto* p = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint8* q = p + y * s->pitch + x * 4;
            // At 37 x 11, the size the tests use, no channel wraps: red reaches 36 * 7 = 252,
            // green 10 * 13 = 130, and alpha falls from 255 to 219. A swapped channel or lost
            // alpha therefore shows.
            q[0] = static_cast<Uint8>(x * 7);
            q[1] = static_cast<Uint8>(y * 13);
            q[2] = static_cast<Uint8>(x ^ y);
            q[3] = static_cast<Uint8>(255 - x);
        }
    return s;
}

// ---- picture files -----------------------------------------------------------------

TEST(PictureFile, WritesPngsThatDecodeToTheSamePixels) {
    TempDir dir("picture_file");
    SurfacePtr s = Gradient(37, 11);
    ASSERT_TRUE(core::writePngFast(s.get(), dir.file("g.png")));
    SurfacePtr back = Own(IMG_Load(dir.file("g.png").c_str()));
    ASSERT_TRUE(back);
    EXPECT_EQ(Pixels(back.get()), Pixels(s.get()));
    // The writer reports a missing folder as a failure and does not create it.
    EXPECT_FALSE(core::writePngFast(s.get(), dir.file("missing/folder/g.png")));
}

TEST(PictureFile, ReadsTheSizeFromTheHeaderAlone) {
    TempDir dir("picture_size");
    SurfacePtr s = Gradient(37, 11);
    ASSERT_TRUE(core::writePngFast(s.get(), dir.file("a.png")));
    // JPEG has no alpha channel, so the picture is brought to three bytes a pixel before it is
    // saved.
    SurfacePtr opaque = Own(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_RGB24, 0));
    ASSERT_EQ(IMG_SaveJPG(opaque.get(), dir.file("a.jpg").c_str(), 80), 0);
    // Begins like a PNG but breaks off the signature after four bytes, so neither the file name
    // nor a partial match may count.
    WriteFile(dir.file("junk.png"), "\x89PNG not really a picture");
    WriteFile(dir.file("empty.jpg"), "");
    struct Case {
        const char* file;
        int w, h;  // 0: no size
    } cases[] = {{"a.png", 37, 11}, {"a.jpg", 37, 11}, {"junk.png", 0, 0}, {"empty.jpg", 0, 0}, {"none.png", 0, 0}};
    for (const Case& c : cases) {
        const core::picture::FileCheck check = core::picture::checkFile(dir.file(c.file));
        const bool usable = check.usable(core::picture::Format::Png) || check.usable(core::picture::Format::Jpeg);
        if (c.w == 0) {
            EXPECT_FALSE(usable) << c.file;
        } else {
            ASSERT_TRUE(usable) << c.file;
            EXPECT_EQ(check.header.width, c.w) << c.file;
            EXPECT_EQ(check.header.height, c.h) << c.file;
        }
    }
}

// ---- the cache of rasterised art ----------------------------------------------------

class ArtCacheTest : public ::testing::Test {
protected:
    // Must be declared before svg, whose initialiser asks it for a path; members are built in the
    // order they are declared.
    TempDir dir{"art_cache"};
    std::string svg = dir.file("ring.svg");
    void SetUp() override { WriteFile(svg, RingSvg("#FF8800")); }
};

TEST_F(ArtCacheTest, AMissRasterisesAndStoresAndTheHitDecodesTheSamePixels) {
    ArtCache cache(dir.file("cache"));
    auto miss = cache.lookup(svg, 64, 64);
    ASSERT_TRUE(miss);
    // A miss still returns an entry that names the file to be written. Only the missing cachedSize
    // tells it from a hit.
    EXPECT_FALSE(miss->cachedSize);
    SurfacePtr first = Own(ArtCache::load(*miss));
    ASSERT_TRUE(first);
    SurfacePtr direct = Own(ArtCache::rasterise(svg, 64, 64));
    EXPECT_EQ(Pixels(first.get()), Pixels(direct.get()));

    // A second cache object over the same folder carries nothing over from the first, so what it
    // knows must come from disk.
    auto hit = ArtCache(dir.file("cache")).lookup(svg, 64, 64);  // a later start
    ASSERT_TRUE(hit && hit->cachedSize);
    EXPECT_EQ(hit->cacheFile, miss->cacheFile);
    EXPECT_EQ(hit->cachedSize->w, first->w);
    EXPECT_EQ(hit->cachedSize->h, first->h);
    SurfacePtr cached = Own(ArtCache::load(*hit));
    ASSERT_TRUE(cached);
    EXPECT_EQ(Pixels(cached.get()), Pixels(direct.get()));
}

TEST_F(ArtCacheTest, AnEditedPictureOrAnotherSizeNeverUsesAStaleFile) {
    ArtCache cache(dir.file("cache"));
    auto before = cache.lookup(svg, 64, 64);
    ASSERT_TRUE(before);
    SurfacePtr orange = Own(ArtCache::load(*before));
    // The requested size is part of what picks the file name, so two sizes of one picture do not
    // overwrite each other.
    EXPECT_NE(cache.lookup(svg, 32, 32)->cacheFile, before->cacheFile);

    WriteFile(svg, RingSvg("#0044FF"));
    // The same length and, on a coarse clock, the same time stamp: the
    // content still decides.
    std::filesystem::last_write_time(svg, std::filesystem::last_write_time(svg) + std::chrono::seconds(1));
    auto after = cache.lookup(svg, 64, 64);
    ASSERT_TRUE(after);
    // New content leads to a new name that has no file yet. The orange picture's file is left
    // under its old name and is simply not asked for.
    EXPECT_NE(after->cacheFile, before->cacheFile);
    EXPECT_FALSE(after->cachedSize);
    SurfacePtr blue = Own(ArtCache::load(*after));
    EXPECT_EQ(Pixels(blue.get()), Pixels(Own(ArtCache::rasterise(svg, 64, 64)).get()));
    // Without this, two equally blank pictures would satisfy the check above.
    EXPECT_NE(Pixels(blue.get()), Pixels(orange.get()));
}

TEST_F(ArtCacheTest, ABrokenCacheFileIsRasterisedAgainAndReplaced) {
    ArtCache cache(dir.file("cache"));
    auto e = cache.lookup(svg, 64, 64);
    ASSERT_TRUE(e);
    // Called for its side effect of writing the cache file; the surface it returns is freed at the
    // end of the statement.
    Own(ArtCache::load(*e));
    const std::string bytes = *core::files::readText(e->cacheFile);
    // The garbled case keeps 40 bytes at the front and 12 at the end and fills size - 52 between
    // them, which would wrap round for a shorter file. At 200 bytes that is 40 + 148 + 12, the
    // same length as before.
    ASSERT_GT(bytes.size(), 80u);
    struct Case {
        const char* what;
        std::string bytes;
        bool sizeRead;  // the header looks whole, so only decoding finds the fault
    } cases[] = {
        {"cut after the header", bytes.substr(0, 40), false},
        {"pixel data garbled", bytes.substr(0, 40) + std::string(bytes.size() - 52, 'x') + bytes.substr(bytes.size() - 12), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(e->cacheFile, c.bytes);
        auto broken = cache.lookup(svg, 64, 64);
        ASSERT_TRUE(broken);
        // Both cases share their first 40 bytes, yet only the garbled one yields a size, so lookup
        // has to look past the header to notice the cut.
        EXPECT_EQ(static_cast<bool>(broken->cachedSize), c.sizeRead);
        SurfacePtr again = Own(ArtCache::load(*broken));
        ASSERT_TRUE(again);
        EXPECT_EQ(Pixels(again.get()), Pixels(Own(ArtCache::rasterise(svg, 64, 64)).get()));
        EXPECT_EQ(*core::files::readText(e->cacheFile), bytes) << "the file is whole again";
    }
}

// The folder must not grow without bound as the art changes: unused files
// age out, the least recently used go while it is over its size, and a
// file that is read back counts as used.
TEST_F(ArtCacheTest, PruningDropsUnusedFilesThenTheOldestOverTheLimit) {
    namespace fs = std::filesystem;
    const std::string folder = dir.file("prune");
    fs::create_directories(folder);
    // One fixed time serves both for the files' ages and for prune, so a slow run cannot move a
    // file across a limit.
    const auto now = fs::file_time_type::clock::now();
    using std::chrono::hours;
    struct Case {
        const char* name;
        std::chrono::minutes age;
        size_t bytes;
        bool kept;
    } cases[] = {
        {"a_64x64.px", hours(24 * 40), 100, false},      // not used for 40 days
        {"b_64x64.png", hours(24 * 31), 100, false},     // an older format's file ages out alike
        {"c_64x64.px", hours(24 * 20), 400, false},      // the oldest of those over the limit
        {"d_64x64.px", hours(24 * 10), 400, true},
        {"e_64x64.px", hours(1), 400, true},
        {"f_64x64.px.tmp12_34", hours(2), 50, false},    // left by a crashed writer
        {"g_64x64.px.tmp56_78", std::chrono::minutes(10), 50, true}   ,  // being written now
        {"notes.txt", hours(24 * 400), 10, true},        // not the cache's
    };
    for (const Case& c : cases) {
        const std::string path = folder + "/" + c.name;
        WriteFile(path, std::string(c.bytes, 'p'));
        // The time stamp is set after the write, because writing sets it to the present.
        fs::last_write_time(path, now - c.age);
    }
    // The 30-day limit drops a and b, and the two-hour-old temporary file goes as well. That
    // leaves c, d and e with 1200 bytes, over the limit of 1000; removing c, the oldest, brings
    // them to 800. Four files are gone.
    EXPECT_EQ(ArtCache::prune(folder, 1000, hours(24 * 30), now), 4);
    for (const Case& c : cases) EXPECT_EQ(fs::exists(folder + "/" + c.name), c.kept) << c.name;
    EXPECT_EQ(ArtCache::prune(folder, 1000, hours(24 * 30), now), 0) << "nothing more to do";
    EXPECT_EQ(ArtCache::prune(dir.file("no_such_folder"), 1000, hours(1), now), 0);
}

TEST_F(ArtCacheTest, AWriteCleansTheFolderAndAReadMarksTheFileUsed) {
    namespace fs = std::filesystem;
    ArtCache cache(dir.file("cache"));
    fs::create_directories(dir.file("cache"));
    // The name has the shape of a cache file. Pruning leaves other names alone, as notes.txt shows
    // in the test before.
    const std::string stale = dir.file("cache/0123456789abcdef_64x64.px");
    WriteFile(stale, "from an SVG that has changed since");
    const auto longAgo = fs::file_time_type::clock::now() - ArtCache::kMaxAge - std::chrono::hours(24);
    fs::last_write_time(stale, longAgo);
    auto e = cache.lookup(svg, 64, 64);
    ASSERT_TRUE(e);
    Own(ArtCache::load(*e));
    EXPECT_FALSE(fs::exists(stale)) << "the first write of a process cleans up";
    ASSERT_TRUE(fs::exists(e->cacheFile));

    // Makes the file just written look unused for longer than kMaxAge, so that only the read that
    // follows can make it recent again.
    fs::last_write_time(e->cacheFile, longAgo);
    auto hit = cache.lookup(svg, 64, 64);
    ASSERT_TRUE(hit && hit->cachedSize);
    Own(ArtCache::load(*hit));
    // The bound works out at a day before now, so a file system with coarse time stamps still
    // passes.
    EXPECT_GT(fs::last_write_time(e->cacheFile), longAgo + ArtCache::kMaxAge) << "read back: used now";
}

TEST_F(ArtCacheTest, AMissingPictureHasNoEntry) {
    ArtCache cache(dir.file("cache"));
    EXPECT_FALSE(cache.lookup(dir.file("nothing.svg"), 64, 64));
}

// ---- the renderer ---------------------------------------------------------------

// A headless engine whose content folder and art cache are the test's own.
class RendererPictures : public ::testing::Test {
protected:
    TempDir dir{"renderer_pictures"};
    // Read while the fixture is built, before SetUp moves the content root. TearDown puts it back,
    // or later tests would look in a deleted folder.
    std::string oldContent = core::files::contentRoot();
    std::unique_ptr<core::Engine> engine;
    core::Scene* scene = nullptr;

    void SetUp() override {
        std::filesystem::create_directories(dir.path() / "content");
        WriteFile(dir.file("content/ring.svg"), RingSvg("#FF8800"));
        core::files::setContentRoot(dir.file("content"));
        start();
    }
    void TearDown() override {
        // The engine goes first, while the content root and the temporary folder it works with are
        // still in place.
        engine.reset();
        core::files::setContentRoot(oldContent);
    }
    // Can be called again in the middle of a test. The old engine is destroyed first, so sprites
    // and scenes obtained earlier are gone, and textures should be let go before the call.
    void start() {
        scene = nullptr;
        engine.reset();
        engine = core::createEngine(core::EngineConfig{.headless = true});
        renderer().setArtCacheFolder(dir.file("cache"));
        engine->scenes().registerScene("Pictures", [](core::Scene&) {});
        scene = engine->scenes().loadSceneAdditiveNow("Pictures");
        auto& cam = scene->createRoot("Main Camera");
        // The middle of a 1080 x 1920 view, so world positions and screen pixels have the same
        // numbers and the tests can use one for the other.
        cam.setLocalPosition({540, 960});
        cam.addComponent<core::Camera>().backgroundColor = Color::black();
    }
    core::Renderer& renderer() { return *engine->system<core::Renderer>(); }
    core::SpriteRenderer& sprite(const std::string& name, core::Vec2 at, core::Vec2 size) {
        auto& go = scene->createRoot(name);
        go.setLocalPosition(at);
        auto& sr = go.addComponent<core::SpriteRenderer>();
        sr.size = size;
        return sr;
    }
    std::vector<Uint8> frame() {
        renderer().renderFrame();
        SurfacePtr s = Own(SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_RenderReadPixels(renderer().sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch);
        return Pixels(s.get());
    }
};

TEST_F(RendererPictures, APictureIsDecodedOnlyOnceSomethingShowsIt) {
    auto& sr = sprite("ring", {300, 300}, {200, 200});
    // The size must not be asked for here: with an empty cache that alone rasterises the picture,
    // as the next test shows, and the texture would stop being pending too early.
    sr.texture = renderer().loadTexture("ring.svg", 200, 200);
    sr.gameObject().setActive(false);
    engine->runFrames(3, true);
    EXPECT_TRUE(sr.texture.pending()) << "a hidden object's picture waits";
    EXPECT_EQ(renderer().decodedPictureCount(), 0);

    sr.gameObject().setActive(true);
    renderer().renderFrame();
    EXPECT_FALSE(sr.texture.pending());
    EXPECT_EQ(renderer().decodedPictureCount(), 1);
    // The ring's stroke passes 14 px right of its centre (70, 30 of 100).
    auto px = renderer().pixelAt(300 - 100 + 168, 300 - 100 + 60);
    // The pixel is (368, 260). At 200 units the stroke's (84, 30) becomes (168, 60), and the
    // sprite's top left corner is at (200, 200).
    ASSERT_TRUE(px);
    // The ring's #FF8800 has full red and no blue over a black background, so a missing ring fails
    // this check and a white one the next.
    EXPECT_GT(px->r, 200) << "drawn in the frame that first showed it";
    EXPECT_LT(px->b, 60);
}

TEST_F(RendererPictures, ALaterStartKnowsTheSizeFromTheCacheWithoutDecoding) {
    core::Texture first = renderer().loadTexture("ring.svg", 120, 60);
    const int side = first.width();  // a miss is rasterised to learn its size
    EXPECT_FALSE(first.pending());
    // The 100 x 100 art is scaled by the smaller of 120 / 100 and 60 / 100, which gives 60 on both
    // sides.
    EXPECT_NEAR(side, 60, 1) << "fitted into 120 x 60, square kept";
    EXPECT_EQ(first.height(), side);
    // Lets go of the texture before start destroys the renderer it came from.
    first = {};
    start();
    core::Texture again = renderer().loadTexture("ring.svg", 120, 60);
    EXPECT_TRUE(again.pending());
    EXPECT_EQ(again.width(), side);
    EXPECT_EQ(again.height(), side);
    EXPECT_TRUE(again.pending()) << "the size came from the cached file's header";
    // Asking for the SDL texture is what forces the decoding, so pending is true before this line
    // and false after it.
    EXPECT_NE(again.sdl(), nullptr);
    EXPECT_FALSE(again.pending());
}

TEST_F(RendererPictures, AOneColourTextureFillsLikeTheStretchedTexture) {
    core::Texture wash = renderer().solidTexture(4, 4, Color::white().withAlpha(190.f / 255.f));
    core::Texture sameAsPicture = renderer().textureFromSurface(
        Own(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32)).get());
    ASSERT_TRUE(wash.solidColor());
    // This surface has one colour too, but a texture made from a surface is not marked as such, so
    // it keeps to the ordinary drawing path that the fill is compared with.
    EXPECT_FALSE(sameAsPicture.solidColor());
    auto& sr = sprite("wash", {540, 960}, {1080, 1920});
    sr.texture = wash;
    sr.color = Color::hex(0x1A0B3A).withAlpha(0.6f);
    auto filled = frame();
    // The same colour stretched from a real texture.
    SurfacePtr s = Own(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 190));
    sr.texture = renderer().textureFromSurface(s.get());
    auto stretched = frame();
    ASSERT_EQ(filled.size(), stretched.size());
    int worst = 0;
    for (size_t i = 0; i < filled.size(); ++i) worst = std::max(worst, std::abs(filled[i] - stretched[i]));
    // The two paths round tint and alpha at different points, so a few steps of 255 are allowed.
    EXPECT_LE(worst, 3);
    // Two blank frames would agree as well. The first red byte should be near 26 * 190 / 255 *
    // 0.6, about 12, over black.
    EXPECT_GT(filled[0], 0) << "something was drawn";
}

// A quad shrunk to its picture's visible part lands where the whole quad did.
TEST_F(RendererPictures, TightQuadsDrawWhatTheWholeQuadDrew) {
    struct Case {
        const char* name;
        float rotation;
        bool flip;
        core::Rect uv;
    } cases[] = {
        {"upright", 0, false, {0, 0, 1, 1}},
        {"turned", 37, false, {0, 0, 1, 1}},
        {"mirrored", 0, true, {0, 0, 1, 1}},
        {"part of the picture", 0, false, {0.5f, 0, 0.5f, 0.5f}},
    };
    auto& sr = sprite("ring", {540, 960}, {400, 400});
    sr.texture = renderer().loadTexture("ring.svg", 400, 400);
    // Forces the decoding, because the visible part can be known only from the pixels.
    ASSERT_NE(sr.texture.sdl(), nullptr);
    const core::Rect visible = sr.texture.visibleUv();
    // The ring spans 34 of 100 units each way, so its box is about 0.12 of the square.
    EXPECT_LT(visible.w * visible.h, 0.2f) << "the ring fills a small part of its square";
    for (const Case& c : cases) {
        sr.gameObject().setLocalRotation(c.rotation);
        sr.flipX = c.flip;
        sr.uv = c.uv;
        auto tight = frame();
        // The whole quad, drawn as plain geometry.
        sr.setEnabled(false);
        const core::Vec2 sz = sr.drawSize();
        const core::Rect local{-sz.x / 2, -sz.y / 2, sz.x, sz.y};
        core::Rect u = c.uv;
        // Starts at the right edge and runs backwards: {0, 0, 1, 1} becomes {1, 0, -1, 1}, so the
        // left corners sample u = 1 and the right ones u = 0.
        if (c.flip) u = {c.uv.x + c.uv.w, c.uv.y, -c.uv.w, c.uv.h};
        const core::Affine m = sr.gameObject().worldMatrix();
        const core::Affine view = core::Camera::main()->viewMatrix(1080, 1920);
        // Takes a corner through the object's matrix and then the camera's, so it ends up in
        // screen pixels; that is why drawGeometry gets an identity transform.
        auto corner = [&](float x, float y, float tu, float tv) {
            return core::Vertex{(view * m).apply({x, y}), Color::white(), {tu, tv}};
        };
        const std::vector<core::Vertex> verts = {corner(local.x, local.y, u.x, u.y),
                                                 corner(local.x + local.w, local.y, u.x + u.w, u.y),
                                                 corner(local.x + local.w, local.y + local.h, u.x + u.w, u.y + u.h),
                                                 corner(local.x, local.y + local.h, u.x, u.y + u.h)};
        // The tight quad's frame is still in the target. Left there, it would cover up a
        // difference between the two drawings.
        renderer().clear(Color::black());
        renderer().drawGeometry(&sr.texture, verts, {0, 1, 2, 0, 2, 3}, core::Affine{});
        SurfacePtr s = Own(SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_RenderReadPixels(renderer().sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch);
        auto whole = Pixels(s.get());
        // The next case draws through the sprite again, so it has to be switched back on.
        sr.setEnabled(true);
        int far = 0, lit = 0;
        for (size_t i = 0; i < whole.size(); ++i) {
            if (std::abs(whole[i] - tight[i]) > 40) ++far;
            if (whole[i] > 100) ++lit;
        }
        EXPECT_GT(lit, 100) << c.name;
        EXPECT_LT(far, lit / 50 + 8) << c.name << ": the tight quad moved the picture";
    }
}

}  // namespace
