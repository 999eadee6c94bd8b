// The image loader: cache hits, failures cached as none, one read for
// requests that overlap, broken pictures, texts, bundles and existence tests.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "content/ImageLoader.h"
#include "content/ImagePreloader.h"
#include "progress/GameVars_Bingo.h"
#include "progress/GlobalDatabase.h"
#include "core/EngineSetup.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/WorkerPool.h"

namespace {

// Tests the image loader against a temporary content folder holding a good PNG and JPEG, a cut-off
// JPEG, a text and two bundles. Loads run on worker threads and answer through callbacks, so a
// test makes its requests, calls settle to deliver the results, and then looks at what the
// callbacks collected. The number of reads started tells a cache hit from a new read, and a hit
// answers before the request returns. The last test covers the dauber picture lookup, which checks
// files without going through the loader's reads.
class ImageLoaderTest : public ::testing::Test {
protected:
    // Writes all the files before the content root and the engine are set up, so that nothing can
    // look for a file that is still to come.
    void SetUp() override {
        std::filesystem::create_directories(dir + "/Sets/Set1");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 90, 255));
        // The two pictures have different base names on purpose: map exists just as a JPEG and
        // map_alpha just as a PNG, which lets a test ask for the format that is not there.
        IMG_SavePNG(s, (dir + "/Sets/Set1/map_alpha.png").c_str());
        IMG_SaveJPG(s, (dir + "/Sets/Set1/map.jpg").c_str(), 90);
        SDL_FreeSurface(s);
        // A JPEG cut off after its header.
        std::string jpeg;
        {
            // The inner scope closes the file once its bytes are copied.
            std::ifstream in(dir + "/Sets/Set1/map.jpg", std::ios::binary);
            jpeg.assign(std::istreambuf_iterator<char>(in), {});
        }
        // Keeps the first third of the bytes. The stream is a temporary, so the file is flushed
        // and closed at the end of the statement.
        std::ofstream(dir + "/Sets/Set1/0.jpg", std::ios::binary) << jpeg.substr(0, jpeg.size() / 3);
        std::ofstream(dir + "/Sets/Info.txt") << "Meadow\nBeach\n";
        std::ofstream(dir + "/bundle") << R"({"name":"value"})";
        std::ofstream(dir + "/badbundle") << "{not json";
        core::files::setContentRoot(dir);
        engine = core::createEngine(core::EngineConfig{.headless = true});
        loader = ImageLoader::Inst();
    }
    // The engine goes first, so no read is under way when the folder is removed.
    void TearDown() override {
        engine.reset();
        core::files::setContentRoot(oldRoot);
        std::filesystem::remove_all(dir);
    }
    // Delivers worker results and lets the waiting tasks run.
    void settle() {
        for (int i = 0; i < 5; ++i) {
            core::workers().drain();
            engine->runFrames(1);
        }
    }

    // The process id keeps test processes that run side by side out of each other's files.
    std::string dir = (std::filesystem::temp_directory_path() / ("bingo_images_" + std::to_string(getpid()))).string();
    std::string oldRoot = core::files::contentRoot();
    std::unique_ptr<core::Engine> engine;
    // Not owned: the loader sits on an object of the engine's persistent scene and must not be
    // used after the engine is reset.
    ImageLoader* loader = nullptr;
};

// The loader outlives scene changes, so a scene that brings its own must not replace it: the
// newcomer is gone from its scene after two frames and Inst still gives the first.
TEST_F(ImageLoaderTest, InstIsMadeOnceOnAPersistentObject) {
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->gameObject().name(), "ImageLoader");
    EXPECT_EQ(ImageLoader::Inst(), loader);
    // A loader that comes with a later scene leaves.
    engine->scenes().registerScene("Extra", [](core::Scene& s) { s.createRoot("ImageLoader").addComponent<ImageLoader>(); });
    engine->scenes().loadScene("Extra");
    engine->runFrames(2);
    EXPECT_EQ(ImageLoader::Inst(), loader);
    EXPECT_EQ(engine->scenes().getScene("Extra")->findComponent<ImageLoader>(), nullptr);
}

// The second request is checked without a settle in between, which proves that its callback ran
// inside the call.
TEST_F(ImageLoaderTest, SecondLoadIsACacheHit) {
    std::vector<core::Texture> got;
    loader->LoadJpeg("Sets/Set1/map", [&](core::Texture t) { got.push_back(t); });
    settle();
    ASSERT_EQ(got.size(), 1u);
    ASSERT_TRUE(got[0]);
    EXPECT_EQ(got[0].width(), 8);
    EXPECT_EQ(loader->readsStarted(), 1);
    // The hit answers at once, without a read.
    loader->LoadJpeg("Sets/Set1/map", [&](core::Texture t) { got.push_back(t); });
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[1] == got[0]);
    EXPECT_EQ(loader->readsStarted(), 1);
}

