// Draws a canvas with every kind of element headless and checks pixels of
// the saved picture. Set BINGO_UI_SHOT=<file.png> to keep the picture.
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "core/Renderer.h"
#include "core/ui/Button.h"
#include "core/ui/CanvasGroup.h"
#include "core/ui/RawImage.h"
#include "core/ui/ScrollRect.h"
#include "core/ui/Slider.h"
#include "core/ui/Text.h"
#include "support/TempDir.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

// Channels from 0 to 255. As int they print as numbers when a check fails, where Uint8 would print
// as characters.
struct Rgba {
    int r, g, b, a;
};

Rgba pixelAt(SDL_Surface* s, int x, int y) {
    // RGBA32 means the bytes R, G, B, A in memory on any byte order, so the indices below hold
    // whatever format the file was loaded in. The copy is freed here; the caller keeps its own
    // surface.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    // Rows are stepped by pitch, in bytes, because a row may be padded. Nothing checks the range,
    // so x and y must lie inside the picture.
    const auto* p = static_cast<const Uint8*>(c->pixels) + y * c->pitch + x * 4;
    Rgba out{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(c);
    return out;
}

class UiScreenshot : public UiTest {};

// Builds the whole screen first, saves it once and then samples points. Positions are design
// pixels and match the pixels of the picture one to one, so a sample point can be read off an
// element's rectangle. Limits are loose, since blending and rounding shift the colours a little.
TEST_F(UiScreenshot, DrawsImagesFillsTextAndControls) {
    ASSERT_TRUE(useShippedFonts()) << "shipped fonts missing under " << core::files::contentPath("fonts");
    Renderer& r = *engine->system<Renderer>();
    // The dark background has red 32 and green 40, which is why limits below 60 mean that nothing
    // was drawn there.
    scene->createRoot("Main Camera").addComponent<Camera>().backgroundColor = Color::hex(0x202840);
    scene->find("Main Camera")->setLocalPosition({540, 960});

    image(*canvasObj, "Red", {40, 40, 300, 200}, Color::hex(0xE04040));
    Image& half = image(*canvasObj, "HalfFill", {380, 40, 300, 200}, Color::hex(0x40C060));
    half.type = Image::Type::Filled;
    half.fillMethod = Image::FillMethod::Horizontal;
    half.fillAmount = 0.5f;
    Image& radial = image(*canvasObj, "Radial", {740, 40, 200, 200}, Color::hex(0xF0C020));
    radial.type = Image::Type::Filled;
    radial.fillAmount = 0.25f;

    // A faded group: its child draws at half opacity.
    GameObject& faded = element(*canvasObj, "Faded", {40, 280, 300, 100});
    // White at half opacity over the background gives red of about (255 + 32) / 2 = 143, the
    // middle of the range checked below.
    faded.addComponent<CanvasGroup>().alpha = 0.5f;
    image(faded, "White", {0, 0, 300, 100});

    auto& raw = image(*canvasObj, "Raw", {380, 280, 300, 100}).gameObject().addComponent<RawImage>();
    (void)raw;  // a second graphic on the same object draws over the image

    // Latin with bold and colour tags, then Cyrillic and Hangul, so both shipped fonts are needed.
    // These lines are drawn, but no pixel of them is checked.
    const char* lines[] = {"Bingo! <b>Gewonnen</b> <color=#FFD040>500</color>", "Бинго — победа!",
                           "빙고 게임 승리!"};
    for (int i = 0; i < 3; ++i) {
        Text& t = element(*canvasObj, "Text" + std::to_string(i), {40, 420.f + i * 90, 1000, 80})
                      .addComponent<Text>();
        t.text = lines[i];
        t.fontSize = 56;
        t.effect = TextEffect::Shadow;
    }

    GameObject& btnObj = image(*canvasObj, "Button", {40, 720, 400, 120}, Color::hex(0x3070E0)).gameObject();
    btnObj.addComponent<Button>();
    // A child of the button, so it is drawn over the button's image.
    Text& caption = element(btnObj, "Caption", {0, 0, 400, 120}).addComponent<Text>();
    caption.text = "Play";
    caption.fontSize = 60;
    caption.alignment = TextAnchor::MiddleCenter;

    GameObject& sliderObj = image(*canvasObj, "Slider", {500, 750, 540, 60}, Color::hex(0x505050)).gameObject();
    auto& slider = sliderObj.addComponent<Slider>();
    GameObject& area = element(sliderObj, "Fill Area", {0, 0, 540, 60});
    slider.fillRect = image(area, "Fill", {0, 0, 0, 0}, Color::hex(0x40E0E0)).rectTransform();
    // With the default range this is 70 percent of 540 px, so the fill ends near x = 878.
    slider.setValue(0.7f);

    GameObject& view = image(*canvasObj, "Scroll View", {40, 900, 1000, 600}, Color::hex(0x303030)).gameObject();
    view.addComponent<RectMask>();
    auto& scroll = view.addComponent<ScrollRect>();
    GameObject& content = element(view, "Content", {0, 0, 1000, 1600});
    scroll.content = content.getComponent<RectTransform>();
    for (int i = 0; i < 8; ++i) {
        Color c = i % 2 ? Color::hex(0x8060C0) : Color::hex(0xC06080);
        Image& row = image(content, "Row" + std::to_string(i), {20, 20.f + i * 200, 960, 180}, c);
        Text& t = element(row.gameObject(), "Label", {20, 0, 900, 180}).addComponent<Text>();
        t.text = "Level " + std::to_string(i + 1);
        t.fontSize = 64;
        t.alignment = TextAnchor::MiddleLeft;
    }
    // The range is 1600 - 600 = 1000 px, and 0.9 lies 100 px below the top.
    scroll.setVerticalNormalizedPosition(0.9f);

    engine->runFrames(2, true);
    const char* keep = std::getenv("BINGO_UI_SHOT");
    const TempDir dir("ui_screenshot");
    // With the variable set, the picture goes straight to that path and remains there. Otherwise
    // it lands in dir, which stays in scope until the file has been read back.
    const std::string path = keep ? keep : dir.file("shot.png");
    ASSERT_TRUE(r.saveScreenshot(path));
    // Reading the saved file back makes the checks cover the saving as well as the drawing.
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr);

    const Rgba red = pixelAt(shot, 190, 140);
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.g, 90);
    // The half fill covers x from 380 to 530, so 420 is in it and 640 is past it.
    const Rgba fillOn = pixelAt(shot, 420, 140), fillOff = pixelAt(shot, 640, 140);
    EXPECT_GT(fillOn.g, 150);
    EXPECT_LT(fillOff.g, 60) << "the unfilled half shows the background";
    // Radial quarter from the bottom, clockwise: the bottom-left quarter only.
    EXPECT_GT(pixelAt(shot, 780, 200).r, 200);
    EXPECT_LT(pixelAt(shot, 900, 200).r, 60);
    // Half-opacity white over the dark background.
    const Rgba faded50 = pixelAt(shot, 190, 330);
    EXPECT_GT(faded50.r, 110);
    EXPECT_LT(faded50.r, 170);
    // Slider fill up to 70%.
    EXPECT_GT(pixelAt(shot, 500 + 540 * 0.6f, 780).b, 180);
    EXPECT_LT(pixelAt(shot, 500 + 540 * 0.8f, 780).b, 120);
    // Nothing of the scroll content leaks below its viewport.
    const Rgba below = pixelAt(shot, 500, 1560);
    // The view ends at y = 1500. Scrolled up by 100, the row with i = 3 spans 900 - 100 + 620 =
    // 1420 to 1600, so without the mask its red of 128 would show at 1560.
    EXPECT_LT(below.r, 60);
    SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace uitest
