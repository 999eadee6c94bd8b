/*
 * Turns the device tilt into a material's picture offset. Linking a material puts a controller
 * object in the active scene; each frame it smooths the reading and writes it back. The controller
 * holds the material weakly, so it cannot keep it alive.
 */
#include "content/WqMaterial.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/Input.h"
#include "core/Scene.h"

std::shared_ptr<WqMaterial> WqMaterial::Create(core::MaterialMode mode, std::string program) {
    auto m = std::make_shared<WqMaterial>(mode, std::move(program));
    m->LinkToAccelerometer();
    return m;
}

void WqMaterial::SetDisplacement(core::Vec2 d) {
    SetDisplacementX(d.x);
    SetDisplacementY(d.y);
}

void WqMaterial::SetNullWatcher(core::GameObject* target) {
    nullWatcher = core::ObjectRef(target);
    isWatchingForNull = target != nullptr;
}

WqMaterial::WqMaterialAccelerometerController* WqMaterial::Controller() const {
    core::GameObject* go = accelerometerLinkController.get();
    return go ? go->getComponent<WqMaterialAccelerometerController>() : nullptr;
}

// Needs a shared_ptr to own this material already, as weak_from_this is empty before that; so
// Create links after make_shared, not in the constructor.
bool WqMaterial::LinkToAccelerometer() {
    if (accelerometerLinkController) return true;
    if (!core::hasEngine()) return false;
    core::Scene* scene = core::engine().scenes().activeScene();
    if (!scene) return false;
    core::GameObject& go = scene->createRoot(kControllerName);
    go.addComponent<WqMaterialAccelerometerController>().Material = weak_from_this();
    accelerometerLinkController = core::ObjectRef(&go);
    return true;
}

// The tracker settles at half of the scaled reading. From rest, a steady 0.2 g gives a = 0.6: the
// tracker goes to 0.15, then 0.225, and nears 0.3 as d halves each frame.
core::Vec2 WqMaterial::WqMaterialAccelerometerController::Step(core::Vec2 acceleration) {
    const core::Vec2 a = acceleration * accelerationMultiplier;
    const core::Vec2 d = a - lastAccelerometerValues;
    lastAccelerometerValues += d * 0.5f;
    accelerometerTracker += d * (1.f - smoothing);
    accelerometerTracker.x = std::clamp(accelerometerTracker.x, -maxAccelDist, maxAccelDist);
    accelerometerTracker.y = std::clamp(accelerometerTracker.y, -maxAccelDist, maxAccelDist);
    return accelerometerTracker;
}

void WqMaterial::WqMaterialAccelerometerController::update(float) {
    const std::shared_ptr<WqMaterial> material = Material.lock();
    if (!material) {
        gameObject().destroy();
        return;
    }
    material->SetDisplacement(Step(core::input().acceleration()));
}