// The same name as JPEG and as PNG names two files; only the PNG is there.
TEST_F(ImageLoaderTest, JpegAndPngOfOneNameAreTwoFiles) {
    std::vector<core::Texture> jpeg, png, sprite;
    loader->LoadJpeg("Sets/Set1/map_alpha", [&](core::Texture t) { jpeg.push_back(t); });
    loader->LoadPNG("Sets/Set1/map_alpha", [&](core::Texture t) { png.push_back(t); });
    loader->LoadJpegSprite("Sets/Set1/map_alpha", [&](core::ui::Sprite s) { sprite.push_back(s.texture); });
    loader->LoadPNGSprite("Sets/Set1/map_alpha", [&](core::ui::Sprite s) { sprite.push_back(s.texture); });
    settle();
    ASSERT_EQ(jpeg.size(), 1u);
    ASSERT_EQ(png.size(), 1u);
    EXPECT_FALSE(jpeg[0]);
    EXPECT_TRUE(png[0]);
    ASSERT_EQ(sprite.size(), 2u);
    EXPECT_FALSE(sprite[0]);
    EXPECT_TRUE(sprite[1]);
    EXPECT_EQ(loader->readsStarted(), 4);
    // Later requests find each in its own entry.
    loader->LoadPNG("Sets/Set1/map_alpha", [&](core::Texture t) { png.push_back(t); });
    loader->LoadJpeg("Sets/Set1/map_alpha", [&](core::Texture t) { jpeg.push_back(t); });
    ASSERT_EQ(png.size(), 2u);
    EXPECT_TRUE(png[1] == png[0]);
    EXPECT_FALSE(jpeg[1]);
    EXPECT_EQ(loader->readsStarted(), 4);
}

// A long session visits every quest and gallery picture: those no screen
// holds any more are let go past the budget, oldest first, while a held one
// and a remembered failure stay whatever their age.
TEST_F(ImageLoaderTest, PicturesNoOneHoldsAreLetGoPastTheBudgetOldestFirst) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
    for (int i = 1; i <= 4; ++i) IMG_SavePNG(s, (dir + "/Sets/Set1/p" + std::to_string(i) + ".png").c_str());
    SDL_FreeSurface(s);
    // Four bytes for each of 8 by 4 pixels is 128 bytes, so the budget of 256 has room for two
    // idle pictures.
    const size_t picture = 8 * 4 * 4;
    loader->idleBudgetBytes = 2 * picture;
    // Returns the texture, and a caller that does not store it lets it go at the end of its
    // statement. That is how p2, p3 and p4 become idle while p1 stays held.
    auto load = [&](const std::string& name) {
        core::Texture got;
        loader->LoadPNG("Sets/Set1/" + name, [&](core::Texture t) { got = t; });
        settle();
        return got;
    };
    EXPECT_FALSE(load("missing"));
    const core::Texture held = load("p1");
    ASSERT_TRUE(held);
    for (const char* name : {"p2", "p3", "p4"}) EXPECT_TRUE(load(name)) << name;
    // Looks with count, which neither adds an entry nor asks the loader for the picture, so
    // checking does not disturb what is being checked.
    auto cached = [&](const std::string& name) { return loader->textureDictionary.count("Sets/Set1/" + name + ".png") == 1; };
    EXPECT_TRUE(cached("p1")) << "a picture still drawn is kept";
    EXPECT_FALSE(cached("p2")) << "the oldest picture no one holds goes first";
    EXPECT_TRUE(cached("p3") && cached("p4"));
    EXPECT_TRUE(cached("missing")) << "a failure stays remembered";
    // The held p1 does not count towards the idle bytes. Loading p4 brought the idle ones to 384,
    // and dropping p2 took them back to 256.
    EXPECT_EQ(loader->IdleBytes(), 2 * picture);

    const int reads = loader->readsStarted();
    EXPECT_TRUE(load("p4"));
    EXPECT_EQ(loader->readsStarted(), reads) << "a kept picture is a hit";
    // Reading p2 again brings three idle pictures together once more, so another one has to go.
    EXPECT_TRUE(load("p2")) << "a picture let go is read again";
    EXPECT_EQ(loader->readsStarted(), reads + 1);
    EXPECT_FALSE(cached("p3")) << "p4 was asked for since, so p3 is now the oldest";
    EXPECT_TRUE(load("p1") == held) << "the held picture is still the one texture";
    EXPECT_LE(loader->IdleBytes(), 2 * picture);
}

struct NoneCase {
    const char* name;
    const char* what;
};
// Joins the loader fixture with a parameter, so each failing file starts with an empty cache.
class ImageLoaderNoneTest : public ImageLoaderTest, public ::testing::WithParamInterface<NoneCase> {};

