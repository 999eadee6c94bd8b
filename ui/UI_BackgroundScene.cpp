// "UI_BackgroundScene": the menu background behind every menu screen, the
// set-1 menu picture under a soft vignette.
#include "core/ui/RawImage.h"
#include "core/ui/UiBuild.h"
#include "ui/ScreenFramework.h"
#include "ui/UI_LoadBackgroundImage.h"

namespace ScreenFramework {

// Behind every screen canvas.
constexpr int kBackgroundSortingOrder = -1000;

void BuildBackgroundScene(core::Scene& scene) {
    using namespace core::ui;
    auto& canvas = build::canvas(scene, "BackgroundCanvas", kBackgroundSortingOrder);
    auto& picture = build::element(canvas, "backgroundRawImage", Place::fill());
    auto& raw = picture.addComponent<RawImage>();
    raw.color = core::Color::hex(0x2B1F5C);  // until the picture arrives
    raw.raycastTarget = false;
    auto& vignette = build::image(canvas, "vignette", "", Place::fill());
    // One soft radial gradient: half the screen's size holds its detail over
    // the bright menu pictures (steps under 1%), at a quarter of the memory
    // (2 MB, not 8 MB).
    vignette.sprite = build::sprite("sprites/backgrounds/vignette.svg", {1080 / 2, 1920 / 2});
    vignette.raycastTarget = false;
    canvas.addComponent<UI_LoadBackgroundImage>().backgroundRawImage = &raw;
}

}  // namespace ScreenFramework
