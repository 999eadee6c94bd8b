/*
 * Turns a list of item definitions into timed fades on canvas groups. StartSequence walks the
 * definitions once with a running time cursor; each entry's Init stores its own countdown and
 * hands back the moved cursor. From then on update passes the frame time to the entries, which run
 * separate state machines. They share the sequencer's fade time and its sequencePaused flag, which
 * a button item sets and its press clears.
 */
#include "ui/UI_Sequencer2.h"

#include <algorithm>
#include <sstream>

#include "core/Log.h"
#include "core/ui/Button.h"
#include "core/ui/CanvasGroup.h"
#include "ui/UIHelper.h"

using Mode = UI_Sequencer2_ItemDef::Mode;
using State = UI_Sequencer2_ItemRuntime::State;

namespace {
// Indexed by the integer value of Mode, so the order must follow the enum.
constexpr const char* kModeNames[] = {"Appear",   "Pause",     "ResetTime",   "SetDelayMultiplier", "AppearThenDisappear",
                                      "WaitForButtonPress", "Disappear", "SetInactive", "Spacer"};
}  // namespace

const char* UI_Sequencer2_ItemDef::ModeName(Mode m) {
    const auto i = static_cast<size_t>(m);
    return i < std::size(kModeNames) ? kModeNames[i] : "?";
}

bool UI_Sequencer2_ItemDef::NamesElement(Mode m) {
    return m == Mode::Appear || m == Mode::AppearThenDisappear || m == Mode::WaitForButtonPress || m == Mode::Disappear ||
           m == Mode::SetInactive;
}

bool UI_Sequencer2_ItemDef::HasTime(Mode m) { return m != Mode::ResetTime && m != Mode::SetInactive && m != Mode::Spacer; }

std::string UI_Sequencer2_ItemDef::ToString() const {
    if (mode == Mode::Spacer) return std::string(43, '=');
    std::ostringstream s;
    s << "[" << ModeName(mode) << "] ";
    if (NamesElement(mode)) s << (gameObject ? "[" + gameObject->name() + "] " : std::string("[no element] "));
    if (mode != Mode::ResetTime && mode != Mode::SetInactive) s << "(time:" << time << ") ";
    return s.str();
}

// ---- runtime entries ---------------------------------------------------------

void UI_Sequencer2_ItemRuntime::Init_SetupCanvasGroup() {
    if (!def.gameObject) return;
    canvasGroup = def.gameObject->getComponent<core::ui::CanvasGroup>();
    if (!canvasGroup) canvasGroup = &def.gameObject->addComponent<core::ui::CanvasGroup>();
}

// Spacers, SetInactive items and items whose element is missing return the cursor unchanged, so
// they do not delay what follows.
float UI_Sequencer2_ItemRuntime::Init(UI_Sequencer2* owner, const UI_Sequencer2_ItemDef& d, float c) {
    sequencer = owner;
    def = d;
    switch (d.mode) {
        case Mode::Appear:
        case Mode::AppearThenDisappear:
        case Mode::Disappear:
            if (!d.gameObject) {
                state = State::GameObjectDoesntExist;
                return c;
            }
            Init_SetupCanvasGroup();
            canvasGroup->alpha = 0;
            break;
        case Mode::Pause:
            return (c + d.time) * owner->delayMultiplier;
        case Mode::WaitForButtonPress:
            if (!d.gameObject) {
                state = State::GameObjectDoesntExist;
                return c;
            }
            // This mode leaves the opacity alone, but UpdateFromController stops an entry that has
            // no group, so the wait would not take effect without one.
            Init_SetupCanvasGroup();
            button = d.gameObject->getComponent<core::ui::Button>();
            if (button) UIHelper::AddButton(button, [this](core::GameObject* go) { ButtonPressed(go); });
            break;
        case Mode::SetInactive:
            if (!d.gameObject) {
                state = State::GameObjectDoesntExist;
                return c;
            }
            Init_SetupCanvasGroup();
            canvasGroup->alpha = 0;
            core::logDebug("Set canvas to 0 :" + d.gameObject->name());
            // Returns before a countdown is set: the element is hidden at scheduling time,
            // wherever the item stands in the list, and the entry stays Stopped.
            return c;
        default:
            return c;
    }
    state = State::InitialWait;
    // With a multiplier of 1 and a cursor of 0.5, an item of time 1 waits 0.5 seconds and returns
    // 1.5 for the next one. Its time delays what follows, not the item itself.
    timer = owner->delayMultiplier * c;
    return c + d.time;
}

