#pragma once
// Time: the frame clock. Scaled time follows timeScale (0 stops it, and with
// it every fixed step and scaled wait); unscaled time always runs.
#include <cstdint>

namespace core {

struct Time {
    double time = 0;          // scaled seconds since start
    double unscaledTime = 0;  // real (or simulated, headless) seconds
    double fixedTime = 0;     // scaled time of the last fixed step
    float deltaTime = 0;      // scaled seconds of this frame
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 1.f / 3.f;  // cap per frame, so a stall does not run hundreds of steps
    uint64_t frameCount = 0;
    uint64_t fixedStepCount = 0;
    int targetFrameRate = 60;
};

// The engine's clock (process-wide; there is one frame loop).
Time& time();

}  // namespace core
