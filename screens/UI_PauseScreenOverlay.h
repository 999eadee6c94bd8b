#pragma once
// UI_PauseScreenOverlay: the options menu of the paused round (scene
// "pop_scene_controls_overlay" opened from the round's pause panel):
// settings, awards, help and credits, sliding in from the right like the
// title's menu. Its on-screen position is where the panel was built; it
// keeps the positions it took when it opened.
//
// The round is paused (time scale 0) the whole time this menu is up, so it
// moves with the unscaled frame time; on scaled time it would never arrive.
//
// Ownership: a component of the overlay scene's root.
#include "core/Scene.h"
#include "screens/UI_SlideInMenuOverlay.h"

class UI_PauseScreenOverlay : public UI_SlideInMenuOverlay {
public:
    static void Build(core::Scene& scene);

protected:
    void TakePositions() override;
    float FrameTime(float dt) const override;
};
