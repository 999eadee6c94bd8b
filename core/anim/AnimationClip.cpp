/*
 * Builds clips from chained calls or from JSON text. Both JSON entry points parse the text, then
 * hand each clip object to readClip, which uses the same builder methods that code would call.
 * Every curve is stored through the four-argument curve(), where held properties get their step
 * tangents, and every event through event(), which keeps them in time order. A failed check in a
 * reader writes its message and returns false up the chain, and the half-filled clip is dropped.
 */
#include "core/anim/AnimationClip.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace core {
namespace {

using json = nlohmann::json;

// Pairs a property with its spelling in JSON. The views point at string literals, so they stay
// valid for the whole run.
struct PropertyName {
    AnimProperty property;
    std::string_view name;
};
// The array size must match the number of entries: a left-over entry would have an empty name and
// so match a curve whose "property" is missing. "scale" is absent because it stands for two
// properties; readClip handles it before the lookup.
constexpr std::array<PropertyName, 12> kPropertyNames = {{
    {AnimProperty::PositionX, "positionX"}, {AnimProperty::PositionY, "positionY"},
    {AnimProperty::Rotation, "rotation"},   {AnimProperty::ScaleX, "scaleX"},
    {AnimProperty::ScaleY, "scaleY"},       {AnimProperty::ColorR, "colorR"},
    {AnimProperty::ColorG, "colorG"},       {AnimProperty::ColorB, "colorB"},
    {AnimProperty::ColorA, "colorA"},       {AnimProperty::Alpha, "alpha"},
    {AnimProperty::SpriteFrame, "spriteFrame"}, {AnimProperty::Active, "active"},
}};

// A frame index or an on/off flag has no meaningful in-between value, so curve() forces steps on
// these.
bool isHeld(AnimProperty p) { return p == AnimProperty::SpriteFrame || p == AnimProperty::Active; }

// Returns false so that a reader can report and leave in one statement; a null `error` just drops
// the message.
bool fail(std::string* error, std::string msg) {
    if (error) *error = std::move(msg);
    return false;
}

// A missing key or one of another JSON type gives the fallback instead of an error, and the type
// check keeps get() from throwing.
float number(const json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// Gives an empty string for a missing or non-string value, which callers treat as "not given".
std::string text(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

// Keys as [t, v] pairs or {"time", "value", "in", "out"} objects.
bool readCurve(const json& jc, AnimationCurve& out, std::string* error) {
    auto keys = jc.find("keys");
    if (keys == jc.end() || !keys->is_array() || keys->empty()) return fail(error, "curve without keys");
    std::vector<Keyframe> frames;
    // Runs parallel to `frames` in authored order, not in the sorted order of the curve.
    std::vector<bool> explicitTangents;
    for (const json& k : *keys) {
        if (k.is_array() && k.size() >= 2 && k[0].is_number() && k[1].is_number()) {
            frames.push_back({k[0].get<float>(), k[1].get<float>(), 0, 0});
            explicitTangents.push_back(false);
        } else if (k.is_object() && k.contains("time") && k.contains("value")) {
            // One of the two is enough to count as authored; the other then becomes 0. {"time":
            // 0.5, "value": 1, "in": 2} leaves its key flat on the right, even in a linear curve.
            const bool tangents = k.contains("in") || k.contains("out");
            frames.push_back({number(k, "time", 0), number(k, "value", 0), number(k, "in", 0), number(k, "out", 0)});
            explicitTangents.push_back(tangents);
        } else {
            return fail(error, "bad key: " + k.dump());
        }
    }
    // Tangents are made on the sorted curve, then authored ones put back by time.
    AnimationCurve curve(frames);
    const std::string mode = text(jc, "tangents");
    if (mode == "linear") curve.setLinearTangents();
    else if (mode == "steps") curve.setStepTangents();
    else if (mode.empty() || mode == "smooth") curve.setSmoothTangents();
    else return fail(error, "unknown tangents: " + mode);
    // Goes by key time, as indices may differ: keys authored at 0.5 and then 0 sit at 1 and 0 in
    // the curve. Running this before the tangent helpers would lose the authored slopes, since
    // they overwrite every key.
    for (size_t i = 0; i < frames.size(); ++i)
        if (explicitTangents[i]) curve.addKey(frames[i]);
    // `out` is written only on success.
    out = std::move(curve);
    return true;
}

// Fills `clip` in place and may return false with part of it set, so callers must discard it then.
bool readClip(const json& j, AnimationClip& clip, std::string* error, const AnimationClip::PictureLoader& load) {
    if (!j.is_object()) return fail(error, "a clip must be an object");
    clip.setName(text(j, "name"));
    if (clip.name().empty()) return fail(error, "clip without a name");
    if (auto w = text(j, "wrapMode"); !w.empty()) {
        auto mode = wrapModeFromName(w);
        if (!mode) return fail(error, "unknown wrap mode: " + w);
        clip.setWrapMode(*mode);
    }
    // A length that is not a number becomes -1, which means "take it from the keys and events".
    if (j.contains("length")) clip.setLength(number(j, "length", -1));
    if (auto cs = j.find("curves"); cs != j.end() && cs->is_array()) {
        for (const json& jc : *cs) {
            if (!jc.is_object()) return fail(error, "a curve must be an object");
            const std::string propName = text(jc, "property");
            // One "scale" curve drives both axes. ScaleX only gets it past the unknown-property
            // check; the bothScales branch below does the adding.
            const bool bothScales = propName == "scale";
            auto prop = bothScales ? std::optional<AnimProperty>(AnimProperty::ScaleX) : animPropertyFromName(propName);
            if (!prop) return fail(error, "unknown property: " + propName);
            AnimationCurve curve;
            if (!readCurve(jc, curve, error)) return false;
            const std::string path = text(jc, "path");
            if (*prop == AnimProperty::SpriteFrame) {
                // Without a loader each named picture still takes a slot with an empty Texture, so
                // a key value of 1 still refers to the second name.
                std::vector<Texture> pics;
                if (auto fr = jc.find("frames"); fr != jc.end() && fr->is_array())
                    for (const json& f : *fr)
                        if (f.is_string()) pics.push_back(load ? load(f.get<std::string>()) : Texture{});
                clip.curve(path, *prop, curve, std::move(pics));
            } else if (bothScales) {
                clip.scale(path, curve);
            } else {
                clip.curve(path, *prop, curve);
            }
        }
    }
    if (auto es = j.find("events"); es != j.end() && es->is_array()) {
        for (const json& je : *es) {
            if (!je.is_object() || !je.contains("time")) return fail(error, "an event needs a time");
            clip.event(number(je, "time", 0), text(je, "name"));
        }
    }
    return true;
}

}  // namespace

// The match is exact and case-sensitive.
std::optional<AnimProperty> animPropertyFromName(std::string_view name) {
    for (auto& p : kPropertyNames)
        if (p.name == name) return p.property;
    return std::nullopt;
}

// Two modes have a second spelling: "Clamp" means Once and "HoldLastFrame" means ClampForever.
std::optional<WrapMode> wrapModeFromName(std::string_view name) {
    static constexpr std::pair<std::string_view, WrapMode> kModes[] = {
        {"Default", WrapMode::Default},           {"Once", WrapMode::Once},
        {"Clamp", WrapMode::Once},                {"Loop", WrapMode::Loop},
        {"PingPong", WrapMode::PingPong},         {"ClampForever", WrapMode::ClampForever},
        {"HoldLastFrame", WrapMode::ClampForever},
    };
    for (auto& [n, m] : kModes)
        if (n == name) return m;
    return std::nullopt;
}

// An explicit length wins even when it is 0 or shorter than the keys. Otherwise it is worked out
// on each call, so curves added later count: a last key at 0.5 and an event at 0.8 give 0.8. An
// empty clip has length 0.
float AnimationClip::length() const {
    if (length_ >= 0) return length_;
    float end = 0;
    for (auto& c : curves_) end = std::max(end, c.curve.endTime());
    for (auto& e : events_) end = std::max(end, e.time);
    return end;
}

// A negative value goes back to the length taken from keys and events.
AnimationClip& AnimationClip::setLength(float seconds) {
    length_ = seconds;
    return *this;
}

AnimationClip& AnimationClip::setWrapMode(WrapMode m) {
    wrapMode_ = m;
    return *this;
}

// Appends without looking for an earlier curve on the same path and property. `c` is a copy, so
// forcing steps leaves the caller's curve alone.
AnimationClip& AnimationClip::curve(std::string path, AnimProperty property, AnimationCurve c,
                                    std::vector<Texture> frames) {
    if (isHeld(property)) c.setStepTangents();
    curves_.push_back({std::move(path), property, std::move(c), std::move(frames)});
    return *this;
}

AnimationClip& AnimationClip::scale(const std::string& path, const AnimationCurve& c) {
    curve(path, AnimProperty::ScaleX, c);
    return curve(path, AnimProperty::ScaleY, c);
}

// Three pictures at 10 fps give keys 0, 0.1 and 0.2 with values 0, 1 and 2, plus a closing key at
// 0.3 that repeats 2, so the length is 0.3. With fps of 0 or less all keys fall on time 0 and the
// first picture stays.
AnimationClip& AnimationClip::frames(std::string path, std::vector<Texture> pictures, float fps) {
    std::vector<Keyframe> keys;
    const float step = fps > 0 ? 1.f / fps : 0.f;
    for (size_t i = 0; i < pictures.size(); ++i)
        keys.push_back({static_cast<float>(i) * step, static_cast<float>(i), 0, 0});
    // The last picture shows for a whole frame too: that key sets the length.
    if (!keys.empty()) keys.push_back({static_cast<float>(keys.size()) * step, keys.back().value, 0, 0});
    return curve(std::move(path), AnimProperty::SpriteFrame, AnimationCurve(std::move(keys)), std::move(pictures));
}

// {{0, 1}, {0.4, 0}} shows the object until 0.4 and hides it from then on.
AnimationClip& AnimationClip::active(std::string path, std::initializer_list<std::pair<float, float>> points) {
    return curve(std::move(path), AnimProperty::Active, AnimationCurve::steps(points));
}

// The stable sort keeps events with equal times in the order they were added.
AnimationClip& AnimationClip::event(float time, std::function<void()> callback, std::string name) {
    events_.push_back({time, std::move(name), std::move(callback)});
    std::stable_sort(events_.begin(), events_.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::string name) { return event(time, {}, std::move(name)); }

std::optional<AnimationClip> AnimationClip::fromJson(std::string_view text, std::string* error,
                                                     const PictureLoader& loadPicture) {
    // The last argument turns exceptions off; bad text yields a discarded value, checked next.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        fail(error, "clip data is not valid JSON");
        return std::nullopt;
    }
    AnimationClip clip;
    if (!readClip(j, clip, error, loadPicture)) return std::nullopt;
    return clip;
}

// All or nothing: one bad clip also drops those read before it. An empty array gives an empty list
// too, but leaves `error` untouched.
std::vector<std::shared_ptr<AnimationClip>> AnimationClip::listFromJson(std::string_view text, std::string* error,
                                                                        const PictureLoader& loadPicture) {
    std::vector<std::shared_ptr<AnimationClip>> out;
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        fail(error, "clip data is not valid JSON");
        return out;
    }
    // Points into `j`, which must outlive the loop.
    const json* list = &j;
    if (j.is_object() && j.contains("clips")) list = &j["clips"];
    if (!list->is_array()) {
        fail(error, "expected a list of clips");
        return out;
    }
    for (const json& jc : *list) {
        auto clip = std::make_shared<AnimationClip>();
        if (!readClip(jc, *clip, error, loadPicture)) return {};
        out.push_back(std::move(clip));
    }
    return out;
}

}  // namespace core
