#pragma once
// GlobalUIController: the process-wide navigator between screens (scenes
// that replace everything) and overlays (scenes added on top).
//
// It keeps the current screen name, the back stack of screen names, the
// stack of open overlays with the screen that opened each, and the input
// gate that refuses navigation while a screen change is under way. All
// state is static and survives every scene change; tests call Reset().
//
// Two cases the flow leaves open are settled here: PopScreen with an empty
// back stack does nothing (the current screen stays), and PopOverlay with no
// overlay open does nothing but forget the last owner. A screen change from
// a page without a scene loader loads the next screen at once. A screen nobody
// registered is found out when its load is due: an error line names it, the
// screen that was showing uncovers again with its name and back stack, and
// the gate opens. An overlay nobody registered is refused at once.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/SceneNames.h"
#include "ui/UI_Screen_Base.h"

class GlobalUIController {
public:
    static inline std::string screenName = SceneNames::kTitle;
    static inline std::vector<std::string> screenStack;   // back = top
    static inline std::vector<std::string> overlayStack;  // back = newest
    static inline std::vector<OwnerRef> overlayOwnerStack;
    static inline OwnerRef ownerScreen;
    static inline bool canPressButton = true;
    // The open overlay was a developer start with no screen under it
    // (StartAlone): when it closes, the current screen loads.
    static inline bool overlayOpenAlone = false;
    // A screen change has been asked for and its load not yet requested;
    // while it is, an overlay load that ends must not reopen the gate.
    static inline bool screenChangePending = false;
    // The screen shown when the pending change was asked for, and whether
    // the change pushed it on the back stack (undone if the load fails).
    static inline std::string screenChangeFrom;
    static inline bool screenChangePushed = false;
    // The back key belongs to the newest overlay while one is open: the
    // overlay scene that was newest when the frame's first screen looked at
    // the key (so an overlay that closes on it does not pass it on to the
    // one below in the same frame). Empty: no overlay, every screen answers.
    static inline uint64_t backKeyFrame = UINT64_MAX;
    static inline std::string backKeyScene;
    static inline std::string genericNotificationTitle;
    static inline std::string genericNotificationMessage;
    static inline float genericNotificationTime = 0;
    // Set with the three fields above: the next screen that comes up opens
    // the notification overlay (SceneNames::kNotificationOverlay) once.
    static inline bool genericNotificationPending = false;

    // `fadeTime` is accepted for callers' sake; the fade length is the scene
    // loader's fadeDuration.
    static void StartScreen(const std::string& name, float fadeTime, bool pushScreen);
    static void PopScreen(float fadeTime);
    static void PushScreenName(const std::string& name);
    static void ResetStack(const std::string& firstScreenName);
    // A developer start at `scene` (--scene), with nothing behind it: loads
    // it. A screen is taken as if the player had come from `home`, so back
    // leads there (nowhere when it is `home`); an overlay opens over nothing
    // and `home` comes up when it closes.
    static void StartAlone(const std::string& scene, bool overlay, const std::string& home);
    static void StartOverlayDontCallThisDirectly(const std::string& name, UI_Screen_Base* owner);
    static void PopOverlay();
    // The cover of a screen change is complete: load the next screen.
    static void DoLoad();

    // Back to the start-of-process state (tests, and a developer start).
    static void Reset();
};
