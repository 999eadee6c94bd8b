#include "ui/UILoader.h"

#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "ui/GlobalUIController.h"
#include "ui/SceneNames.h"
#include "ui/UI_Screen_Base.h"

// Runs before the screen's first frame: the builder has set every field by
// then, and the cover is closed before anything is drawn.
void UILoader::start() {
    gameObject().setWorldPosition({0, 0});
    ApplyAlpha(1);
    auto& scenes = core::engine().scenes();
    if (loadBackgroundScene) scenes.loadSceneAdditiveNow(SceneNames::kBackgroundScene);
    scenes.loadSceneAdditiveNow(SceneNames::kRequiredObjects);
    std::vector<UI_Screen_Base*> screens;
    for (core::Scene* s : scenes.loadedScenes())
        for (auto& r : s->roots())
            if (!r->isDestroyed()) r->getComponentsInChildren(screens, false);
    for (auto* s : screens)
        if (s->isActiveAndEnabled()) s->InitScreen();
    // A notice left by the screen before (a round that could not start).
    if (GlobalUIController::genericNotificationPending && !screens.empty() &&
        scenes.isRegistered(SceneNames::kNotificationOverlay)) {
        GlobalUIController::genericNotificationPending = false;
        screens.front()->StartOverlay(SceneNames::kNotificationOverlay);
    }
    BeginUncover();
}
