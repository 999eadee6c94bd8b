#pragma once
// The labels a translation pass works on, and the record of what each label
// showed before it was translated. Shared by the scene-wide and the
// per-panel replacers.
//
// The record keys are raw pointers to labels owned by their scene objects.
// A label can go away with its scene (an overlay unloading) while a replacer
// of another scene still remembers it, so every pass first drops the
// entries whose label is no longer in any loaded scene. A new label may be
// made at the address of one that went; each entry also keeps the path of
// its label, so a label that merely took the old one's address is not
// given the old one's text.
#include <string>
#include <unordered_map>
#include <vector>

namespace core {
class GameObject;
}
namespace core::ui {
class Text;
}

struct Localization_LabelRecord {
    std::string text;  // what the label showed before its translation
    std::string path;  // the label's object path when it was recorded
};
using Localization_LabelTexts = std::unordered_map<core::ui::Text*, Localization_LabelRecord>;
// The record of `t` as it is now.
Localization_LabelRecord Localization_RecordOf(const core::ui::Text& t);

// Labels on `root` and below it that are active in the hierarchy, enabled
// and not being destroyed, in tree order.
std::vector<core::ui::Text*> Localization_ActiveLabelsBelow(const core::GameObject& root);
// The same over every loaded scene, in scene order.
std::vector<core::ui::Text*> Localization_ActiveLabelsOfLoadedScenes();
// Drops the entries whose label no longer exists in any loaded scene (or
// whose address another label took).
void Localization_ForgetVanishedLabels(Localization_LabelTexts& texts);
// Puts back every remembered text (the record keeps its entries).
void Localization_RestoreTexts(Localization_LabelTexts& texts);
