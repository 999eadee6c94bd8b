#pragma once
// SceneLoaderBase: the cover and uncover loader every screen scene carries.
// When its scene comes up it uncovers the display over fadeDuration; when
// the navigator changes screens it covers the display and then calls back,
// and the callback replaces the whole scene set, loader included. The next
// scene's loader starts covered, so the display stays covered across.
//
// Fades measure scaled game time: with the time scale at 0 they stand still.
// Ownership: a component of its scene; its cover (fadeOverlay) is borrowed
// from the same scene.
#include <functional>

#include "core/Component.h"
#include "core/Task.h"
#include "ui/FadeOverlayScript.h"

class SceneLoaderBase : public core::Component {
public:
    using FadedCallback = std::function<void()>;

    FadeOverlayScript* fadeOverlay = nullptr;
    float fadeDuration = 0.25f;
    float alpha = 0;  // 0 uncovered, 1 covered

    // Covers the display, then calls `cb`.
    void FadeOut(FadedCallback cb);
    // Uncovers the display again (a screen change that could not load).
    void Uncover() { BeginUncover(); }
    bool IsFading() const { return alpha > 0 && alpha < 1; }
    virtual void RemoveScenes() {}

    // Alpha from 0 to 1 (toOpaque) or back over fadeDuration, one step per frame end.
    core::Task FadeCoroutine(bool toOpaque);
    core::Task FadeOutCoroutine();
    core::Task FadeInOverlayCoroutine(FadedCallback cb);

protected:
    void ApplyAlpha(float a);
    // Starts the uncover (the loaders do this when their scene comes up).
    void BeginUncover();

private:
    uint64_t fadeTask_ = 0;
};
