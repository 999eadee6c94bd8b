/*
 * Drives an object's clip playback from a list of named states. SetState finds a state, StartClip
 * picks one of its clips and cross-fades to it, and StartTimeline rewinds the state's first
 * timeline. On update, ClipStep fires the clip's timed events and, at the clip end, takes a queued
 * request and applies the play mode, while TimelineStep advances a separate clock. These steps
 * share currentState, its currentAnim and currentEngineAnimationState; callbacks can change them
 * in mid-frame, so they are checked again afterwards.
 */
#include "audio_anim/AnimController.h"

#include "audio_anim/AudioPlayer.h"
#include "core/Log.h"
#include "core/anim/Animation.h"
#include "core/gfx/ParticleBurst.h"

using EventType = AnimControllerEvent::EventType;
using PlayMode = AnimControllerState::PlayMode;
using MultiClipMode = AnimControllerState::MultiClipMode;

// ---- looking up ----------------------------------------------------------------------

AnimControllerState* AnimController::GetStateByName(const std::string& stateName) {
    // The first match wins, so of two states with the same name the later one can't be entered.
    for (auto& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

int AnimController::GetAnimIndexByName(const std::string& stateName, const std::string& nm) {
    const AnimControllerState* s = GetStateByName(stateName);
    // 0 also stands for an unknown state or clip, so an unmatched clip name in a SetFromCode state
    // selects its first clip.
    return s ? s->GetAnimIndexByName(nm) : 0;
}

bool AnimController::IsInState(const std::string& stateName) const {
    return currentState && currentState->name == stateName;
}

std::vector<std::string> AnimController::StateNames() const {
    std::vector<std::string> names;
    for (const auto& s : states) names.push_back(s.name);
    return names;
}

void AnimController::LogStateNameConstants() const {
    for (const auto& s : states) core::logDebug("inline constexpr const char* " + s.name + " = \"" + s.name + "\";");
}

// ---- entering states -----------------------------------------------------------------

void AnimController::InitFromContainer() {
    // Without a current state both steps of update return at once. Entries in stateQueue are kept.
    currentState = nullptr;
    if (anim) anim->stop();
}

void AnimController::start() {
    // Returning here keeps a state that code has already set; past this point the automatic state
    // replaces it.
    if (!playAutomatically) return;
    currentState = nullptr;
    if (anim) anim->stop();
    SetState(playAutomaticState, 0);
}

// currentState has to change first, because StartClip and StartTimeline both read it. Requests
// already in stateQueue stay there and follow at later clip ends.
void AnimController::SetState(const std::string& stateName, int animIndex) {
    currentState = GetStateByName(stateName);
    if (!currentState) {
        core::logError("Unknown anim state " + stateName);
        return;
    }
    StartClip(animIndex);
    StartTimeline();
}

void AnimController::SetState(const std::string& stateName, const std::string& animName) {
    SetState(stateName, GetAnimIndexByName(stateName, animName));
}

// Only ClipStep empties the queue, and it needs a current state with a clip started, so a request
// made on an idle controller waits until SetState has been called.
void AnimController::QueueState(const std::string& stateName, int animIndex) {
    stateQueue.push_back({stateName, animIndex});
}

void AnimController::QueueState(const std::string& stateName, const std::string& animName) {
    // The name is turned into an index now, not when the request is taken.
    QueueState(stateName, GetAnimIndexByName(stateName, animName));
}

void AnimController::StartClip(int animIndex) {
    if (!anim || !currentState) return;
    AnimControllerState& st = *currentState;
    const int count = static_cast<int>(st.animations.size());
    // A state without clips, or an index outside them, is a content fault:
    // it plays nothing rather than read past the list.
    if (count == 0) return;
    int index = 0;
    switch (st.multiClipMode) {
        case MultiClipMode::Random:
            index = random_.RandBetweenInt(gameObject().path(), 0, count - 1);
            break;
        case MultiClipMode::SetFromCode:
            if (animIndex < 0 || animIndex >= count) {
                core::logError("clip index " + std::to_string(animIndex) + " outside the state " + st.name);
                return;
            }
            index = animIndex;
            break;
        case MultiClipMode::Sequential:
            // Moves on before playing: the first start of a state plays its
            // second clip, and the first clip closes the first round.
            st.currentSequenceIndex += 1;
            // The index lives in the state, so a later visit continues the round: three clips give
            // 1, 2, 0, 1. A single clip wraps straight back to 0.
            if (st.currentSequenceIndex >= count) st.currentSequenceIndex = 0;
            index = st.currentSequenceIndex;
            break;
    }
    AnimControllerAnimation& rec = st.animations[static_cast<size_t>(index)];
    st.currentAnim = &rec;
    if (!rec.animationClip) return;
    const std::string& clipName = rec.animationClip->name();
    // The lookup by name below needs the clip to be registered with anim, so it is added on first
    // use.
    if (!anim->getClip(clipName)) anim->addClip(rec.animationClip);
    core::AnimationState* playing = anim->state(clipName);
    if (!playing) return;
    const float draw = random_.RandBetweenFloat(gameObject().path(), 0, 1);
    // A range of 0.8 to 1.2 with a draw of 0.25 gives 0.8 + 0.4 * 0.25 = 0.9.
    playing->setSpeed(st.speedRange.min + (st.speedRange.max - st.speedRange.min) * draw);
    // ClampForever lets the time run past the length, which the end tests in RunClipEvents and
    // ClipStep rely on. TakeSettingFromClip leaves the wrap mode as it is.
    if (st.playMode != PlayMode::TakeSettingFromClip) anim->setWrapMode(core::WrapMode::ClampForever);
    anim->crossFade(clipName, rec.crossFadeTime);
    anim->animateOnlyIfVisible = true;
    for (auto& e : rec.events) e.ResetForStart();
    currentEngineAnimationState = playing;
}

void AnimController::StartTimeline() {
    if (!currentState || currentState->timelines.empty()) return;
    // Only the first timeline of a state is run. The pointer is kept per state, and TimelineStep
    // follows the current state's, so leaving a state halts its clock.
    AnimControllerTimeline& tl = currentState->timelines.front();
    currentState->currentTimeline = &tl;
    tl.Reset();
    for (auto& e : tl.events) e.ResetForStart();
}

// ---- every frame -----------------------------------------------------------------------

void AnimController::PlaySound(AudioPlayer& player) {
    // The player's random clip and pitch come from this controller's draws.
    random_.Isolated(gameObject().path(), [&player] { player.Play(); });
}

void AnimController::update(float dt) {
    if (anim) ClipStep();
    TimelineStep(dt);
}

// Goes through the events in list order, not time order. A loop event whose condition holds moves
// the time and ends the pass, so events listed after it wait for a later frame. The caller must
// have checked that currentState and currentAnim are set.
bool AnimController::RunClipEvents() {
    const size_t count = currentState->currentAnim->events.size();
    for (size_t i = 0; i < count; ++i) {
        // A callback may have entered another state: read the event afresh.
        if (!currentState || !currentState->currentAnim || !currentEngineAnimationState) return false;
        auto& events = currentState->currentAnim->events;
        // count belongs to the list the pass began with; a state entered by a callback may have
        // fewer events.
        if (i >= events.size()) return false;
        AnimControllerEvent& ev = events[i];
        core::AnimationState& clip = *currentEngineAnimationState;
        const float time = clip.time(), length = clip.length();
        switch (ev.eventType) {
            case EventType::LoopOffsetAtEnd:
                if (time < length) break;
                clip.setTime(length);
                // With a length of 2 and a loopOffset of -0.5 the time goes to 1.5, so the last
                // half second repeats.
                clip.setTime(length + ev.loopOffset);
                return true;
            case EventType::LoopToAtEnd:
                if (time < length) break;
                clip.setTime(length);
                clip.setTime(ev.loopTime);
                return true;
            case EventType::LoopToTime:
                if (time < ev.eventTime) break;
                clip.setTime(length);
                // loopTime should lie before eventTime; otherwise the condition holds again on the
                // next frame and the clip is held there.
                clip.setTime(ev.loopTime);
                return true;
            case EventType::LoopOffsetTime:
                if (time < ev.eventTime) break;
                clip.setTime(length);
                // The target is counted from the clip end, not from eventTime: length 2, eventTime
                // 1 and loopOffset -1.5 jump from 1 to 0.5.
                clip.setTime(length + ev.loopOffset);
                return true;
            case EventType::LoopAtEnd:
                if (time < length) break;
                // Any time past the end is dropped here, whereas PlayMode::Loop carries it over.
                clip.setTime(0);
                return true;
            case EventType::Label:
                break;
            case EventType::Callback:
                if (ev.hasHappened || time < ev.eventTime) break;
                // Marked before the call, because a callback that restarts this same state re-arms
                // the event, and a later mark would undo that.
                ev.hasHappened = true;
                if (eventCallback) eventCallback(*currentState, ev);
                break;
            case EventType::PlayParticles:
                if (ev.hasHappened || time < ev.eventTime) break;
                ev.hasHappened = true;
                if (ev.particles) ev.particles->play();
                break;
            case EventType::PlayAudioPlayer:
                if (ev.hasHappened || time < ev.eventTime) break;
                ev.hasHappened = true;
                if (ev.audioPlayer) PlaySound(*ev.audioPlayer);
                break;
        }
    }
    return false;
}

void AnimController::ClipStep() {
    if (!currentState || !currentState->currentAnim || !currentEngineAnimationState) return;
    if (RunClipEvents()) return;
    // An event callback may have asked for an unknown state, which leaves currentState null.
    if (!currentState || !currentEngineAnimationState) return;

    // Reads the member on each call, since the queue step below can replace the playing clip
    // between two tests.
    auto atEnd = [this] {
        return currentEngineAnimationState &&
               currentEngineAnimationState->time() >= currentEngineAnimationState->length();
    };
    if (!stateQueue.empty() && atEnd()) {
        // Copied because pop_front destroys the entry while SetState still needs its name.
        const StateQueueItem next = stateQueue.front();
        stateQueue.pop_front();
        SetState(next.animName, next.animIndex);
        if (!currentState) return;
    }
    if (!atEnd()) return;
    AnimControllerState& st = *currentState;
    switch (st.playMode) {
        case PlayMode::LoopWithRestart:
            // Random and Sequential states choose afresh here; the 0 counts only for SetFromCode,
            // which goes to its first clip.
            StartClip(0);
            break;
        case PlayMode::Loop:
            // Subtracting the length keeps the overshoot, so the rhythm holds: length 1 and time
            // 1.05 continue at 0.05.
            currentEngineAnimationState->setTime(currentEngineAnimationState->time() -
                                                 currentEngineAnimationState->length());
            if (st.currentAnim)
                for (auto& e : st.currentAnim->events) e.ResetForLoop();
            break;
        case PlayMode::Once:
            if (oneShotAnimEndedCB) oneShotAnimEndedCB(st);
            // The callback may have moved on already; only the state that
            // ended goes on to its next one.
            if (currentState == &st && !st.nextState.empty()) SetState(st.nextState, 0);
            break;
        case PlayMode::TakeSettingFromClip:
            break;
    }
}

void AnimController::TimelineStep(float dt) {
    if (!currentState || !currentState->currentTimeline) return;
    AnimControllerTimeline& tl = *currentState->currentTimeline;
    // The timer starts at -initialDelay and is scaled by speed, so a delay of 0.5 lasts half a
    // second at speed 1 and a quarter at speed 2.
    tl.timer += dt * tl.speed;
    if (tl.timer >= tl.max) {
        // Wrapping returns to about 0, not to -initialDelay, so the delay applies to the first
        // round only.
        tl.timer -= tl.max;
        for (auto& e : tl.events) e.ResetForLoop();
    }
    for (auto& e : tl.events) {
        if (e.hasHappened || e.eventTime > tl.timer) continue;
        // Only particles and sounds act on a timeline; other event types are passed over and stay
        // unmarked.
        if (e.eventType == EventType::PlayParticles) {
            e.hasHappened = true;
            if (e.particles) e.particles->play();
        } else if (e.eventType == EventType::PlayAudioPlayer) {
            e.hasHappened = true;
            if (e.audioPlayer) {
                PlaySound(*e.audioPlayer);
                core::logDebug(" audio played");
            }
        }
    }
}
