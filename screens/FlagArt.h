#pragma once
// FlagArt: the flag picture of each language and the waving flag objects
// both language pickers and the title's flag button are made of.
//
// Flags chosen where several countries share a language: English the
// United Kingdom, Portuguese Portugal, Spanish Spain (the plain civil
// flag), Korean South Korea.
#include <string>
#include <string_view>

#include "core/GameObject.h"
#include "core/ui/UiBuild.h"
#include "localization/FlagImage.h"
#include "util/Localization_Language.h"

namespace FlagArt {

// "sprites/flags/flag_german.svg"; empty for Max.
std::string SpritePath(Localization_Language language);
// The language's name in that language ("Deutsch", "한국어").
std::string_view NativeName(Localization_Language language);
// "Flag_" + the language's English name ("Flag_German").
std::string ObjectName(Localization_Language language);
// A waving flag (3:2 picture) filling `place`; without `withPicture` the
// caller sets its sprite later.
FlagImage& Flag(core::GameObject& parent, const std::string& name, Localization_Language language,
                const core::ui::Place& place, bool withPicture = true);
// The flag of `language` on the face of a round button, named "flag".
FlagImage& FlagOnRoundButton(core::GameObject& button, Localization_Language language);

}  // namespace FlagArt
