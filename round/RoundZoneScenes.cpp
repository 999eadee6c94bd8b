#include "round/RoundZoneScenes.h"

#include "core/GameObject.h"
#include "core/Renderer.h"
#include "round/RoundArt.h"

namespace {
// Just above the round's picture (drawn at -100), below everything else.
constexpr int kFrameOrder = -99;
constexpr core::Vec2 kScreenCentre{540, 960};
// A little larger than the screen, as the picture is, so no edge shows.
constexpr core::Vec2 kFrameSize{1140, 2026};
// The vignette is one soft radial gradient: a quarter of its drawn size
// holds all its detail, at a sixteenth of the memory (0.6 MB, not 9 MB).
constexpr float kFrameRasterScale = 0.25f;

core::GameObject& Frame(core::Scene& scene) {
    auto& root = scene.createRoot("zoneBackground");
    root.setLocalPosition(kScreenCentre);
    RoundArt::AddSprite(root, "vignette", "sprites/backgrounds/vignette.svg", kFrameSize, kFrameOrder, kFrameRasterScale);
    return root;
}
}  // namespace

namespace RoundZoneScenes {

void BuildZone1(core::Scene& scene) { Frame(scene); }

void BuildMegaBingoOverlay(core::Scene& scene) {
    auto& root = Frame(scene);
    auto& glow = RoundArt::AddSprite(root, "megaBingoGlow", "sprites/backgrounds/vignette.svg", kFrameSize, kFrameOrder,
                                     kFrameRasterScale);
    glow.color = RoundArt::kGold.withAlpha(0.85f);
}

}  // namespace RoundZoneScenes
