/*
 * Steps clips through time, fires their events and writes the weighted mix of their curves to game
 * objects. The play, fade and stop calls only change the time, weight and flags of each
 * AnimationState. advance then works in a fixed order: fades, time and events state by state, one
 * sample over all enabled states, and last the halting of Once clips that reached their end. Event
 * callbacks may call back into the component, which the stepping code allows for through timeSet_
 * and enabled_.
 */
#include "core/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/anim/PropertyBinding.h"
#include "core/anim/TweenSystem.h"

namespace core {
namespace {

// Events at exactly the start time fire on the first step.
constexpr double kBeforeStart = -1e-6;

// A frame number or an on/off switch cannot be averaged, so these properties take the value of the
// clip with the highest weight.
bool isHeld(AnimProperty p) { return p == AnimProperty::SpriteFrame || p == AnimProperty::Active; }
bool isColorChannel(AnimProperty p) {
    return p == AnimProperty::ColorR || p == AnimProperty::ColorG || p == AnimProperty::ColorB ||
           p == AnimProperty::ColorA;
}

void applyTransform(GameObject& o, AnimProperty p, float v) {
    // The setters take both axes at once, so the axis without a new value is read and written
    // back. That lets X and Y curves be applied one after the other.
    Vec2 pos = o.localPosition(), sc = o.localScale();
    switch (p) {
        case AnimProperty::PositionX: o.setLocalPosition({v, pos.y}); break;
        case AnimProperty::PositionY: o.setLocalPosition({pos.x, v}); break;
        case AnimProperty::Rotation: o.setLocalRotation(v); break;
        case AnimProperty::ScaleX: o.setLocalScale(Vec2{v, sc.y}); break;
        case AnimProperty::ScaleY: o.setLocalScale(Vec2{sc.x, v}); break;
        default: break;
    }
}

void setChannel(Color& c, AnimProperty p, float v) {
    switch (p) {
        case AnimProperty::ColorR: c.r = v; break;
        case AnimProperty::ColorG: c.g = v; break;
        case AnimProperty::ColorB: c.b = v; break;
        case AnimProperty::ColorA: c.a = v; break;
        default: break;
    }
}

}  // namespace

// ---- AnimationState ------------------------------------------------------------------

AnimationState::AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
    : name_(std::move(name)), clip_(std::move(clip)), eventCursor_(kBeforeStart), wrap_(clip_->wrapMode()) {}

void AnimationState::setTime(float t) {
    time_ = t;
    // The cursor sits just before t, so an event exactly at t still fires on the next forward
    // step, while earlier ones are skipped.
    eventCursor_ = t + kBeforeStart;
    timeSet_ = true;
}

float AnimationState::normalizedTime() const {
    const float len = length();
    return len > 0 ? time() / len : 0.f;
}

void AnimationState::setNormalizedTime(float n) { setTime(n * length()); }

float AnimationState::sampleTime(WrapMode effective) const {
    const double len = length();
    if (len <= 0) return 0;
    if (effective == WrapMode::Loop || effective == WrapMode::PingPong) {
        // fmod keeps the sign of its input, so a clip played backwards needs the shift: -0.5 in a
        // clip of 2 seconds becomes 1.5.
        double local = std::fmod(time_, len);
        if (local < 0) local += len;
        // Odd passes run backwards: 2.5 in a clip of 2 seconds is pass 1, sampled at 2 - 0.5 =
        // 1.5. Testing for != 0 also catches the -1 that odd negative passes leave.
        if (effective == WrapMode::PingPong && static_cast<long long>(std::floor(time_ / len)) % 2 != 0)
            local = len - local;
        return static_cast<float>(local);
    }
    return static_cast<float>(std::clamp(time_, 0.0, len));
}

void AnimationState::rewind() {
    time_ = 0;
    eventCursor_ = kBeforeStart;
    timeSet_ = true;
}

void AnimationState::halt() {
    // rewind also sets timeSet_, so halting a clip from its own event callback ends that round of
    // events.
    rewind();
    enabled_ = false;
    weight_ = 0;
    fadeRate_ = 0;
}

// ---- Animation: clips ------------------------------------------------------------------

Animation::~Animation() { signOff(); }

void Animation::awake() {
    if (auto* sys = TweenSystem::get()) {
        sys->addAnimation(this);
        registered_ = true;
    }
}

void Animation::start() {
    if (playAutomatically) play();
}

void Animation::onDestroy() { signOff(); }

void Animation::signOff() {
    // Both onDestroy and the destructor come here; the flag makes the second call do nothing.
    if (!registered_) return;
    registered_ = false;
    if (auto* sys = TweenSystem::get()) sys->removeAnimation(this);
}

void Animation::addClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    const std::string name = clip->name();
    addClip(std::move(clip), name);
}

