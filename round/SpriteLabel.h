#pragma once
// SpriteLabel: a short text (a ball number, a count) drawn in the world
// among the sprites, with the rounded bold face of the UI fonts. Cells,
// balls, the board and the meter show their numbers with it, so a number
// sorts with the sprites around it (a dauber mark covers it, a ball's
// letter sits on its body).
//
// The text is rendered at the pixel size it covers on screen (font size
// times the object's world scale), so it stays sharp at any card scale.
// Ownership: holds a shared handle to the rendered run from the font cache.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Renderer.h"

class SpriteLabel : public core::Drawable {
public:
    std::string text;
    int fontSize = 48;  // design pixels at world scale 1
    bool bold = true;
    core::Color color = core::Color::white();
    core::Vec2 pivot{0.5f, 0.5f};
    // Draws the text a second time offset and in this colour first (a drop shadow); alpha 0 draws none.
    core::Color shadowColor = core::Color::clear();
    core::Vec2 shadowOffset{0, 3};
    // Wider texts shrink to this width (local units); 0 never shrinks.
    float maxWidth = 0.f;

    void draw(core::RenderContext& ctx) override;
    // The text fields of the labels in the loaded scenes (showing ones, or
    // all), for the scene text replacer's world pass.
    static std::vector<std::string*> TextsOfLoadedScenes(bool includeInactive);
    // Size of the drawn text in local units (0 before the fonts are there).
    core::Vec2 localSize();

private:
    // One run per font face: a Korean text draws its Hangul from the
    // fallback face, its digits and Latin from the primary one.
    struct Run {
        core::Texture tex;
        float x = 0;  // left edge in rendered pixels
    };
    void Render(int px);
    std::vector<Run> runs_;
    float renderedWidth_ = 0, renderedHeight_ = 0;  // in rendered pixels
    core::Texture tex_;  // the first run's (shared with the cache); empty when nothing rendered
    std::string renderedText_;
    int renderedPx_ = 0;
    bool renderedBold_ = true;
    uint64_t renderedFonts_ = 0;  // the font library's generation the text was rendered with
};