// A failure is remembered as an entry with an empty texture. The second request has to call back
// with none at once and start no read, so a missing picture costs one read however often a screen
// asks for it.
TEST_P(ImageLoaderNoneTest, FailureIsCachedAsNoneAndNotRetried) {
    int calls = 0;
    bool gotNone = false;
    loader->LoadJpeg(GetParam().name, [&](core::Texture t) {
        ++calls;
        gotNone = !t;
    });
    settle();
    ASSERT_EQ(calls, 1) << GetParam().what;
    EXPECT_TRUE(gotNone);
    const std::string file = std::string(GetParam().name) + ".jpg";
    // Asserted before the lookup below, because indexing a missing key would insert an empty
    // texture and make the next check pass for nothing.
    ASSERT_EQ(loader->textureDictionary.count(file), 1u);
    EXPECT_FALSE(loader->textureDictionary[file]);
    const int reads = loader->readsStarted();
    loader->LoadJpeg(GetParam().name, [&](core::Texture t) {
        ++calls;
        gotNone = !t;
    });
    EXPECT_EQ(calls, 2) << "answered at once from the cache";
    EXPECT_TRUE(gotNone);
    EXPECT_EQ(loader->readsStarted(), reads);
}

// The second file exists but holds a third of a JPEG, so the failure comes from decoding it and
// not from finding it.
INSTANTIATE_TEST_SUITE_P(Files, ImageLoaderNoneTest,
                         ::testing::Values(NoneCase{"Sets/Set1/missing", "missing file"},
                                           NoneCase{"Sets/Set1/0", "corrupt JPEG"}));

// All five requests are made before any result is delivered, so none can be a cache hit. The
// callbacks of one kind wait on the same read and receive the same texture or sprite.
TEST_F(ImageLoaderTest, OverlappingRequestsShareOneRead) {
    std::vector<core::Texture> tex;
    std::vector<core::ui::Sprite> sprites;
    for (int i = 0; i < 3; ++i) loader->LoadPNG("Sets/Set1/map_alpha", [&](core::Texture t) { tex.push_back(t); });
    for (int i = 0; i < 2; ++i) loader->LoadPNGSprite("Sets/Set1/map_alpha", [&](core::ui::Sprite s) { sprites.push_back(s); });
    EXPECT_TRUE(tex.empty());
    settle();
    ASSERT_EQ(tex.size(), 3u);
    EXPECT_TRUE(tex[0] && tex[1] == tex[0] && tex[2] == tex[0]);
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_TRUE(bool(sprites[0]));
    EXPECT_TRUE(sprites[0] == sprites[1]);
    EXPECT_EQ(sprites[0].pixelSize().x, 8.f);
    EXPECT_EQ(loader->readsStarted(), 2) << "one read for the textures, one for the sprites";
}

// A text or bundle that fails does not call back at all, unlike a picture, which calls back with
// none. A caller that needs to know about the failure cannot wait for the callback.
TEST_F(ImageLoaderTest, TextsAndBundlesCallBackOnlyOnSuccess) {
    std::vector<std::string> texts;
    loader->startTask(loader->LoadTextFile("Sets/Info", [&](const std::string& t) { texts.push_back(t); }));
    loader->startTask(loader->LoadTextFile("Sets/Nothing", [&](const std::string& t) { texts.push_back(t); }));
    std::vector<std::string> bundles;
    core::LogCapture log;
    for (const char* b : {"bundle", "badbundle", "nobundle"})
        loader->startTask(loader->LoadAssetBundle(b, [&](const AssetBundle& a) { bundles.push_back(a.data.value("name", "")); }));
    settle();
    EXPECT_EQ(texts, std::vector<std::string>{"Meadow\nBeach\n"});
    EXPECT_EQ(bundles, std::vector<std::string>{"value"});
    // Two messages: one for the bundle that is not valid JSON and one for the bundle that is not
    // there.
    EXPECT_EQ(log.count("Asset Bundle Not Loaded " + dir + "/"), 2u);
}

// The extension is passed apart from the name, so the same name gives yes for .txt and no for
// .png. The callback form needs a settle; the blocking form answers straight away.
TEST_F(ImageLoaderTest, ExistenceTests) {
    std::vector<bool> answers;
    loader->FileExists("Sets/Info", ".txt", [&](bool b) { answers.push_back(b); });
    loader->FileExists("Sets/Info", ".png", [&](bool b) { answers.push_back(b); });
    settle();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_TRUE(ImageLoader::FileExistsBlocking("Sets/Info", ".txt"));
    EXPECT_FALSE(ImageLoader::FileExistsBlocking("Sets/Info", ".jpg"));
    // A content folder given as a local file address tests the plain path.
    core::files::setContentRoot("file://" + dir);
    core::LogCapture log;
    EXPECT_TRUE(ImageLoader::FileExistsBlocking("Sets/Info", ".txt"));
    EXPECT_TRUE(log.contains("total path " + dir + "/Sets/Info.txt"));
    // Back to the plain path, so the rest of the test's life runs with the root from SetUp.
    core::files::setContentRoot(dir);
}

