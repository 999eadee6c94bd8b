#pragma once
// OverlayTexts: the text keys of an in-scene overlay's labels, translated
// each time the overlay opens. Such an overlay is hidden when its scene
// comes up, so the scene-wide pass never sees its labels, and the player may
// have picked another language since the last opening.
//
// Ownership: held by the overlay component; the label pointers are parts of
// the overlay's own tree and live as long as it.
#include <string>
#include <utility>
#include <vector>

#include "core/GameObject.h"
#include "core/ui/Text.h"
#include "localization/LocalizationDatabase.h"

class OverlayTexts {
public:
    // Remembers every label below `root` (hidden ones too) that holds a key.
    void Remember(core::GameObject& root) {
        for (core::ui::Text* t : root.getComponentsInChildren<core::ui::Text>(true))
            if (t->text.find("loctxt_") != std::string::npos) keyed_.emplace_back(t, t->text);
    }
    void Translate() const {
        for (const auto& [label, key] : keyed_) label->text = LocalizationDatabase::TranslateString(key);
    }

private:
    std::vector<std::pair<core::ui::Text*, std::string>> keyed_;
};
