/*
 * Turns SDL events and injected ones into a stable set of input for each frame. pollPlatform
 * drains SDL's queue into the pending lists, which the inject calls also fill, and refreshes the
 * tilt reading. onFrameBegin then makes the pending lists the current frame's, so whatever is
 * queued after that swap waits for the next frame. Queries read only the frame lists and the state
 * derived from them, and reading an event doesn't consume it.
 */
#include "core/Input.h"

#include <algorithm>

#include "core/Device.h"
#include "core/Renderer.h"

namespace core {

// Dereferences the engine's Input without a check, so one must be registered before the first
// call.
Input& input() { return *engine().system<Input>(); }

Input::Input(Engine& engine) : engine_(engine) {
    SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_JOYSTICK);
    // A phone's accelerometer is an SDL sensor; older Android builds of SDL
    // expose it as a joystick instead. The desktop has neither.
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0)
        for (int i = 0; i < SDL_NumSensors() && !sensor_; ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) sensor_ = SDL_SensorOpen(i);
    // Joysticks are searched only when no sensor was opened, so at most one of the two handles is
    // set.
    for (int i = 0; i < SDL_NumJoysticks() && !sensor_; ++i) {
        const char* n = SDL_JoystickNameForIndex(i);
        // Leaving out the first letter matches both "Accelerometer" and "accelerometer".
        if (n && std::string(n).find("ccelerometer") != std::string::npos) {
            accelerometer_ = SDL_JoystickOpen(i);
            break;
        }
    }
    // The pump captures this, so it must not run once this Input is gone.
    engine.setEventPump([this] { pollPlatform(); });
}

bool Input::keyPressed(SDL_Keycode k) const {
    return std::find(frameKeys_.begin(), frameKeys_.end(), k) != frameKeys_.end();
}

// Both events land in the same frame, so pointerHeld() is already false when that frame is read;
// the tap shows only in pointerEvents().
void Input::injectTap(Vec2 p) {
    pending_.push_back({PointerEvent::Type::Down, p, 0});
    pending_.push_back({PointerEvent::Type::Up, p, 0});
}

