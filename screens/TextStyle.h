#pragma once
// TextStyle: the looks the prize screens give their labels, in one place.
#include "core/ui/Text.h"

namespace TextStyle {

// Titles and numbers: a solid outline in the label's darker shade.
inline void Outline(core::ui::Text& t, core::Color c, float d = 3) {
    t.effect = core::ui::TextEffect::Outline;
    t.effectColor = c;
    t.effectDistance = {d, d};
}

// Body text over the picture: a soft drop shadow reads better than an
// outline in every script, Hangul included.
inline void Shadowed(core::ui::Text& t) {
    t.effect = core::ui::TextEffect::Shadow;
    t.effectColor = core::Color(0.16f, 0.08f, 0.36f, 0.75f);
    t.effectDistance = {2, 3};
}

// Long translations shrink into the box instead of spilling out.
inline core::ui::Text& Fitted(core::ui::Text& t, int minSize) {
    t.shrinkToFit = true;
    t.resizeTextMinSize = minSize;
    return t;
}

}  // namespace TextStyle
