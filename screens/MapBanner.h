#pragma once
// MapBanner: the look the map's announcements share — a brand ribbon with a
// gold star and a title, popping in — so the new-level, new-land and
// quest-complete announcements read as one family. Builds the parts; the
// announcement components own the timing.
//
// Ownership: everything built belongs to the parent's scene.
#include <string>

#include "core/GameObject.h"
#include "core/Math.h"

class UI_Animator;
class UI_Animator_Sequencer;

namespace MapBanner {

struct Parts {
    core::GameObject& root;           // the announcement's own object
    UI_Animator_Sequencer& sequencer; // pops the ribbon, then the star
};

// A ribbon `width` wide at the parent's centre, titled with the translation
// of `titleKey`; taps pass through it.
Parts Build(core::GameObject& parent, const std::string& name, const std::string& titleKey, float width,
            core::Vec2 position);

}  // namespace MapBanner
