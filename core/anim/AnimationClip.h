#pragma once
// AnimationClip: a named, authored animation of an object's subtree: a set
// of keyframed curves, each on one property of the object at a relative
// path ("" is the animated object itself, "Panel/Icon" a descendant), and
// timed events. Played by the Animation component.
//
//   auto clip = std::make_shared<core::AnimationClip>("Popup");
//   clip->setWrapMode(core::WrapMode::Once)
//       .curve("Panel", core::AnimProperty::ScaleX, core::AnimationCurve::smooth({{0, 0}, {0.3f, 1.1f}, {0.5f, 1}}))
//       .curve("", core::AnimProperty::Alpha, core::AnimationCurve::linear({{0, 0}, {0.2f, 1}}))
//       .event(0.3f, "Sparkle");
//
// Clips are immutable once handed to an Animation (shared_ptr<const>), so
// one clip can play on many objects.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Texture.h"
#include "core/anim/AnimationCurve.h"

namespace core {

// What happens when a clip's time passes its length.
enum class WrapMode {
    Default,       // the Animation's wrap mode (a clip's Default falls back to Once)
    Once,          // plays to the end, shows the last frame, stops and rewinds
    Loop,          // starts again
    PingPong,      // plays back and forth
    ClampForever,  // holds the last frame while the time keeps counting past the length
};

enum class AnimProperty {
    PositionX, PositionY,  // local position
    Rotation,              // local rotation, degrees clockwise
    ScaleX, ScaleY,        // local scale
    ColorR, ColorG, ColorB, ColorA,  // channels of the drawing component's colour
    Alpha,                 // alpha of the drawing component (or canvas group)
    SpriteFrame,           // index into the curve's frame list (held, not blended)
    Active,                // object active while the value is above 0.5 (held)
};

std::optional<AnimProperty> animPropertyFromName(std::string_view name);  // "positionX", "scaleY", ...
std::optional<WrapMode> wrapModeFromName(std::string_view name);          // "Once", "Loop", ...

struct ClipCurve {
    std::string path;
    AnimProperty property = AnimProperty::PositionX;
    AnimationCurve curve;
    std::vector<Texture> frames;  // SpriteFrame only
};

struct ClipEvent {
    float time = 0;
    std::string name;                // reaches Animation::onEvent when there is no callback
    std::function<void()> callback;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    // The explicit length, else the last key or event time.
    float length() const;
    AnimationClip& setLength(float seconds);
    WrapMode wrapMode() const { return wrapMode_; }
    AnimationClip& setWrapMode(WrapMode m);

    // ---- building --------------------------------------------------------------
    // `frames` are the pictures a SpriteFrame curve picks from.
    AnimationClip& curve(std::string path, AnimProperty property, AnimationCurve c, std::vector<Texture> frames = {});
    // Both scale axes from one curve.
    AnimationClip& scale(const std::string& path, const AnimationCurve& c);
    // A frame-by-frame picture animation at `fps` frames per second.
    AnimationClip& frames(std::string path, std::vector<Texture> pictures, float fps);
    // Shows/hides `path` at the given times (value > 0.5 is shown).
    AnimationClip& active(std::string path, std::initializer_list<std::pair<float, float>> points);
    AnimationClip& event(float time, std::function<void()> callback, std::string name = {});
    AnimationClip& event(float time, std::string name);

    const std::vector<ClipCurve>& curves() const { return curves_; }
    const std::vector<ClipEvent>& events() const { return events_; }

    // ---- data ------------------------------------------------------------------
    // One clip from JSON text:
    //   {"name": "Popup", "wrapMode": "Once", "length": 0.5,
    //    "curves": [{"path": "Panel", "property": "scaleX", "tangents": "smooth",
    //                "keys": [[0, 0], [0.3, 1.1], {"time": 0.5, "value": 1, "in": 0, "out": 0}]},
    //               {"path": "Icon", "property": "spriteFrame", "frames": ["sprites/a.png", "sprites/b.png"],
    //                "keys": [[0, 0], [0.1, 1]]}],
    //    "events": [{"time": 0.3, "name": "Sparkle"}]}
    // "tangents": "smooth" (default), "linear" or "steps"; keys with "in"/"out"
    // keep theirs. Sprite frame and active curves are always held steps. Frame
    // pictures load through `loadPicture` when given. On bad data returns
    // nullopt and says why in `error`.
    using PictureLoader = std::function<Texture(const std::string&)>;
    static std::optional<AnimationClip> fromJson(std::string_view text, std::string* error = nullptr,
                                                 const PictureLoader& loadPicture = {});
    // A JSON array of clips, or {"clips": [...]}.
    static std::vector<std::shared_ptr<AnimationClip>> listFromJson(std::string_view text, std::string* error = nullptr,
                                                                    const PictureLoader& loadPicture = {});

private:
    std::string name_;
    float length_ = -1;  // < 0: from keys
    WrapMode wrapMode_ = WrapMode::Default;
    std::vector<ClipCurve> curves_;
    std::vector<ClipEvent> events_;
};

}  // namespace core
