#pragma once
// UIHelper: the one way buttons are wired. A handler registered here runs
// first on every click, then the shared click sound plays (only while the
// button is interactable at that moment).
//
// The sound itself belongs to the music controller; until it is plugged in
// through buttonClickSound, clicks are silent. Registrations are never
// removed: wiring a button twice calls the handler twice.
#include <functional>

#include "core/GameObject.h"
#include "core/ui/Button.h"

class UIHelper {
public:
    using ButtonFunctionDelegate = std::function<void(core::GameObject*)>;
    using ButtonFunctionDelegateNoData = std::function<void()>;

    // Plays the shared button-press sound for a click of this button. The
    // audio layer installs it; empty means no sound.
    static inline std::function<void(core::ui::Button&)> buttonClickSound;

    static void AddButton(core::ui::Button* b, ButtonFunctionDelegate cbName, bool playClickSound = true);
    static void AddButton(core::ui::Button* b, ButtonFunctionDelegateNoData cbName, bool playClickSound);
    // The button on `go` (the object itself), or none.
    static core::ui::Button* GetButton(core::GameObject* go);
};
