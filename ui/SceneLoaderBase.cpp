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
core::Task SceneLoaderBase::FadeCoroutine(bool toOpaque) {
    const double t0 = core::time().time, t1 = t0 + fadeDuration;
    auto alphaAt = [&](double t) {
        const float progress = fadeDuration > 0 ? static_cast<float>((t - t0) / (t1 - t0)) : 0.f;
        return toOpaque ? progress : 1.f - progress;
    };
    for (bool done = false; !done;) {
        double a = core::time().time;
        if (a > t1) {
            done = true;
            a = t1;
        }
        ApplyAlpha(alphaAt(a));
        co_await core::endOfFrame();
    }
    ApplyAlpha(toOpaque ? 1.f : 0.f);
    co_await core::endOfFrame();
}

core::Task SceneLoaderBase::FadeOutCoroutine() { co_await FadeCoroutine(false); }

core::Task SceneLoaderBase::FadeInOverlayCoroutine(FadedCallback cb) {
    co_await FadeCoroutine(true);
    if (cb) cb();
}
