#pragma once
// UI_Sequencer2: a timeline over UI elements. The authors list items (show
// this element, wait, hide that one, wait for this button...); each item's
// start time is the sum of the item times before it, and elements fade in
// and out through the opacity of their canvas group. A wait-for-button item
// halts the whole timeline until its button is pressed. A sequencer starts
// on its own before its first frame unless waitForTrigger is set, in which
// case TriggerFromCode starts it (tutorial pages); it never starts twice.
//
// Ownership: a component on any object. The items borrow elements of the
// same scene; canvas groups are added to elements that lack one.
#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/GameObject.h"

namespace core::ui {
class Button;
class CanvasGroup;
}  // namespace core::ui
class UI_Sequencer2;

struct UI_Sequencer2_ItemDef {
    enum class Mode {
        Appear = 0,
        Pause = 1,
        ResetTime = 2,
        SetDelayMultiplier = 3,
        AppearThenDisappear = 4,
        WaitForButtonPress = 5,
        Disappear = 6,
        SetInactive = 7,
        Spacer = 8,
    };
    Mode mode = Mode::Appear;
    core::GameObject* gameObject = nullptr;
    float time = 1;
    float fadeOffDelay = 1;

    UI_Sequencer2_ItemDef Clone() const { return *this; }
    // The authoring list's label.
    std::string ToString() const;
    static const char* ModeName(Mode m);
    // Modes that act on an element, and those with a time.
    static bool NamesElement(Mode m);
    static bool HasTime(Mode m);
};

class UI_Sequencer2_ItemRuntime {
public:
    enum class State {
        InitialWait = 0,
        Transforming = 1,
        Stopped = 2,
        GameObjectDoesntExist = 3,
        PausingBeforeDisappear = 4,
        Disappearing = 5,
        WaitForButtonPress = 6,
        ButtonHasBeenPressed = 7,
    };
    UI_Sequencer2* sequencer = nullptr;
    UI_Sequencer2_ItemDef def;
    float timer = 0, timerMax = 0;
    State state = State::Stopped;
    core::ui::CanvasGroup* canvasGroup = nullptr;
    core::ui::Button* button = nullptr;

    // Schedules the item at cursor `currentTime`; returns the new cursor.
    float Init(UI_Sequencer2* owner, const UI_Sequencer2_ItemDef& d, float currentTime);
    void Init_SetupCanvasGroup();
    void UpdateFromController(float dt);
    void ButtonPressed(core::GameObject* go);
};

class UI_Sequencer2 : public core::Component {
public:
    std::vector<UI_Sequencer2_ItemDef> itemDefsList;
    float fadeTime = 0.5f;
    float delayMultiplier = 1.0f;
    float initialDelay = 0.5f;
    core::ui::Button* buttonGotIt = nullptr;
    bool waitForTrigger = false;
    // Entries live at stable addresses: their buttons call back into them.
    std::vector<std::unique_ptr<UI_Sequencer2_ItemRuntime>> runtimeItems;
    bool sequencePaused = false;
    bool isActive = false;
    int range0 = 0, range1 = 0;

    void TriggerFromCode();
    void StartSequence();
    void SetPause(bool paused) { sequencePaused = paused; }
    void PressedGotIt(core::GameObject* go);
    // Appends copies of items range0 ... range1 (inclusive) to the end. A
    // range reaching past the end copies only the items that exist; a range
    // with range0 > range1 or starting past the end copies nothing.
    void CopyRangeInclusive();

    void start() override;
    void update(float dt) override;
};