void Animation::addClip(std::shared_ptr<const AnimationClip> clip, const std::string& newName) {
    if (!clip) return;
    // A known name gets its clip swapped in place: the state keeps its time, weight and wrap mode,
    // and pointers to it stay valid.
    if (AnimationState* s = state(newName)) {
        s->clip_ = std::move(clip);
        return;
    }
    auto s = std::make_unique<AnimationState>(newName, std::move(clip));
    if (s->wrap_ == WrapMode::Default) s->wrap_ = wrapMode_;
    states_.push_back(std::move(s));
}

void Animation::removeClip(const std::string& name) {
    // This frees the state, so a pointer obtained from state() for this name is dead afterwards.
    std::erase_if(states_, [&](auto& s) { return s->name() == name; });
}

std::shared_ptr<const AnimationClip> Animation::getClip(const std::string& name) const {
    AnimationState* s = state(name);
    return s ? s->clip_ : nullptr;
}

AnimationState* Animation::state(const std::string& name) const {
    for (auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

// ---- Animation: playing ------------------------------------------------------------------

WrapMode Animation::effectiveWrap(const AnimationState& s) const {
    // The state's own mode comes first, then the component's, then Once, so callers never get
    // Default back.
    WrapMode m = s.wrap_ == WrapMode::Default ? wrapMode_ : s.wrap_;
    return m == WrapMode::Default ? WrapMode::Once : m;
}

bool Animation::play(const std::string& name) {
    AnimationState* s = state(name);
    if (!s) {
        logDebug("Animation: no clip named " + name + " on " + gameObject().name());
        return false;
    }
    for (auto& o : states_)
        if (o.get() != s && o->enabled_) o->halt();
    const WrapMode w = effectiveWrap(*s);
    // A ClampForever clip stays enabled after its end, so being enabled does not show that it is
    // still moving. Without this test, playing it again would leave it on its last frame.
    const bool ended = (w == WrapMode::Once || w == WrapMode::ClampForever) && s->time_ >= s->length();
    // Playing a clip that is still under way does not restart it; it keeps its time and goes to
    // full weight.
    if (!s->enabled_ || ended) s->rewind();
    s->enabled_ = true;
    s->weight_ = 1;
    // Target and rate are reset too, or a fade-out begun by crossFade would go on and halt the
    // clip.
    s->fadeTarget_ = 1;
    s->fadeRate_ = 0;
    return true;
}

bool Animation::play() {
    // A default name that matches no clip makes the call fail; the first state is used only when
    // no default is set.
    if (!defaultClip.empty()) return play(defaultClip);
    return !states_.empty() && play(states_.front()->name());
}

bool Animation::crossFade(const std::string& name, float fadeLength) {
    // Besides meaning an instant switch, this keeps 0 out of the divisions below.
    if (fadeLength <= 0) return play(name);
    AnimationState* s = state(name);
    if (!s) {
        logDebug("Animation: no clip named " + name + " on " + gameObject().name());
        return false;
    }
    const WrapMode w = effectiveWrap(*s);
    const bool ended = (w == WrapMode::Once || w == WrapMode::ClampForever) && s->time_ >= s->length();
    // Only a clip that was off starts from weight 0. One that is still fading out turns round at
    // its present weight, so the mix does not jump.
    if (!s->enabled_) {
        s->rewind();
        s->weight_ = 0;
    } else if (ended) {
        s->rewind();
    }
    s->enabled_ = true;
    s->fadeTarget_ = 1;
    // The rate is weight per second: a fade of 0.5 gives 2, so a step of 0.1 seconds moves the
    // weight by 0.2.
    s->fadeRate_ = 1.f / fadeLength;
    for (auto& o : states_)
        if (o.get() != s && o->enabled_) {
            o->fadeTarget_ = 0;
            o->fadeRate_ = 1.f / fadeLength;
        }
    return true;
}

void Animation::stop() {
    for (auto& s : states_) s->halt();
}

void Animation::stop(const std::string& name) {
    if (AnimationState* s = state(name)) s->halt();
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](auto& s) { return s->enabled_; });
}

