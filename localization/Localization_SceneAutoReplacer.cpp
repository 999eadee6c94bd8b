#include "localization/Localization_SceneAutoReplacer.h"

#include <unordered_set>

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

// Every replacer translates the labels of all loaded scenes, so one that
// came with a later scene (an overlay) remembers the earlier scenes' labels
// already translated. Reverting newest first undoes the passes in the order
// opposite to how they were made, which leaves every label with its key;
// translating oldest first then reaches every key.
void Localization_SceneAutoReplacer::RetranslateAllScenes() {
    const std::vector<Localization_SceneAutoReplacer*> all = AllActive();
    for (auto it = all.rbegin(); it != all.rend(); ++it) (*it)->RevertStrings();
    for (Localization_SceneAutoReplacer* r : all) r->Convert();
}

void Localization_SceneAutoReplacer::Convert() {
    testLanguage = GameVars::GetCurrentLanguage();
    ReplaceAllText();
}

namespace {
std::vector<std::string*> WorldTexts(bool includeInactive) {
    const auto& find = Localization_SceneAutoReplacer::worldLabelTexts;
    return find && core::hasEngine() ? find(includeInactive) : std::vector<std::string*>{};
}
// Drops the entries of world labels that are gone, before anything is
// written through them.
void ForgetVanishedWorldLabels(std::unordered_map<std::string*, std::string>& texts) {
    if (texts.empty()) return;
    const std::vector<std::string*> all = WorldTexts(true);
    const std::unordered_set<std::string*> live(all.begin(), all.end());
    std::erase_if(texts, [&](const auto& entry) { return !live.contains(entry.first); });
}
}  // namespace

void Localization_SceneAutoReplacer::ReplaceAllText() {
    Localization_ForgetVanishedLabels(originalStringDict);
    for (core::ui::Text* t : Localization_ActiveLabelsOfLoadedScenes()) ReplaceString(*t);
    ForgetVanishedWorldLabels(originalStringDict2);
    for (std::string* text : WorldTexts(false)) ReplaceString2(*text);
}

void Localization_SceneAutoReplacer::ReplaceString2(std::string& worldLabelText) {
    originalStringDict2[&worldLabelText] = worldLabelText;
    worldLabelText = LocalizationDatabase::TranslateString(worldLabelText, testLanguage);
}

void Localization_SceneAutoReplacer::ReplaceString(core::ui::Text& t) {
    originalStringDict[&t] = Localization_RecordOf(t);
    t.text = LocalizationDatabase::TranslateString(t.text, testLanguage);
}

void Localization_SceneAutoReplacer::RevertStrings() {
    Localization_RestoreTexts(originalStringDict);
    ForgetVanishedWorldLabels(originalStringDict2);
    for (auto& [label, text] : originalStringDict2) *label = text;
}

void Localization_SceneAutoReplacer::ReplaceAllText_NoStore() {
    for (core::ui::Text* t : Localization_ActiveLabelsOfLoadedScenes()) ReplaceString_NoStore(*t);
    for (std::string* text : WorldTexts(false)) *text = LocalizationDatabase::TranslateString(*text, testLanguage);
}

void Localization_SceneAutoReplacer::ReplaceString_NoStore(core::ui::Text& t) {
    const std::string before = t.text;
    t.text = LocalizationDatabase::TranslateString(before, testLanguage);
    core::logDebug(before + " -> " + t.text);
}
