#pragma once
// TitleMascot: Bingo Bob, the ball with a face who stands between the logo
// and the Play button. He waves hello when the title opens, then idles
// (breathing, now and then looking about, blinking, a twinkle around him);
// a tap makes him hop with a star, and a tap while he hops queues a wave
// for when he lands.
//
// His moves are states of an AnimController over the clips of his parts;
// the blinking is a SpriteAnimController on his eyes, which his clips stop
// for a happy face while he waves or hops.
//
// Ownership: a component of his holder object, which Build makes under the
// title's safe area; the controller, eyes and sounds are parts of it.
#include "core/Component.h"
#include "core/ui/Image.h"
#include "core/ui/UiBuild.h"

class AnimController;
class SpriteAnimController;
namespace core::ui {
class Button;
}

class TitleMascot : public core::Component {
public:
    // His states.
    static constexpr const char* kWave = "Wave";
    static constexpr const char* kHop = "Hop";
    static constexpr const char* kIdle = "Idle";

    AnimController* controller = nullptr;
    SpriteAnimController* eyes = nullptr;
    core::ui::Sprite happyEyes;
    core::ui::Button* button = nullptr;

    // Builds him into `place` (designed at 300 x 300, pivot at the centre,
    // which his clips move about); the holder is named "mascot".
    static TitleMascot& Build(core::GameObject& parent, const core::ui::Place& place);

    // A tap: hop now, or wave after the hop that is under way.
    void Tapped();

    void start() override;

private:
    void ShowHappyEyes(bool happy);
};