bool Animation::isPlaying(const std::string& name) const {
    AnimationState* s = state(name);
    return s && s->enabled_;
}

void Animation::setWrapMode(WrapMode m) {
    wrapMode_ = m;
    // This replaces the mode of each existing state, including one taken from its clip.
    for (auto& s : states_) s->wrap_ = m;
}

// ---- Animation: stepping ------------------------------------------------------------------

void Animation::advance(float dt) {
    // Index loops: an event callback may add clips or change what plays.
    for (size_t i = 0; i < states_.size(); ++i) {
        // Each state has its own allocation, so this reference survives a callback that makes
        // states_ grow.
        AnimationState& s = *states_[i];
        if (!s.enabled_) continue;
        if (s.fadeRate_ > 0) {
            const float stepW = s.fadeRate_ * dt;
            // The last step lands exactly on the target, so the weight cannot overshoot and swing
            // around it.
            if (std::fabs(s.fadeTarget_ - s.weight_) <= stepW) {
                s.weight_ = s.fadeTarget_;
                s.fadeRate_ = 0;
                if (s.fadeTarget_ <= 0) {
                    // A clip that has faded out leaves here, before its time moves or its events
                    // fire, and sample then passes over it.
                    s.halt();
                    continue;
                }
            } else {
                s.weight_ += s.fadeTarget_ > s.weight_ ? stepW : -stepW;
            }
        }
        s.time_ += static_cast<double>(dt) * s.speed_;
        s.timeSet_ = false;
        fireEvents(s);
    }
    // Sampling after the events shows what callbacks changed in the same step. It must also come
    // before the halting below: a Once clip at 1.03 of 1 second is clamped to 1 and its last pose
    // written.
    sample();
    // Once clips have shown their last frame: now they stop.
    for (auto& s : states_)
        if (s->enabled_ && effectiveWrap(*s) == WrapMode::Once && s->time_ >= s->length()) s->halt();
}

void Animation::fireEvents(AnimationState& s) {
    const double from = s.eventCursor_, to = s.time_;
    // Moved before any callback runs, so that a callback's setTime is not overwritten. It follows
    // the time backwards as well, although backward steps fire no events.
    s.eventCursor_ = to;
    if (to <= from || s.clip_->events().empty()) return;
    auto clip = s.clip_;  // kept alive while its callbacks run
    const double len = clip->length();
    const WrapMode w = effectiveWrap(s);
    const bool repeats = (w == WrapMode::Loop || w == WrapMode::PingPong) && len > 0;

    struct Due {
        double at;
        const ClipEvent* ev;
    };
    std::vector<Due> due;
    // k numbers the passes through the clip. A step from 1.9 to 2.1 in a clip of 1 second looks at
    // passes 1 and 2, so an event at 0.95 is due at 1.95 and one at 0.05 at 2.05.
    const double k0 = repeats ? std::floor(std::max(from, 0.0) / len) : 0;
    const double k1 = repeats ? std::min(std::floor(to / len), k0 + 1000) : 0;  // a huge step fires a bounded number
    for (double k = k0; k <= k1; ++k) {
        const bool backward = w == WrapMode::PingPong && static_cast<long long>(k) % 2 != 0;
        for (const ClipEvent& e : clip->events()) {
            // On a backward pass events are mirrored: in a PingPong clip of 1 second, an event at
            // 0.2 is due at 0.2 and again at 1 + 0.8 = 1.8.
            const double at = k * len + (backward ? len - e.time : e.time);
            // The start is excluded and the end included, so an event on the border between two
            // steps fires in the first one only.
            if (from < at && at <= to) due.push_back({at, &e});
        }
    }
    // Sorted because the clip's list need not be in time order and backward passes reverse it.
    // Events due at the same moment keep the order they were collected in.
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.at < b.at; });
    for (const Due& d : due) {
        // Cleared before each event, so the check below sees only what this handler did.
        s.timeSet_ = false;
        if (d.ev->callback) {
            d.ev->callback();
        } else if (onEvent) {
            onEvent(d.ev->name);
        }
        if (s.timeSet_ || !s.enabled_) break;  // the handler moved or stopped the clip
    }
}

