// Tweens, clips and materials on UI elements, reached through the built-in
// UI binders and the UI material drawer.
#include "ui_fixture.h"

#include "core/anim/Animation.h"
#include "core/anim/Tween.h"
#include "core/gfx/UiMaterial.h"
#include "core/ui/CanvasGroup.h"
#include "core/ui/RawImage.h"

namespace uitest {
namespace {

// Checks that tweens, clips and materials reach UI elements. Tween and clip cases build elements
// under the canvas, step frames and read component fields. The material case draws a frame and
// reads one pixel back, since its result exists only on screen.
class UiAnimTest : public UiTest {};

// The colour is written as 0xRRGGBBAA. RGBA32 names the byte order in memory, so the four bytes
// are stored one by one, independent of the machine's endianness. The surface is only a carrier
// and is freed once the texture is made.
Texture solid(Renderer& r, int w, int h, uint32_t rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int i = 0; i < w * h; ++i) {
        auto* p = static_cast<uint8_t*>(s->pixels) + i * 4;
        p[0] = rgba >> 24, p[1] = (rgba >> 16) & 0xFF, p[2] = (rgba >> 8) & 0xFF, p[3] = rgba & 0xFF;
    }
    Texture t = r.textureFromSurface(s);
    SDL_FreeSurface(s);
    return t;
}

}  // namespace

TEST_F(UiAnimTest, AlphaTweenFadesTheCanvasGroupBeforeTheImageColour) {
    Image& img = image(*canvasObj, "Panel", {0, 0, 100, 100}, Color(1, 0, 0, 1));
    // The group is added before the tween is made, so it is there to be chosen as the fade's
    // target.
    auto& group = img.gameObject().addComponent<CanvasGroup>();
    tweenAlpha(img.gameObject(), 0.f, 0.1f);
    Image& plain = image(*canvasObj, "Plain", {0, 0, 100, 100}, Color(0, 1, 0, 1));
    tweenAlpha(plain.gameObject(), 0.5f, 0.1f);
    // 8 frames are 0.133 s, past the end of both 0.1 s tweens.
    frames(8);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_FLOAT_EQ(img.color.a, 1);
    EXPECT_EQ(plain.color, Color(0, 1, 0, 0.5f));
}

TEST_F(UiAnimTest, ClipsColourAndSwapSpritesOfImages) {
    Renderer& r = *engine->system<Renderer>();
    // The clip plays on Chest, so its path is just Lid.
    Image& icon = image(element(*canvasObj, "Chest", {0, 0, 10, 10}), "Lid", {0, 0, 50, 50});
    std::vector<Texture> frames3 = {solid(r, 2, 2, 0xFF0000FF), solid(r, 2, 2, 0x00FF00FF), solid(r, 2, 2, 0x0000FFFF)};
    auto clip = std::make_shared<AnimationClip>("Open");
    clip->setWrapMode(WrapMode::ClampForever)
        .frames("Lid", frames3, 10)
        .curve("Lid", AnimProperty::ColorB, AnimationCurve::linear({{0, 1}, {0.3f, 0}}));
    auto& anim = canvasObj->find("Chest")->addComponent<Animation>();
    anim.addClip(clip);
    anim.play("Open");
    // 0.5 s at 10 pictures a second runs past the third picture, which holds. Blue reached 0 at
    // 0.3 s.
    frames(30);
    EXPECT_TRUE(icon.sprite.texture == frames3[2]);
    EXPECT_FLOAT_EQ(icon.color.b, 0);
    EXPECT_FLOAT_EQ(icon.color.r, 1);
}

TEST_F(UiAnimTest, RawImageDrawsThroughItsMaskedMaterial) {
    Renderer& r = *engine->system<Renderer>();
    GameObject& mapObj = element(*canvasObj, "Map", {100, 100, 200, 100});
    auto& raw = mapObj.addComponent<RawImage>();
    raw.texture = solid(r, 8, 8, 0xFFFFFFFF);  // ignored: the material draws
    auto mat = std::make_shared<Material>(MaterialMode::ColorAlphaMask, "map");
    mat->setTexture("_ColorTex", solid(r, 8, 8, 0x00FF00FF));
    mat->setTexture("_AlphaTex", solid(r, 8, 8, 0xFFFFFF00));  // fully transparent mask
    mapObj.addComponent<UiMaterial>().material = mat;
    engine->runFrames(1, true);
    uint8_t p[4] = {};
    // The centre of the element: 100 + 200 / 2 across, 100 + 100 / 2 down.
    SDL_Rect rc{200, 150, 1, 1};
    SDL_RenderReadPixels(r.sdl(), &rc, SDL_PIXELFORMAT_RGBA32, p, 4);
    EXPECT_EQ(p[1], 0x24);  // the background, not white nor green
    // Only the mask's alpha byte changes, from 0 to 255. The material is shared with the
    // component, so the next frame uses the new mask without assigning it again.
    mat->setTexture("_AlphaTex", solid(r, 8, 8, 0xFFFFFFFF));
    engine->runFrames(1, true);
    SDL_RenderReadPixels(r.sdl(), &rc, SDL_PIXELFORMAT_RGBA32, p, 4);
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[1], 255);
}

}  // namespace uitest
