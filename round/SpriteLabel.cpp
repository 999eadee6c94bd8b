#include "round/SpriteLabel.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/ui/FontLibrary.h"

namespace {
int ScreenPixels(const core::GameObject& go, int fontSize) {
    const core::Vec2 s = go.worldMatrix().scale();
    return std::max(6, static_cast<int>(std::lround(static_cast<float>(fontSize) * std::max(s.x, s.y))));
}
}  // namespace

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
    if (!tex_ || renderedPx_ <= 0) return {0, 0};
    float k = static_cast<float>(fontSize) / static_cast<float>(renderedPx_);
    const float w = static_cast<float>(tex_.width()) * k;
    if (maxWidth > 0.f && w > maxWidth) k *= maxWidth / w;
    return {static_cast<float>(tex_.width()) * k, static_cast<float>(tex_.height()) * k};
}

void SpriteLabel::draw(core::RenderContext& ctx) {
    if (text.empty() || color.a * ctx.alpha <= 0.001f) return;
    const int px = ScreenPixels(gameObject(), fontSize);
    core::ui::FontLibrary& fonts = core::ui::FontLibrary::instance();
    if (!tex_ || text != renderedText_ || px != renderedPx_ || bold != renderedBold_ ||
        fonts.generation() != renderedFonts_) {
        tex_ = fonts.render(text, 0, px, bold ? core::ui::StyleBold : core::ui::StyleNormal);
        renderedFonts_ = fonts.generation();
        renderedText_ = text;
        renderedPx_ = px;
        renderedBold_ = bold;
    }
    if (!tex_) return;
    const core::Vec2 sz = localSize();
    const core::Rect local{-pivot.x * sz.x, -pivot.y * sz.y, sz.x, sz.y};
    const core::Affine m = gameObject().worldMatrix();
    if (shadowColor.a > 0.001f) {
        const core::Rect shifted{local.x + shadowOffset.x, local.y + shadowOffset.y, local.w, local.h};
        ctx.renderer.drawQuad(&tex_, m, shifted, {0, 0, 1, 1}, shadowColor.withAlpha(shadowColor.a * color.a * ctx.alpha),
                              ctx.view);
    }
    ctx.renderer.drawQuad(&tex_, m, local, {0, 0, 1, 1}, color.withAlpha(color.a * ctx.alpha), ctx.view);
}
