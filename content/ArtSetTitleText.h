#pragma once
// ArtSetTitleText: shows the art set's title on its text label before the
// label's first frame. A title that is a string-table key ("loctxt_...")
// shows in the player's language.
//
// Ownership: a component; `label` is borrowed from its scene (defaults to
// the Text on its own object).
#include "core/Component.h"

namespace core::ui {
class Text;
}

class ArtSetTitleText : public core::Component {
public:
    core::ui::Text* label = nullptr;
    void start() override;
};
