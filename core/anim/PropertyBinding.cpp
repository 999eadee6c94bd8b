/*
 * Finds accessors for an object's colour, alpha or sprite by asking registered binders in turn.
 * There is one process-wide registry for each kind, built with the engine's own binders on first
 * use and extended by the register functions. A bind call walks its registry from the newest entry
 * back and takes the first usable answer; alpha falls back to the colour binding.
 */
#include "core/anim/PropertyBinding.h"

#include <algorithm>
#include <vector>

#include "core/GameObject.h"
#include "core/Renderer.h"
#include "core/ui/CanvasGroup.h"
#include "core/ui/Graphic.h"
#include "core/ui/Image.h"

namespace core {
namespace {

template <class Binder>
struct Registry {
    std::vector<std::pair<std::string, Binder>> entries;  // oldest first

    // Replacing a binder keeps its old place in the order, so re-registering under a built-in key
    // does not move it ahead of newer entries.
    void add(const std::string& key, Binder b) {
        auto it = std::find_if(entries.begin(), entries.end(), [&](auto& e) { return e.first == key; });
        if (it != entries.end()) {
            it->second = std::move(b);
        } else {
            entries.emplace_back(key, std::move(b));
        }
    }
};

// The binder tables are configuration filled at start-up, process-wide like
// the component types they describe.
Registry<ColorBinder>& colorBinders() {
    // A function-local static is built on the first call, so the built-in entries are there before
    // a registration made through this accessor is added.
    static Registry<ColorBinder> r = [] {
        Registry<ColorBinder> init;
        init.add("core.SpriteRenderer", [](GameObject& o) -> std::optional<ColorBinding> {
            auto* sr = o.getComponent<SpriteRenderer>();
            if (!sr) return std::nullopt;
            return ColorBinding{[sr] { return sr->color; }, [sr](Color c) { sr->color = c; }};
        });
        // Added after the sprite renderer, so an object with both components binds to the graphic.
        init.add("ui.Graphic", [](GameObject& o) -> std::optional<ColorBinding> {
            auto* g = o.getComponent<ui::Graphic>();
            if (!g) return std::nullopt;
            return ColorBinding{[g] { return g->color; }, [g](Color c) { g->color = c; }};
        });
        return init;
    }();
    return r;
}

Registry<AlphaBinder>& alphaBinders() {
    // A canvas group fades its whole element; it wins over the element's own colour.
    static Registry<AlphaBinder> r = [] {
        Registry<AlphaBinder> init;
        init.add("ui.CanvasGroup", [](GameObject& o) -> std::optional<AlphaBinding> {
            auto* cg = o.getComponent<ui::CanvasGroup>();
            if (!cg) return std::nullopt;
            return AlphaBinding{[cg] { return cg->alpha; }, [cg](float a) { cg->alpha = a; }};
        });
        return init;
    }();
    return r;
}

Registry<SpriteBinder>& spriteBinders() {
    static Registry<SpriteBinder> r = [] {
        Registry<SpriteBinder> init;
        init.add("core.SpriteRenderer", [](GameObject& o) -> std::function<void(const Texture&)> {
            auto* sr = o.getComponent<SpriteRenderer>();
            if (!sr) return {};
            return [sr](const Texture& t) { sr->texture = t; };
        });
        init.add("ui.Image", [](GameObject& o) -> std::function<void(const Texture&)> {
            auto* img = o.getComponent<ui::Image>();
            if (!img) return {};
            return [img](const Texture& t) { img->sprite = ui::Sprite(t); };
        });
        return init;
    }();
    return r;
}

template <class Binder>
auto firstBinding(const Registry<Binder>& reg, GameObject& obj) -> decltype(reg.entries.front().second(obj)) {
    // A binder that returns an empty result passes the object on to the next older one. When none
    // fits, the result is nullopt, or an empty function for sprites.
    for (auto it = reg.entries.rbegin(); it != reg.entries.rend(); ++it)
        if (auto b = it->second(obj)) return b;
    return {};
}

}  // namespace

void registerColorBinder(const std::string& key, ColorBinder binder) { colorBinders().add(key, std::move(binder)); }
void registerAlphaBinder(const std::string& key, AlphaBinder binder) { alphaBinders().add(key, std::move(binder)); }
void registerSpriteBinder(const std::string& key, SpriteBinder binder) { spriteBinders().add(key, std::move(binder)); }

std::optional<ColorBinding> bindColor(GameObject& obj) { return firstBinding(colorBinders(), obj); }

std::optional<AlphaBinding> bindAlpha(GameObject& obj) {
    if (auto a = firstBinding(alphaBinders(), obj)) return a;
    auto c = bindColor(obj);
    if (!c) return std::nullopt;
    // The setter reads the colour afresh on each write and changes its alpha alone. A colour
    // captured once would undo whatever a colour tween running alongside had written to the other
    // channels.
    return AlphaBinding{[get = c->get] { return get().a; },
                        [get = c->get, set = c->set](float a) { set(get().withAlpha(a)); }};
}

std::function<void(const Texture&)> bindSprite(GameObject& obj) { return firstBinding(spriteBinders(), obj); }

}  // namespace core
