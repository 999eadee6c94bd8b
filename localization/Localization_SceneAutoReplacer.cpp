#include "localization/Localization_SceneAutoReplacer.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "core/ui/Text.h"
#include "localization/LocalizationDatabase.h"
#include "progress/GameVars.h"

Localization_SceneAutoReplacer* Localization_SceneAutoReplacer::Inst() {
    std::vector<Localization_SceneAutoReplacer*> all = AllActive();
    return all.empty() ? nullptr : all.front();
}

std::vector<Localization_SceneAutoReplacer*> Localization_SceneAutoReplacer::AllActive() {
    std::vector<Localization_SceneAutoReplacer*> out;
    if (!core::hasEngine()) return out;
    for (core::Scene* s : core::engine().scenes().loadedScenes())
        for (const auto& root : s->roots())
            for (auto* r : root->getComponentsInChildren<Localization_SceneAutoReplacer>(false))
                if (r->isActiveAndEnabled()) out.push_back(r);
    return out;
}

void Localization_SceneAutoReplacer::RetranslateAllScenes() {
    for (Localization_SceneAutoReplacer* r : AllActive()) {
        r->RevertStrings();
        r->Convert();
    }
}

void Localization_SceneAutoReplacer::Convert() {
    testLanguage = GameVars::GetCurrentLanguage();
    ReplaceAllText();
}

void Localization_SceneAutoReplacer::ReplaceAllText() {
    Localization_ForgetVanishedLabels(originalStringDict);
    for (core::ui::Text* t : Localization_ActiveLabelsOfLoadedScenes()) ReplaceString(*t);
}

void Localization_SceneAutoReplacer::ReplaceString(core::ui::Text& t) {
    originalStringDict[&t] = t.text;
    t.text = LocalizationDatabase::TranslateString(t.text, testLanguage);
}

void Localization_SceneAutoReplacer::RevertStrings() { Localization_RestoreTexts(originalStringDict); }

void Localization_SceneAutoReplacer::ReplaceAllText_NoStore() {
    for (core::ui::Text* t : Localization_ActiveLabelsOfLoadedScenes()) ReplaceString_NoStore(*t);
}

void Localization_SceneAutoReplacer::ReplaceString_NoStore(core::ui::Text& t) {
    const std::string before = t.text;
    t.text = LocalizationDatabase::TranslateString(before, testLanguage);
    core::logDebug(before + " -> " + t.text);
}
