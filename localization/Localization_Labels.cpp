/*
 * Walks the object trees of the loaded scenes to collect text labels, and keeps a replacer's
 * record of earlier texts usable. Translation passes take active labels, while the clean-up
 * compares the record with inactive ones too, so hiding a label does not lose its entry. Restoring
 * runs that clean-up before it writes through a stored pointer.
 */
#include "localization/Localization_Labels.h"

#include <unordered_set>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Scene.h"
#include "core/ui/Text.h"

namespace {

bool isLive(const core::ui::Text& t) { return !t.isDestroyed() && !t.gameObject().isDestroyed(); }

std::unordered_set<const core::ui::Text*> allLabelsOfLoadedScenes() {
    std::unordered_set<const core::ui::Text*> out;
    // With no engine the set is empty, so the clean-up then drops every entry.
    if (!core::hasEngine()) return out;
    for (core::Scene* s : core::engine().scenes().loadedScenes())
        for (const auto& root : s->roots())
            for (core::ui::Text* t : root->getComponentsInChildren<core::ui::Text>(true))
                if (isLive(*t)) out.insert(t);
    return out;
}

}  // namespace

std::vector<core::ui::Text*> Localization_ActiveLabelsBelow(const core::GameObject& root) {
    std::vector<core::ui::Text*> out;
    for (core::ui::Text* t : root.getComponentsInChildren<core::ui::Text>(false))
        if (t->isActiveAndEnabled() && isLive(*t)) out.push_back(t);
    return out;
}

std::vector<core::ui::Text*> Localization_ActiveLabelsOfLoadedScenes() {
    std::vector<core::ui::Text*> out;
    if (!core::hasEngine()) return out;
    for (core::Scene* s : core::engine().scenes().loadedScenes())
        for (const auto& root : s->roots()) {
            std::vector<core::ui::Text*> labels = Localization_ActiveLabelsBelow(*root);
            out.insert(out.end(), labels.begin(), labels.end());
        }
    return out;
}

Localization_LabelRecord Localization_RecordOf(const core::ui::Text& t) { return {t.text, t.gameObject().path()}; }

void Localization_ForgetVanishedLabels(Localization_LabelTexts& texts) {
    if (texts.empty()) return;
    const std::unordered_set<const core::ui::Text*> live = allLabelsOfLoadedScenes();
    // The live test must come first: a recorded pointer may dangle, and the short-circuit lets
    // path() run just on labels found in a loaded scene. An entry also goes when its label's path
    // has changed since recording.
    std::erase_if(texts, [&](const auto& entry) {
        return !live.contains(entry.first) || entry.first->gameObject().path() != entry.second.path;
    });
}

void Localization_RestoreTexts(Localization_LabelTexts& texts) {
    Localization_ForgetVanishedLabels(texts);
    for (auto& [label, record] : texts) label->text = record.text;
}
