#pragma once
// Localization_OnStartAutoReplaceInChildren: translates the text keys of the
// labels on its own object and below it, the first time the object becomes
// active. Panels that are hidden when their scene comes up carry it, since
// the scene-wide pass only reaches labels that are showing at that moment.
//
// It does not take part in language changes: the scene replacers do that.
//
// Ownership: lives with its object; the map holds label pointers it does not
// own (entries of labels that are gone are dropped at the next pass).
#include "core/Component.h"
#include "localization/Localization_Labels.h"
#include "util/Localization_Language.h"

class Localization_OnStartAutoReplaceInChildren : public core::Component {
public:
    Localization_Language testLanguage = Localization_Language::English;
    // The text each label held just before its latest translation.
    Localization_LabelTexts originalStringDict;

    void start() override;

    void ReplaceAllText();
    void ReplaceString(core::ui::Text& t);
    void RevertStrings() { Localization_RestoreTexts(originalStringDict); }
    Localization_Language GetCurrentLanguage() const { return testLanguage; }

    // Preview aids for trying a language while the game runs.
    void RevertStringsWhenPlaying() { RevertStrings(); }
    void SetTestLanguageOnlyWhenPlaying() { ReplaceAllText(); }
};
