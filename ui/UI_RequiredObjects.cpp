// "UI_RequiredObjects": the objects every menu screen needs beside it, the
// UI input event system (with its dpi-scaled drag threshold) and the
// process-wide services, which keep their first copy alive.
#include "content/ImageLoader.h"
#include "services/ZvAnalytics.h"
#include "ui/EventSystemSetDragThreshold.h"
#include "ui/ScreenFramework.h"

namespace ScreenFramework {

void BuildRequiredObjects(core::Scene& scene) {
    auto& manager = scene.createRoot("EventSystemManager");
    manager.addComponent<EventSystemManagerScript>().eventSystemTemplate_Normal =
        EventSystemManagerScript::StandardEventSystem();
    scene.createRoot("ImageLoader").addComponent<ImageLoader>();
    scene.createRoot("ZvAnalytics").addComponent<ZvAnalytics>();
}

}  // namespace ScreenFramework
