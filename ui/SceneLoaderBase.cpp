#include "ui/SceneLoaderBase.h"

#include "core/Time.h"

void SceneLoaderBase::ApplyAlpha(float a) {
    alpha = a;
    if (fadeOverlay) fadeOverlay->SetAlpha(a);
}

void SceneLoaderBase::BeginUncover() {
    stopTask(fadeTask_);
    fadeTask_ = startTask(FadeOutCoroutine());
}

void SceneLoaderBase::FadeOut(FadedCallback cb) {
    // A change asked for while the screen still uncovers takes over from
    // there, instead of two fades fighting over the cover.
    stopTask(fadeTask_);
    fadeTask_ = startTask(FadeInOverlayCoroutine(std::move(cb)));
}

// Both fades apply their first value at once, then one per frame end; the
// frame end after the one that reached the end applies the final value, and
// one more frame end finishes (0.25 s lasts 0.25 s plus about two frames).
core::Task SceneLoaderBase::FadeOutCoroutine() {
    const double t0 = core::time().time, t1 = t0 + fadeDuration;
    for (bool done = false; !done;) {
        double a = core::time().time;
        if (a > t1) {
            done = true;
            a = t1;
        }
        ApplyAlpha(fadeDuration > 0 ? static_cast<float>(1.0 - (a - t0) / (t1 - t0)) : 1.f);
        co_await core::endOfFrame();
    }
    ApplyAlpha(0);
    co_await core::endOfFrame();
}

core::Task SceneLoaderBase::FadeInOverlayCoroutine(FadedCallback cb) {
    const double t0 = core::time().time, t1 = t0 + fadeDuration;
    for (bool done = false; !done;) {
        double a = core::time().time;
        if (a > t1) {
            done = true;
            a = t1;
        }
        ApplyAlpha(fadeDuration > 0 ? static_cast<float>((a - t0) / (t1 - t0)) : 0.f);
        co_await core::endOfFrame();
    }
    ApplyAlpha(1);
    co_await core::endOfFrame();
    if (cb) cb();
}
