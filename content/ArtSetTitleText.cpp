/*
 * Fills the label once, at start; with no label assigned and no Text beside it, nothing is
 * written.
 */
#include "content/ArtSetTitleText.h"

#include "content/WqArtManager.h"
#include "core/GameObject.h"
#include "core/ui/Text.h"
#include "localization/LocalizationDatabase.h"

void ArtSetTitleText::start() {
    if (!label) label = gameObject().getComponent<core::ui::Text>();
    if (label) label->text = LocalizationDatabase::TranslateString(WqArtManager::ArtSetTitle(), &gameObject());
}
