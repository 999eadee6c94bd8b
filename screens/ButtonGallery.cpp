/*
 * Saves before it changes screen, so progress is stored by the time the gallery opens. start()
 * looks up the object's own Button only if none was assigned.
 */
#include "screens/ButtonGallery.h"

#include "core/GameObject.h"
#include "core/ui/Button.h"
#include "progress/SaveData.h"
#include "ui/GlobalUIController.h"
#include "ui/SceneNames.h"
#include "ui/UIHelper.h"

void ButtonGallery::start() {
    if (!button) button = gameObject().getComponent<core::ui::Button>();
    UIHelper::AddButton(button, [this](core::GameObject*) { Pressed(); });
}

void ButtonGallery::Pressed() {
    SaveData::LocalSaveAll();
    GlobalUIController::StartScreen(SceneNames::kGallery, kFadeTime, true);
}
