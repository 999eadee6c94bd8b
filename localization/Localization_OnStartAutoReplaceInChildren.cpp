/*
 * Translates the labels at and below the component's object when it starts, after taking the
 * language that ReplaceString reads from testLanguage.
 */
#include "localization/Localization_OnStartAutoReplaceInChildren.h"

#include "core/GameObject.h"
#include "core/ui/Text.h"
#include "localization/LocalizationDatabase.h"
#include "progress/GameVars.h"

void Localization_OnStartAutoReplaceInChildren::start() {
    testLanguage = GameVars::GetCurrentLanguage();
    ReplaceAllText();
}

void Localization_OnStartAutoReplaceInChildren::ReplaceAllText() {
    Localization_ForgetVanishedLabels(originalStringDict);
    for (core::ui::Text* t : Localization_ActiveLabelsBelow(gameObject())) ReplaceString(*t);
}

void Localization_OnStartAutoReplaceInChildren::ReplaceString(core::ui::Text& t) {
    // Recorded before the overwrite; a second pass without a revert stores the translated text
    // instead.
    originalStringDict[&t] = Localization_RecordOf(t);
    t.text = LocalizationDatabase::TranslateString(t.text, testLanguage);
}
