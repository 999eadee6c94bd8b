#pragma once
// UI_OverlayFader: fades an overlay in by raising its canvas group's opacity
// by fadeSpeed once per frame, the first step at once. It counts frames, not
// time: 0.16 gives 0.16, 0.32 ... 0.96, 1 on seven frames.
//
// Ownership: borrows canvasGroup (an object of the same overlay).
#include "core/Component.h"
#include "core/Task.h"
#include "core/ui/CanvasGroup.h"

class UI_OverlayFader : public core::Component {
public:
    core::ui::CanvasGroup* canvasGroup = nullptr;
    float fadeSpeed = 0.16f;
    float alpha = 0;

    void FadeIn();
    void start() override { FadeIn(); }

private:
    core::Task FadeCR();
};
