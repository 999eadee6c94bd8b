/*
 * Runs the house-ad panel. start hides it, wires its buttons and fills in one random entry;
 * InitFromController shows it and starts its animations.
 */
#include "screens/UI_LevelOverHouseAds.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/ui/Button.h"
#include "core/ui/Text.h"
#include "ui/UIHelper.h"
#include "ui/UI_Animator.h"
#include "util/ZvRandom.h"

void UI_LevelOverHouseAds::start() {
    gameObject().setLocalPosition({0, 0});
    gameObject().setActive(false);
    UIHelper::AddButton(buttonClose, UIHelper::ButtonFunctionDelegate([this](core::GameObject*) { ClosePressed(); }));
    UIHelper::AddButton(buttonInstall, UIHelper::ButtonFunctionDelegate([this](core::GameObject*) { InstallPressed(); }));
    // Close is wired before this return, so an empty panel can still be shut, and the range below
    // does not become 0 to -1.
    if (adDefs.empty()) return;
    adIndex = ZvRandom::RandBetweenInt(0, static_cast<int32_t>(adDefs.size()) - 1);
    const HouseAdDef& def = adDefs[static_cast<size_t>(adIndex)];
    if (adImage) adImage->sprite = def.adImage;
    if (iconImage) iconImage->sprite = def.iconImage;
    if (titleText) titleText->text = def.title;
}

void UI_LevelOverHouseAds::InitFromController() {
    gameObject().setActive(true);
    UI_Animator::StartAllRecursive(gameObject());
}

void UI_LevelOverHouseAds::ClosePressed() { gameObject().setActive(false); }

void UI_LevelOverHouseAds::InstallPressed() {
    // adIndex starts at 0, so the size check is what stops Install when there are no entries.
    if (adIndex < 0 || static_cast<size_t>(adIndex) >= adDefs.size()) return;
    core::logDebug("Pressed " + adDefs[static_cast<size_t>(adIndex)].url_GooglePlay);
}
