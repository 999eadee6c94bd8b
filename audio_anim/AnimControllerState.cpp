/*
 * Builds short display texts for the authored records and finds a clip's index by name, without
 * changing a record.
 */
#include "audio_anim/AnimControllerState.h"

#include <array>
#include <sstream>

#include "core/anim/AnimationClip.h"

namespace {
// Shortest natural form: 0.5, 1, 2.25.
std::string Num(float v) {
    std::ostringstream s;
    // Default stream output keeps six significant digits and drops trailing zeros.
    s << v;
    return s.str();
}
}  // namespace

const char* AnimControllerEvent::TypeName(EventType t) {
    // The enum value is the index, so the names must stay in EventType order: Callback is 6 and
    // reads the seventh entry.
    static constexpr std::array<const char*, 9> kNames{"LoopOffsetAtEnd", "LoopToAtEnd", "LoopToTime",
                                                       "LoopOffsetTime",  "LoopAtEnd",   "Label",
                                                       "Callback",        "PlayParticles", "PlayAudioPlayer"};
    const auto i = static_cast<size_t>(t);
    // A value outside the list, including a negative one turned huge by the cast, gives "?".
    return i < kNames.size() ? kNames[i] : "?";
}

std::string AnimControllerEvent::ToString() const {
    std::string s = TypeName(eventType);
    if (UsesEventTime()) s += " " + Num(eventTime);
    return s;
}

std::string AnimControllerAnimation::ToString() const {
    return animationClip ? animationClip->name() : "undefined";
}

std::string AnimControllerTimeline::ToString() const {
    std::string s = "[" + Num(initialDelay) + ", " + Num(speed) + "]";
    if (!events.empty()) s += "   events:" + std::to_string(events.size());
    return s;
}

int AnimControllerState::GetAnimIndexByName(const std::string& animName) const {
    for (size_t i = 0; i < animations.size(); ++i)
        if (animations[i].animationClip && animations[i].animationClip->name() == animName) return static_cast<int>(i);
    // Callers can't tell this from a match on the first clip.
    return 0;
}

std::string AnimControllerState::ToString() const {
    // An empty state shows its count too, as "Idle (0)".
    if (animations.size() != 1) return name + " (" + std::to_string(animations.size()) + ")";
    return name;
}
