#pragma once
// GetWQBackgroundImage: puts the current quest path's map onto a UI image —
// the colour picture "<quest folder>map" (JPEG) as "_ColorTex" and its
// shape "<quest folder>map_alpha" (PNG) as "_AlphaTex" of the image's
// material, which shows the picture only where the mask is opaque.
//
// The image stays undrawn until both pictures have arrived, so a missing or
// unreadable picture or mask leaves whatever lies behind it (the menu
// background) in view, with one log line.
//
// Ownership: a component; backgroundRawImage is borrowed from its scene and
// must carry a core::UiMaterial whose material takes the two textures.
#include <functional>
#include <memory>
#include <string>

#include "core/Component.h"
#include "core/Texture.h"

namespace core::ui {
class RawImage;
}

class GetWQBackgroundImage : public core::Component {
public:
    static constexpr const char* ColorTex = "_ColorTex";
    static constexpr const char* AlphaTex = "_AlphaTex";

    core::ui::RawImage* backgroundRawImage = nullptr;
    core::Texture mapTexture;

    // Loads "<questFolder>map" then "<questFolder>map_alpha" through the image
    // loader; `done` gets both, or two empty textures when either is missing.
    static void LoadMap(const std::string& questFolder, std::function<void(core::Texture, core::Texture)> done);
    // Sets both textures on the image's material and lets it draw; empty
    // textures leave it undrawn.
    static void Apply(core::ui::RawImage& image, const core::Texture& color, const core::Texture& alpha);

    void start() override;

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
