/*
 * Keeps onEnable and onDisable calls paired when a component is switched, and passes its tasks to
 * the engine's task system with its own pointer as owner.
 */
#include "core/Component.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Task.h"

namespace core {

Component::~Component() {
    if (hasEngine()) engine().tasks().stopOwnedBy(this);
}

void Component::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    // While the object is inactive only the flag changes; below, enabledCalled_ stops either hook
    // from being sent twice running.
    if (!owner_ || destroyed_ || !owner_->activeInHierarchy()) return;
    if (e && !enabledCalled_) {
        enabledCalled_ = true;
        onEnable();
    } else if (!e && enabledCalled_) {
        enabledCalled_ = false;
        onDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

uint64_t Component::startTask(Task task) {
    if (!hasEngine() || destroyed_) return 0;
    return engine().tasks().start(this, std::move(task));
}

void Component::stopTask(uint64_t id) {
    if (hasEngine()) engine().tasks().stop(id);
}

void Component::stopAllTasks() {
    if (hasEngine()) engine().tasks().stopOwnedBy(this);
}

}  // namespace core