// The custom dauber pictures: 80 entries in set, path, number order. An
// entry's file is looked at only when the lookup first asks for it, and
// nothing is decoded then; a missing or unreadable file keeps the built-in
// mark at its place, while the pictures that exist replace theirs.
TEST_F(ImageLoaderTest, PreloaderOffersTheShippedDauberPicturesToTheLookup) {
    std::filesystem::create_directories(dir + "/Sets/Set2");
    std::filesystem::create_directories(dir + "/Sets/Set3");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 6, 6, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 30, 160, 90, 255));
    for (const char* name : {"/Sets/Set1/daub1.png", "/Sets/Set1/daub20.png", "/Sets/Set2/daub3.png", "/Sets/Set3/daub1.png"})
        IMG_SavePNG(s, (dir + name).c_str());
    SDL_FreeSurface(s);
    // The file still exists after the cut, so an entry that tested for existence alone would
    // wrongly replace the built-in mark.
    std::filesystem::resize_file(dir + "/Sets/Set3/daub1.png", 30);  // cut after its header
    std::ofstream(dir + "/Sets/Set3/daub2.png") << "not a picture";
    const auto& defaults = GlobalDatabase::GetAsset().bingoGlobalDatabase.defaultDauberSprites;
    // Entry 22 is the highest default used below, so the list must be longer than that.
    ASSERT_GT(defaults.size(), 22u);
    EXPECT_EQ(GameVars_Bingo::GetDauberSprite(1, 2), defaults[22]) << "no preloader: the built-in mark";

    // Placed in the persistent scene, as a scene change should not take the lookup's pictures
    // away.
    auto& go = engine->scenes().persistentScene().createRoot("ImagePreloader");
    auto& pre = go.addComponent<ImagePreloader>();
    EXPECT_EQ(ImagePreloader::Inst(), &pre);
    const int readsBefore = loader->readsStarted();
    engine->runFrames(3);
    EXPECT_EQ(pre.entriesChecked(), 0) << "starting reads nothing";

    struct Case {
        int entry;
        const char* file;
        bool present;
    };
    // Twenty entries go to a set, and both folder and file numbers start at 1. Entry 22 is 22 / 20
    // = 1, so Set2, with remainder 2, so daub3; entry 79 is the last, daub20 of Set4.
    for (const Case c : {Case{0, "Sets/Set1/daub1", true}, Case{2, "Sets/Set1/daub3", false}, Case{19, "Sets/Set1/daub20", true},
                         Case{22, "Sets/Set2/daub3", true}, Case{40, "Sets/Set3/daub1", false},
                         Case{41, "Sets/Set3/daub2", false}, Case{79, "Sets/Set4/daub20", false}}) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(ImagePreloader::DauberFileName(c.entry), c.file);
        EXPECT_EQ(pre.CustomDauberSprite(c.entry), c.present ? std::string(c.file) + ".png" : "");
        // The stored path is empty for an entry whose file was looked at and found missing or
        // unreadable.
        EXPECT_EQ(pre.customDauberSprites[static_cast<size_t>(c.entry)].empty(), !c.present);
    }
    EXPECT_EQ(pre.entriesChecked(), 7) << "only the entries asked for";
    EXPECT_EQ(GameVars_Bingo::GetDauberSprite(1, 2), "Sets/Set2/daub3.png") << "path 1, dauber 2 is entry 22";
    EXPECT_EQ(GameVars_Bingo::GetDauberSprite(0, 0), "Sets/Set1/daub1.png");
    EXPECT_EQ(GameVars_Bingo::GetDauberSprite(0, 2), defaults[2]) << "a missing picture keeps the built-in mark";
    // The three lookups above used entries 22, 0 and 2, which the loop had already asked for, so
    // the count stays at 7.
    EXPECT_EQ(pre.entriesChecked(), 7) << "each file is looked at once";
    EXPECT_EQ(loader->readsStarted(), readsBefore) << "no picture is decoded for the lookup";
    // Entries outside 0 to 79 give an empty path, tested just below the first and just past the
    // last.
    EXPECT_EQ(pre.CustomDauberSprite(-1), "");
    EXPECT_EQ(pre.CustomDauberSprite(ImagePreloader::kEntries), "");

    // From here on the references to the object and its component must not be used. The lookup
    // falls back to the built-in mark, as it did before the preloader was made.
    go.destroy();
    engine->runFrames(1);
    EXPECT_EQ(GameVars_Bingo::GetDauberSprite(1, 2), defaults[22]) << "the hook goes with the preloader";
}

}  // namespace