void Animation::sample() {
    // Channels point at paths and curves inside the clips, so they are built afresh for each
    // sample.
    channels_.clear();
    for (auto& sp : states_) {
        const AnimationState& s = *sp;
        if (!s.enabled_) continue;
        const float w = std::max(s.weight_, 1e-4f);  // a clip fading in from 0 still counts
        const float t = s.sampleTime(effectiveWrap(s));
        for (const ClipCurve& c : s.clip_->curves()) {
            auto ch = std::find_if(channels_.begin(), channels_.end(),
                                   [&](const Channel& x) { return x.property == c.property && *x.path == c.path; });
            if (ch == channels_.end()) {
                channels_.push_back({&c.path, c.property});
                ch = channels_.end() - 1;
            }
            const float v = c.curve.evaluate(t);
            if (isHeld(c.property)) {
                // With equal weights the earlier state keeps the channel.
                if (w > ch->heldWeight) {
                    ch->held = &c;
                    ch->heldValue = v;
                    ch->heldWeight = w;
                }
            } else {
                ch->sum += v * w;
                ch->weight += w;
            }
        }
    }
    // Writes per target object: its colour is read and written once.
    std::vector<bool> done(channels_.size(), false);
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (done[i]) continue;
        const std::string& path = *channels_[i].path;
        // An empty path means the component's own object.
        GameObject* target = path.empty() ? &gameObject() : gameObject().find(path);
        std::optional<ColorBinding> color;
        bool colorRead = false, colorChanged = false;
        Color c;
        std::optional<float> alpha;  // written after the colour, which would overwrite it
        for (size_t j = i; j < channels_.size(); ++j) {
            if (done[j] || *channels_[j].path != path) continue;
            // Marked even when the target is missing, so that its other channels do not cause
            // another search.
            done[j] = true;
            if (!target) continue;
            const Channel& ch = channels_[j];
            // Dividing by the total weight allows for weights that do not add up to 1: 10 at
            // weight 0.5 and 20 at 0.25 give 10 / 0.75, about 13.3. A clip fading in alone is
            // therefore applied in full. Held channels gather no weight and use heldValue.
            const float v = ch.weight > 0 ? ch.sum / ch.weight : ch.heldValue;
            if (isColorChannel(ch.property)) {
                if (!colorRead) {
                    colorRead = true;
                    color = bindColor(*target);
                    // Starting from the present colour leaves the components without a curve as
                    // they are.
                    if (color) c = color->get();
                }
                if (color) {
                    setChannel(c, ch.property, v);
                    colorChanged = true;
                }
            } else if (ch.property == AnimProperty::Alpha) {
                alpha = v;
            } else if (ch.property == AnimProperty::SpriteFrame) {
                const auto& frames = ch.held->frames;
                if (frames.empty()) continue;
                // The small addition absorbs rounding, so 2.99999 picks frame 3 and not 2. The
                // clamp keeps values beyond the list on its first or last frame.
                const int idx = std::clamp(static_cast<int>(std::floor(v + 1e-4f)), 0, static_cast<int>(frames.size()) - 1);
                if (auto set = bindSprite(*target)) set(frames[static_cast<size_t>(idx)]);
            } else if (ch.property == AnimProperty::Active) {
                target->setActive(v > 0.5f);
            } else {
                applyTransform(*target, ch.property, v);
            }
        }
        if (colorChanged) color->set(c);
        if (alpha)
            if (auto a = bindAlpha(*target)) a->set(*alpha);
    }
}

}  // namespace core
