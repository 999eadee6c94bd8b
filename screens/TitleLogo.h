#pragma once
// TitleLogo: the game's logo as scene objects — five called balls in an
// arc spelling B-I-N-G-O (the letters in the game's bold font on the
// balls' discs), a gold ribbon with the word "Quest" under them, and a
// soft sunburst behind. The balls bob gently, one after the other.
//
// Ownership: the logo's objects belong to the parent's scene.
#include "core/GameObject.h"
#include "core/ui/UiBuild.h"

namespace TitleLogo {

// Builds the logo into `place` (designed at 1000 x 600); the root is named
// "logo".
core::GameObject& Build(core::GameObject& parent, const core::ui::Place& place);

}  // namespace TitleLogo
