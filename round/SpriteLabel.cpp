/*
 * Draws a line of text as textured quads, one for each run of characters that shares a font face.
 * Each draw works out the pixel size on screen and calls Render only when the kept textures no
 * longer match the text, size, weight or fonts. localSize then turns the rendered pixels back into
 * the label's own units, and the world matrix places the quads.
 */
#include "round/SpriteLabel.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/ui/FontLibrary.h"

namespace {
int ScreenPixels(const core::GameObject& go, int fontSize) {
    const core::Vec2 s = go.worldMatrix().scale();
    // Text is rendered at the size it is seen, so it stays sharp: font size 78 under a world scale
    // of 0.78 gives 60.84, rounded to 61 px. The larger axis decides, and 6 px is the least.
    return std::max(6, static_cast<int>(std::lround(static_cast<float>(fontSize) * std::max(s.x, s.y))));
}
}  // namespace

// The pointers lead into the labels themselves, so they hold only as long as those labels live.
std::vector<std::string*> SpriteLabel::TextsOfLoadedScenes(bool includeInactive) {
    std::vector<std::string*> out;
    for (core::Scene* s : core::engine().scenes().loadedScenes())
        for (const auto& root : s->roots()) {
            if (root->isDestroyed()) continue;
            for (SpriteLabel* l : root->getComponentsInChildren<SpriteLabel>(includeInactive))
                if (!l->isDestroyed() && !l->gameObject().isDestroyed() && (includeInactive || l->isActiveAndEnabled()))
                    out.push_back(&l->text);
        }
    return out;
}

core::Vec2 SpriteLabel::localSize() {
    // The size is that of the last rendered text, so it is zero until a draw has rendered
    // something.
    if (!tex_ || renderedPx_ <= 0) return {0, 0};
    float k = static_cast<float>(fontSize) / static_cast<float>(renderedPx_);
    const float w = renderedWidth_ * k;
    // Shrinks both axes alike. Font size 78 rendered at 61 px makes a 110 px wide text 140.7 units
    // wide; with a maxWidth of 130, k drops until the width is 130.
    if (maxWidth > 0.f && w > maxWidth) k *= maxWidth / w;
    return {renderedWidth_ * k, renderedHeight_ * k};
}

void SpriteLabel::Render(int px) {
    core::ui::FontLibrary& fonts = core::ui::FontLibrary::instance();
    const int style = bold ? core::ui::StyleBold : core::ui::StyleNormal;
    runs_.clear();
    renderedWidth_ = renderedHeight_ = 0;
    for (const core::ui::FontLibrary::FaceRun& run : fonts.splitByFace(text)) {
        core::Texture t = fonts.render(run.text, run.face, px, style);
        // A run that fails to render takes up no width.
        if (!t) continue;
        // Each run starts where the ones before it end, in rendered pixels: widths 40 and 25 give
        // x 0 and 40, and a total of 65.
        runs_.push_back({t, renderedWidth_});
        renderedWidth_ += static_cast<float>(t.width());
        renderedHeight_ = std::max(renderedHeight_, static_cast<float>(t.height()));
    }
    // tex_ also tells draw whether there is anything to show; while it is empty, each visible draw
    // tries again.
    tex_ = runs_.empty() ? core::Texture{} : runs_.front().tex;
    renderedText_ = text;
    renderedPx_ = px;
    renderedBold_ = bold;
    renderedFonts_ = fonts.generation();
}

void SpriteLabel::draw(core::RenderContext& ctx) {
    if (text.empty() || color.a * ctx.alpha <= 0.001f) return;
    const int px = ScreenPixels(gameObject(), fontSize);
    core::ui::FontLibrary& fonts = core::ui::FontLibrary::instance();
    if (!tex_ || text != renderedText_ || px != renderedPx_ || bold != renderedBold_ ||
        fonts.generation() != renderedFonts_)
        Render(px);
    if (!tex_) return;
    const core::Vec2 sz = localSize();
    const float k = renderedWidth_ > 0 ? sz.x / renderedWidth_ : 0.f;
    const core::Affine m = gameObject().worldMatrix();
    const float left = -pivot.x * sz.x, top = -pivot.y * sz.y;
    for (const Run& run : runs_) {
        const float w = static_cast<float>(run.tex.width()) * k, h = static_cast<float>(run.tex.height()) * k;
        // Runs of different faces share a middle line.
        const core::Rect local{left + run.x * k, top + (sz.y - h) / 2, w, h};
        if (shadowColor.a > 0.001f) {
            const core::Rect shifted{local.x + shadowOffset.x, local.y + shadowOffset.y, local.w, local.h};
            // The shadow's alpha is multiplied by the text's and the context's, so it fades
            // together with the text.
            ctx.renderer.drawQuad(&run.tex, m, shifted, {0, 0, 1, 1},
                                  shadowColor.withAlpha(shadowColor.a * color.a * ctx.alpha), ctx.view);
        }
        ctx.renderer.drawQuad(&run.tex, m, local, {0, 0, 1, 1}, color.withAlpha(color.a * ctx.alpha), ctx.view);
    }
}
