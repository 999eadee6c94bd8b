#include "ui/UI_OverlayLoader.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "ui/GlobalUIController.h"
#include "ui/UI_Overlay_Base.h"

void UI_OverlayLoader::Init(const std::string& name) {
    screenName = name;
    startTask(LoadOverlayCoRoutine());
}

core::Task UI_OverlayLoader::LoadOverlayCoRoutine() {
    auto& scenes = core::engine().scenes();
    // A named awaiter: GCC 12 destroys owning members of a temporary one in
    // a co_await expression twice.
    auto loaded = core::waitFor(scenes.loadSceneAsync(screenName, core::LoadSceneMode::Additive));
    co_await loaded;
    std::vector<UI_Overlay_Base*> overlays;
    for (core::Scene* s : scenes.loadedScenes())
        for (auto& r : s->roots())
            if (!r->isDestroyed()) r->getComponentsInChildren(overlays, false);
    for (auto* o : overlays)
        if (o->isActiveAndEnabled()) o->InitOverlay();
    co_await core::endOfFrame();
    // A screen change asked for while this overlay loaded keeps the gate
    // closed until its own load is requested, or a second change could
    // slip in behind it.
    if (!GlobalUIController::screenChangePending) GlobalUIController::canPressButton = true;
    gameObject().destroy();
}
