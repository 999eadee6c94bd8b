/*
 * Small factory functions that turn a Place and a few style values into finished UI objects. Most
 * go through element(), which adds a child with a RectTransform, and then put one graphic
 * component on it. The returned reference lets the caller go on setting fields, while the object
 * itself belongs to its scene or parent. Textures come from the engine's Renderer; without one the
 * objects are still built, with an empty sprite.
 */
#include "core/ui/UiBuild.h"

#include <cmath>

#include "core/Renderer.h"
#include "core/ui/FontLibrary.h"

namespace core::ui::build {

GameObject& canvas(Scene& scene, const std::string& name, int sortingOrder) {
    GameObject& go = scene.createRoot(name);
    go.addComponent<RectTransform>();
    go.addComponent<Canvas>().sortingOrder = sortingOrder;
    return go;
}

GameObject& element(GameObject& parent, const std::string& name, const Place& p) {
    GameObject& go = parent.addChild(name);
    auto& rt = go.addComponent<RectTransform>();
    rt.setAnchors(p.anchorMin, p.anchorMax);
    rt.setPivot(p.pivot);
    rt.setAnchoredPosition(p.position);
    rt.setSizeDelta(p.size);
    return go;
}

Sprite sprite(const std::string& path, Vec2 size) {
    Renderer* r = engine().system<Renderer>();
    if (!r || path.empty()) return {};
    // A size of zero or less is passed on as 0, which asks for the picture's own size on that
    // axis.
    const int w = size.x > 0 ? static_cast<int>(std::lround(size.x)) : 0;
    const int h = size.y > 0 ? static_cast<int>(std::lround(size.y)) : 0;
    return Sprite(r->loadTexture(path, w, h));
}

Image& image(GameObject& parent, const std::string& name, const std::string& spritePath, const Place& p, Color color) {
    GameObject& go = element(parent, name, p);
    auto& img = go.addComponent<Image>();
    // Stretched elements have no fixed size: rasterise at the sprite's own size.
    const bool fixed = p.anchorMin == p.anchorMax;
    img.sprite = sprite(spritePath, fixed ? p.size : Vec2{});
    img.color = color;
    return img;
}

Image& sliced(GameObject& parent, const std::string& name, const std::string& spritePath, const Place& p, float border,
              float scale, Color color) {
    GameObject& go = element(parent, name, p);
    auto& img = go.addComponent<Image>();
    Renderer* r = engine().system<Renderer>();
    if (r) {
        const Vec2 native = Renderer::svgSize(spritePath);
        // Rounded, and never below 1, so a tiny or unknown native size still asks for a real
        // texture. A 200 wide SVG at 0.4 gives 80.
        const int w = std::max(1, static_cast<int>(std::lround(native.x * scale)));
        const int h = std::max(1, static_cast<int>(std::lround(native.y * scale)));
        img.sprite = Sprite(r->loadTexture(spritePath, w, h));
    }
    // The border is given in SVG units but the texture was drawn at `scale`, so it shrinks with
    // it: 100 at 0.4 becomes 40 texture pixels.
    const float b = border * scale;
    img.sprite.borderLeft = img.sprite.borderTop = img.sprite.borderRight = img.sprite.borderBottom = b;
    img.type = Image::Type::Sliced;
    img.color = color;
    return img;
}

Image& rect(GameObject& parent, const std::string& name, const Place& p, Color color) {
    auto& img = element(parent, name, p).addComponent<Image>();
    img.color = color;
    return img;
}

Text& text(GameObject& parent, const std::string& name, const std::string& str, int fontSize, const Place& p,
           Color color, TextAnchor align, bool bold) {
    auto& t = element(parent, name, p).addComponent<Text>();
    t.text = str;
    t.fontSize = fontSize;
    t.color = color;
    t.alignment = align;
    t.fontStyle = bold ? StyleBold : StyleNormal;
    t.shrinkToFit = true;
    // Text may shrink to half its size but not below 12: 96 can go down to 48, while 20 stops at
    // 12 and not 10.
    t.resizeTextMinSize = std::max(12, fontSize / 2);
    return t;
}

Button& button(GameObject& parent, const std::string& name, const std::string& spritePath, const Place& p,
               const std::string& label, int fontSize) {
    Image& img = image(parent, name, spritePath, p);
    img.raycastTarget = true;
    auto& b = img.gameObject().addComponent<Button>();
    if (!label.empty()) {
        // The larger bottom margin (22 against 10) lifts the label's centre 6 units above the
        // button's centre.
        auto& t = text(img.gameObject(), "label", label, fontSize, Place::fill(24, 10, 24, 22));
        t.effect = TextEffect::Shadow;
        t.effectColor = Color(0, 0, 0, 0.25f);
    }
    return b;
}

}  // namespace core::ui::build
