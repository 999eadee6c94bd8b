#pragma once
// The round's layout guides, for whoever lays the round out. Started with
// --layout-guides (the authoring view), the round shows an outline round
// every card and the left column, and marks the four corners of the screen
// where the camera really puts them in the world. In a normal run every
// guide is gone before the first frame is drawn:
//
//   LayoutGuideOutline   on a placed piece, outlining `size` round its
//                        centre; in a normal run only this component goes,
//                        the piece stays
//   RoundLayoutGuides::Build   the guides' own root ("LayoutGuides": the
//                        column and the corner marks), removed whole in a
//                        normal run
//
// Ownership: components of the objects they outline or mark.
#include "audio_anim/RemoveOnPlay.h"
#include "core/Math.h"

namespace core {
class GameObject;
class Scene;
}  // namespace core

class LayoutGuideOutline : public DestroyScriptInGameBase {
public:
    core::Vec2 size{};  // local design pixels, centred on the object
    core::Color color = core::Color::hex(0xFF3FD0);
    void start() override;
};

namespace RoundLayoutGuides {

// Above everything the round draws, so a guide is never hidden.
inline constexpr int kGuideOrder = 990;

void Build(core::Scene& scene);
void Outline(core::GameObject& piece, core::Vec2 size);

}  // namespace RoundLayoutGuides
