// The game's very first drawn frame already shows the scene it starts on:
// a one-frame screenshot run photographs the screen, not an empty frame.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/main/GameStartup.h"
#include "support/TempDir.h"

namespace {

// How many different colours a sample of the picture's pixels has.
size_t Colours(const std::string& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return 0;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::set<Uint32> seen;
    for (int y = 0; y < s->h; y += 16)
        for (int x = 0; x < s->w; x += 16)
            seen.insert(*reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4));
    SDL_FreeSurface(s);
    return seen.size();
}

TEST(FirstFrame, AOneFrameScreenshotShowsTheStartScene) {
    TempDir dir("first_frame");
    for (const char* scene : {"UI_TitleScreen", "pop_scene_game_traditional"}) {
        const std::string shot = dir.file(std::string(scene) + ".png");
        std::vector<std::string> args = {"bingo", "--headless", "--data-dir", dir.file(std::string("data_") + scene),
                                         "--scene", scene, "--frames", "1", "--screenshot", shot};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        core::App app("bingo");
        game::AddCommandLineOptions(app);
        ASSERT_FALSE(app.parse(static_cast<int>(argv.size()), argv.data()));
        ASSERT_TRUE(app.init());
        game::InstallStartup(app);
        ASSERT_EQ(app.run(), 0) << scene;
        // An empty frame is one colour (the camera's); a screen under its
        // closed cover still shows the cover's bands and centre piece.
        EXPECT_GT(Colours(shot), 8u) << scene;
    }
}

}  // namespace
