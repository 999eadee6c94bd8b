#pragma once
// Localization_SceneAutoReplacer: translates the text keys typed into the
// labels of every loaded scene, in place, as soon as it is created, and
// remembers what each label held so the texts can be put back and
// translated again when the player picks another language.
//
// Every scene is expected to carry one. It translates in awake(), so a scene
// builder adds it after the scene's labels. A second pass without a revert
// in between finds translations instead of keys: those labels keep their
// text, and the replacer remembers them in their translated form.
//
// Two kinds of label are translated: the UI labels (core::ui::Text) on
// canvases, remembered in originalStringDict, and the labels drawn in the
// world among the sprites (the round's), remembered in originalStringDict2.
// World labels belong to a game layer above this one, so that layer installs
// at start-up how to find their texts (worldLabelTexts); without it the
// world pass does nothing.
//
// Ownership: lives with its scene object. The map holds raw label pointers
// that it does not own; entries whose label is gone from the loaded scenes
// are dropped at the next pass, before anything is written through them.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Component.h"
#include "localization/Localization_Labels.h"
#include "util/Localization_Language.h"

class Localization_SceneAutoReplacer : public core::Component {
public:
    Localization_Language testLanguage = Localization_Language::English;
    // The text each label held just before its latest translation.
    Localization_LabelTexts originalStringDict;
    // The same for world labels, keyed by the label's text field.
    std::unordered_map<std::string*, std::string> originalStringDict2;

    // The text fields of the world labels of the loaded scenes, only those
    // showing or (includeInactive) all of them.
    using WorldLabelTexts = std::function<std::vector<std::string*>(bool includeInactive)>;
    static inline WorldLabelTexts worldLabelTexts;

    void awake() override { Convert(); }

    // The first active replacer of the loaded scenes, looked up afresh on
    // every call; nullptr when there is none.
    static Localization_SceneAutoReplacer* Inst();
    // Every active replacer of the loaded scenes, in scene order.
    static std::vector<Localization_SceneAutoReplacer*> AllActive();
    // What a language change does: every active replacer puts its labels
    // back and translates them into the current language.
    static void RetranslateAllScenes();

    // Takes the current language, then translates every active label.
    void Convert();
    void ReplaceAllText();
    void ReplaceString(core::ui::Text& t);
    void ReplaceString2(std::string& worldLabelText);
    // Puts back every remembered text; the map keeps its entries.
    void RevertStrings();
    // Translates the active labels without remembering anything (help pages
    // that switch on after the scene came up).
    void ReplaceAllText_NoStore();
    void ReplaceString_NoStore(core::ui::Text& t);
    Localization_Language GetCurrentLanguage() const { return testLanguage; }

    // Preview aids for trying a language while the game runs.
    void ChangeLanguagesWhenPlaying() {
        RevertStrings();
        ReplaceAllText();
    }
    void RevertStringsWhenPlaying() { RevertStrings(); }
    void SetTestLanguageOnlyWhenPlaying() { ReplaceAllText(); }
};
