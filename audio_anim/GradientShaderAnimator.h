#pragma once
// GradientShaderAnimator: cycles up to four colour gradients through the
// material of a UI image — the corners of a glowing panel drifting through
// their hues. Each gradient runs at its own speed (cycles a second) from its
// own offset and writes its colour into one named material colour
// ("_Color" ... "_Color4", the corners of a VertexGradient material).
//
// Before its first frame the image's material is copied and the copy given
// back to the image, so that images sharing one material animate apart. An
// image without a material is left alone.
//
// Ownership: a component; the image is borrowed, the copied material is
// shared with the image's UiMaterial.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "core/anim/Gradient.h"

namespace core {
class Material;
namespace ui {
class Graphic;
}
}  // namespace core

struct GradientShaderGradientAnim {
    core::Gradient gradient;
    float speed = 0;  // cycles per second
    float offset = 0;
    core::Color currentColor = core::Color::white();  // run time
    float timer = 0;                                   // run time, 0 ... 1

    // Moves on by dt and takes the colour there.
    void Step(float dt);
};

class GradientShaderAnimator : public core::Component {
public:
    static constexpr size_t kMaxGradients = 4;

    core::ui::Graphic* image = nullptr;
    std::vector<GradientShaderGradientAnim> anims;
    std::array<std::string, kMaxGradients> colorNames{"_Color", "_Color2", "_Color3", "_Color4"};
    std::shared_ptr<core::Material> newMaterial;  // run time

    void start() override;
    void update(float dt) override;
};
