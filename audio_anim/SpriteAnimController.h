#pragma once
// SpriteAnimController: flips through a list of pictures on a world sprite
// or a UI image — a flag flapping, eyes blinking, a sparkle twinkling. It
// plays by itself when the authors set it up standalone (`standaloneControl`),
// or is driven from code (Loop, SetFrameIndex, SetNormalizedFrame).
//
// Modes: Manual (frames set from outside), Play (at `speed` frames a second,
// negative runs backwards) and Random (a random frame each 1/speed seconds).
// At either end of a Play run the end mode stops, loops, bounces, removes
// the object, or pauses for a random while and loops.
//
// Ownership: a component; the renderer and the image are borrowed and may
// both be set (each shows the frame).
#include <string>
#include <vector>

#include "audio_anim/EffectRandom.h"
#include "core/Component.h"
#include "core/ui/Image.h"

namespace core {
class SpriteRenderer;
}

class SpriteAnimController : public core::Component {
public:
    enum class Mode { Manual = 0, Play = 1, Random = 2 };
    enum class EndMode { Stop = 0, Loop = 1, Bounce = 2, Destroy = 3, PauseThenLoop = 4 };

    // ---- authored ----------------------------------------------------------------
    std::string id;  // for the authors
    std::vector<core::ui::Sprite> spriteList;
    core::SpriteRenderer* spriteRenderer = nullptr;
    core::ui::Image* imageRenderer = nullptr;
    bool standaloneControl = false;
    Mode standaloneMode = Mode::Play;
    EndMode standaloneEndMode = EndMode::Loop;
    float standaloneAnimSpeed = 1;  // frames per second
    int standaloneInitialFrame = 0;
    float endPauseTimeRangeMin = 0, endPauseTimeRangeMax = 0;  // PauseThenLoop

    // ---- run time ----------------------------------------------------------------
    EndMode endMode = EndMode::Loop;
    Mode mode = Mode::Manual;
    float currentFrame = 0;
    float speed = 0;
    float randomTimer = 0;
    bool isPaused = false;
    int state = 0;  // 1 while pausing at the end
    float pauseTimer = 0;

    void SetSpriteList(std::vector<core::ui::Sprite> list) { spriteList = std::move(list); }
    void SetFrameIndex(int index);
    // Frame (count - 1) * nframe, rounded to the nearest (halves to even).
    void SetNormalizedFrame(float nframe);
    // Plays from frame 0 at `_speed` frames a second, looping.
    void Loop(float _speed);
    void Pause(bool paused) { isPaused = paused; }
    bool IsOnLastFrame() const { return currentFrame >= static_cast<float>(spriteList.size()) - 1; }
    // The frame at `index`, clamped to the list; an empty picture when there is none.
    core::ui::Sprite GetSprite(int index) const;
    // The list index shown for the current frame.
    int ShownIndex() const;

    void awake() override { mode = Mode::Manual; }
    void start() override;
    void update(float dt) override;

private:
    void Show();
    void PlayStep(float dt);

    EffectRandom random_;
};
