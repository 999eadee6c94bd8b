#pragma once
// PropertyBinding: how tweens and clip animation reach the colour, alpha and
// sprite of an object without knowing the component that draws it.
//
// A binder looks at an object and, when it has a component it knows,
// returns accessors for it. Binders for the engine's own components are
// built in (SpriteRenderer, UI Graphic colour, CanvasGroup alpha, UI Image
// sprite); other drawing components register theirs once at start-up under
// a key.
//
// Lifetime: the accessors capture the component they were made for; use
// them only while its object lives (tweens and clips re-bind or are killed
// when the object goes).
#include <functional>
#include <optional>
#include <string>

#include "core/Math.h"

namespace core {

class GameObject;
class Texture;

struct ColorBinding {
    std::function<Color()> get;
    std::function<void(Color)> set;
};

struct AlphaBinding {
    std::function<float()> get;
    std::function<void(float)> set;
};

using ColorBinder = std::function<std::optional<ColorBinding>(GameObject&)>;
using AlphaBinder = std::function<std::optional<AlphaBinding>(GameObject&)>;
using SpriteBinder = std::function<std::function<void(const Texture&)>(GameObject&)>;

// Registering again under the same key replaces the earlier binder. Binders
// are tried newest first, the built-in ones last.
void registerColorBinder(const std::string& key, ColorBinder binder);
void registerAlphaBinder(const std::string& key, AlphaBinder binder);
void registerSpriteBinder(const std::string& key, SpriteBinder binder);

std::optional<ColorBinding> bindColor(GameObject& obj);
// An alpha binder of the object, else the alpha channel of its colour.
std::optional<AlphaBinding> bindAlpha(GameObject& obj);
// Setter of the shown picture; empty when the object draws no sprite.
std::function<void(const Texture&)> bindSprite(GameObject& obj);

}  // namespace core