void Input::pollPlatform() {
    // SDL's renderer already scales mouse and finger events into its
    // logical size (the design resolution): mouse positions arrive in design
    // pixels and finger positions as fractions of the design area.
    Renderer* r = engine_.system<Renderer>();
    // Without a renderer the size is 1 x 1, which leaves finger positions as plain fractions.
    const Vec2 design = r ? Vec2{static_cast<float>(r->designWidth()), static_cast<float>(r->designHeight())} : Vec2{1, 1};
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: engine_.requestQuit(); break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also makes mouse events out of touches. Skipping those here and below keeps
                // one finger from being counted twice, since the finger cases already report it.
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    pending_.push_back({PointerEvent::Type::Down, Vec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), 0});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    pending_.push_back({PointerEvent::Type::Up, Vec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), 0});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) {
                    mousePosition_ = Vec2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                    mouseSeen_ = true;
                    pending_.push_back({PointerEvent::Type::Move, mousePosition_, 0});
                }
                break;
            case SDL_MOUSEWHEEL:
                if (e.wheel.which != SDL_TOUCH_MOUSEID) {
                    // A flipped wheel (natural scrolling) reports reversed signs; multiplying by
                    // -1 restores the convention of PointerEvent::scroll.
                    const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
                    pending_.push_back({PointerEvent::Type::Scroll, mousePosition_, 0,
                                        Vec2(e.wheel.preciseX * flip, e.wheel.preciseY * flip)});
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // On a 1080 x 1920 design, a touch at (0.5, 0.25) becomes (540, 480).
                const Vec2 p{e.tfinger.x * design.x, e.tfinger.y * design.y};
                const auto t = e.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                               : e.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                        : PointerEvent::Type::Move;
                pending_.push_back({t, p, static_cast<int>(e.tfinger.fingerId)});
                break;
            }
            case SDL_KEYDOWN: {
                // A held key counts as one press, not one for each auto-repeat.
                if (e.key.repeat) break;
                // Desktop habits: F11 and Alt+Enter switch full screen.
                const bool altEnter = (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                                      (e.key.keysym.mod & KMOD_ALT);
                if (e.key.keysym.sym == SDLK_F11 || altEnter) {
                    if (Renderer* rr = engine_.system<Renderer>()) rr->toggleFullscreen();
                    // The full-screen shortcuts stop here, so game code never sees them as key
                    // presses.
                    break;
                }
                pendingKeys_.push_back(e.key.keysym.sym);
                break;
            }
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine_.sendApplicationFocus(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine_.sendApplicationFocus(false);
                break;
            case SDL_APP_WILLENTERBACKGROUND: engine_.sendApplicationPause(true); break;
            case SDL_APP_DIDENTERFOREGROUND: engine_.sendApplicationPause(false); break;
            default: break;
        }
    }
    if (tiltOverride_) {
        acceleration_ = *tiltOverride_;
        accelerationZ_ = 0;
    } else if (sensor_) {
        float g[3] = {};
        // SDL gives m/s², so dividing by standard gravity yields g. A failed read keeps the
        // previous reading.
        if (SDL_SensorGetData(sensor_, g, 3) == 0) {
            acceleration_ = Vec2{g[0], g[1]} * (1.f / SDL_STANDARD_GRAVITY);
            accelerationZ_ = g[2] / SDL_STANDARD_GRAVITY;
        }
    } else if (accelerometer_) {
        // A full deflection of 32767 gives 2 g, and about 16384 gives 1 g.
        constexpr float scale = 1.f / 32767.f * 2.f;  // SDL reports +-2 g over the axis range
        acceleration_ = {SDL_JoystickGetAxis(accelerometer_, 0) * scale, SDL_JoystickGetAxis(accelerometer_, 1) * scale};
        accelerationZ_ = SDL_JoystickGetAxis(accelerometer_, 2) * scale;
    } else if (!engine_.headless()) {
        const Uint8* keys = SDL_GetKeyboardState(nullptr);
        // The key state holds 1 or 0 for each key, so opposite arrows held together cancel to 0.
        const Vec2 arrows{static_cast<float>(keys[SDL_SCANCODE_RIGHT] - keys[SDL_SCANCODE_LEFT]),
                          static_cast<float>(keys[SDL_SCANCODE_DOWN] - keys[SDL_SCANCODE_UP])};
        // A mouse that has left the window, or hasn't moved yet, counts as absent, and the tilt is
        // then zero unless arrows are held.
        const bool overWindow = r && r->window() && SDL_GetMouseFocus() == r->window();
        acceleration_ = desktopTilt(overWindow && mouseSeen_ ? std::optional<Vec2>(mousePosition_) : std::nullopt, arrows, design);
    }
}

void Input::setTiltOverride(std::optional<Vec2> g) {
    tiltOverride_ = g;
    // Applied at once, so a reader needn't wait for the next poll. Clearing the override keeps the
    // last value until that poll.
    if (g) acceleration_ = *g;
}

// Arrows take precedence over the mouse: right alone gives (-0.5, 0). On a 1080 x 1920 design a
// mouse at (810, 960) is halfway from the centre to the right edge, so x is 0.5 and the tilt is
// -0.25 g on x and zero on y. A missing mouse or an empty design size gives no tilt, which also
// avoids dividing by zero.
Vec2 Input::desktopTilt(std::optional<Vec2> mouse, Vec2 arrows, Vec2 designSize) {
    constexpr float kMaxTilt = 0.5f;  // g
    if (arrows.x != 0 || arrows.y != 0) return arrows * -kMaxTilt;
    if (!mouse || designSize.x <= 0 || designSize.y <= 0) return {};
    const Vec2 half = designSize * 0.5f;
    // Positions beyond an edge are clamped, so the tilt stays within half a g on each axis.
    const float x = std::clamp((mouse->x - half.x) / half.x, -1.f, 1.f);
    const float y = std::clamp((mouse->y - half.y) / half.y, -1.f, 1.f);
    return Vec2{x, y} * -kMaxTilt;
}

void Input::onFrameBegin() {
    // The swap hands last frame's buffer to pending_, and clearing it keeps its capacity for
    // reuse.
    frameEvents_.swap(pending_);
    pending_.clear();
    frameKeys_.swap(pendingKeys_);
    pendingKeys_.clear();
    // Events are replayed in order, so the last one decides: a Down followed by an Up in one frame
    // ends as not held.
    for (auto& ev : frameEvents_) {
        position_ = ev.position;
        if (ev.type == PointerEvent::Type::Down) held_ = true;
        if (ev.type == PointerEvent::Type::Up) held_ = false;
    }
}

}  // namespace core
