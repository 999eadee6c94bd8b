#pragma once
// Input: taps, drags and keys of one frame.
//
// The mouse stands in for a finger on the desktop (left button = touch).
// Events are collected from SDL at the start of every frame (and from the
// automation script, which injects taps and keys the same way), then read by
// the UI event system and by game code during that frame.
//
// Ownership: the Engine owns the one Input system (core::input()).
#include <SDL.h>

#include <optional>
#include <vector>

#include "core/Engine.h"
#include "core/Math.h"

namespace core {

struct PointerEvent {
    enum class Type { Down, Move, Up, Scroll };
    Type type;
    Vec2 position;  // design pixels
    int pointerId = 0;
    // Scroll: wheel or touchpad movement in notches, +y away from the player
    // (shows what is above), +x to the right.
    Vec2 scroll{};
};

class Input : public EngineSystem {
public:
    explicit Input(Engine& engine);

    // This frame's pointer events, in order.
    const std::vector<PointerEvent>& pointerEvents() const { return frameEvents_; }
    bool pointerHeld() const { return held_; }
    Vec2 pointerPosition() const { return position_; }

    // Keys pressed this frame (SDL key codes: SDLK_a, SDLK_ESCAPE, ...).
    bool keyPressed(SDL_Keycode k) const;
    // A letter key ('a' ... 'z') pressed this frame: the development keys.
    bool letterPressed(char letter) const { return keyPressed(static_cast<SDL_Keycode>(letter)); }
    // The Escape key on desktop, the back key on Android.
    bool backPressed() const { return keyPressed(SDLK_ESCAPE) || keyPressed(SDLK_AC_BACK); }
    // Device tilt in g (x, y as the accelerometer reports them). A phone
    // reads SDL's accelerometer sensor. Where there is none, the desktop
    // stands in: arrow keys held tilt by half a g each way, otherwise the
    // mouse over the window tilts by its offset from the centre (up to half
    // a g at the edges; right and down read negative, as lowering that edge
    // of a phone does). A tilt set by a script or --tilt wins over both, so
    // headless runs can show one. Refreshed at the start of every frame.
    Vec2 acceleration() const { return acceleration_; }
    float accelerationZ() const { return accelerationZ_; }
    bool hasAccelerometer() const { return sensor_ || accelerometer_; }
    void setTiltOverride(std::optional<Vec2> g);
    std::optional<Vec2> tiltOverride() const { return tiltOverride_; }
    // The desktop stand-in's reading for a mouse at `mouse` (design pixels)
    // and the arrow keys held (-1, 0, 1 per axis; 0,0 falls back to the mouse).
    static Vec2 desktopTilt(std::optional<Vec2> mouse, Vec2 arrows, Vec2 designSize);

    // Automation and tests: events delivered at the start of the next frame.
    void injectPointer(PointerEvent e) { pending_.push_back(e); }
    void injectTap(Vec2 designPos);
    void injectKey(SDL_Keycode k) { pendingKeys_.push_back(k); }

    // Reads SDL's queue (window, mouse, touch, keys). Installed as the
    // engine's event pump.
    void pollPlatform();
    void onFrameBegin() override;

private:
    Engine& engine_;
    std::vector<PointerEvent> pending_, frameEvents_;
    std::vector<SDL_Keycode> pendingKeys_, frameKeys_;
    bool held_ = false;
    Vec2 position_{};
    Vec2 mousePosition_{};  // where wheel events happen
    Vec2 acceleration_{};
    float accelerationZ_ = 0;
    SDL_Joystick* accelerometer_ = nullptr;  // older Android builds expose it as a joystick
    SDL_Sensor* sensor_ = nullptr;
    std::optional<Vec2> tiltOverride_;
    bool mouseSeen_ = false;  // the stand-in follows the mouse once it has moved over the window
};

Input& input();

}  // namespace core