void UI_Sequencer2_ItemRuntime::UpdateFromController(float dt) {
    // Pauses and spacers have no group, as they did their work while scheduling. A missing element
    // keeps its own state, which tells it from a finished item.
    if (!canvasGroup) {
        if (state != State::GameObjectDoesntExist) state = State::Stopped;
        return;
    }
    const float fade = sequencer->fadeTime;
    switch (state) {
        case State::InitialWait:
            timer -= dt;
            if (timer > 0) return;
            switch (def.mode) {
                case Mode::Appear:
                case Mode::AppearThenDisappear: state = State::Transforming; break;
                case Mode::WaitForButtonPress: state = State::WaitForButtonPress; break;
                case Mode::Disappear: state = State::Disappearing; break;
                default: return;
            }
            timer = timerMax = fade;
            // A zero-length fade lands on its end opacity in this same frame.
            if (timerMax <= 0) UpdateFromController(0);
            return;
        case State::Transforming:
            timer = std::max(timer - dt, 0.f);
            // With a fade of 0.5, a first step of 0.1 leaves timer at 0.4 and alpha at 0.2. The
            // check on timerMax avoids dividing zero by zero.
            canvasGroup->alpha = timerMax > 0 ? 1 - timer / timerMax : 1;
            if (timer <= 0) {
                if (def.mode == Mode::AppearThenDisappear) {
                    state = State::PausingBeforeDisappear;
                    timer = def.fadeOffDelay;
                } else {
                    state = State::Stopped;
                }
            }
            return;
        case State::PausingBeforeDisappear:
            timer -= dt;
            if (timer <= 0) {
                state = State::Disappearing;
                timer = timerMax = fade;
            }
            return;
        case State::Disappearing:
            timer = std::max(timer - dt, 0.f);
            canvasGroup->alpha = timerMax > 0 ? timer / timerMax : 0;
            if (timer <= 0) state = State::Stopped;
            return;
        case State::WaitForButtonPress:
            // Set again on each update spent in this state, so clearing the flag is not enough to
            // resume: ButtonPressed must change the state too.
            sequencer->sequencePaused = true;
            return;
        default:
            return;
    }
}

void UI_Sequencer2_ItemRuntime::ButtonPressed(core::GameObject* /*go*/) {
    if (sequencer) sequencer->sequencePaused = false;
    // A press during the initial wait also ends the item, and the timeline then does not halt for
    // it.
    state = State::ButtonHasBeenPressed;
}

// ---- the sequencer --------------------------------------------------------------

void UI_Sequencer2::start() {
    if (!waitForTrigger) StartSequence();
}

void UI_Sequencer2::TriggerFromCode() {
    core::logError("started from code");
    if (!isActive && waitForTrigger) StartSequence();
}

void UI_Sequencer2::StartSequence() {
    // Entries hold button listeners that point at them: a second schedule
    // would leave the first one's listeners dangling.
    if (isActive) return;
    if (buttonGotIt) UIHelper::AddButton(buttonGotIt, [this](core::GameObject* go) { PressedGotIt(go); });
    runtimeItems.clear();
    float c = delayMultiplier * initialDelay;
    for (const auto& d : itemDefsList) {
        if (d.mode == Mode::SetDelayMultiplier) {
            // Applies to the items after this one; earlier entries have already computed their
            // countdowns.
            delayMultiplier = d.time;
        } else if (d.mode == Mode::ResetTime) {
            // Moves the cursor back to the start, so the following items can overlap the earlier
            // ones.
            c = delayMultiplier * initialDelay;
        } else {
            auto entry = std::make_unique<UI_Sequencer2_ItemRuntime>();
            c = entry->Init(this, d, c);
            runtimeItems.push_back(std::move(entry));
        }
    }
    isActive = true;
}

void UI_Sequencer2::PressedGotIt(core::GameObject* /*go*/) { core::logError("Pressed Got It"); }

void UI_Sequencer2::CopyRangeInclusive() {
    const int size = static_cast<int>(itemDefsList.size());
    const int last = std::min(range1, size - 1);
    if (range0 < 0 || range0 > last) return;
    // Collected apart first, because a vector's insert must not be given iterators into itself.
    // With 4 items and a range of 1 to 9, last is 3 and the list grows to 7.
    std::vector<UI_Sequencer2_ItemDef> copies;
    for (int i = range0; i <= last; ++i) copies.push_back(itemDefsList[static_cast<size_t>(i)].Clone());
    itemDefsList.insert(itemDefsList.end(), copies.begin(), copies.end());
}

void UI_Sequencer2::update(float dt) {
    // A pause freezes countdowns and running fades alike. It is tested before the loop, so entries
    // after the one that sets it still get this frame's update.
    if (!isActive || sequencePaused) return;
    for (auto& e : runtimeItems) e->UpdateFromController(dt);
}
