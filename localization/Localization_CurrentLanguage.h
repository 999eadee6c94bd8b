#pragma once
// The language every text is translated into by default. It is part of the
// player's saved state; these two functions are the only place the string
// table reaches for it, so the table does not depend on how it is stored.
#include "localization/Localization_Language.h"

Localization_Language Localization_GetCurrentLanguage();
void Localization_SetCurrentLanguage(Localization_Language language);
