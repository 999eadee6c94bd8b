#pragma once
// CameraSizeBodger: fits an orthographic camera so that a marker object sits
// at the left edge of the view, which shows the same world width on every
// aspect ratio (within minCamSize..maxCamSize). It re-fits when the screen
// size changes.
//
// Ownership: borrows the camera and the marker.
#include "core/Component.h"
#include "core/Math.h"
#include "core/Renderer.h"

// The empty marker placed at the left edge the view must show.
class CameraSizeBodgerObject : public core::Component {};

class CameraSizeBodger : public core::Component {
public:
    core::Camera* cam = nullptr;
    CameraSizeBodgerObject* testObject = nullptr;
    float minCamSize = 0;
    float maxCamSize = 100000;
    int oldCScreenWidth = 0;
    int oldCScreenHeight = 0;

    static constexpr float kStep = 0.01f;
    static constexpr int kMaxRounds = 1000;

    void DoTest();
    void Retest() { DoTest(); }
    // Horizontal viewport position of the marker: 0 left edge, 1 right edge.
    float MarkerViewportX() const;

    // Screen size in pixels; tests replace it.
    static inline core::Vec2 (*screenSize)() = nullptr;

    void start() override;
    void update(float) override;
};
