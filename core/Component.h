#pragma once
// Component: behaviour attached to a GameObject. The engine calls the hooks:
//
//   awake()        when the component is added
//   onEnable()     when it becomes active in the hierarchy (also after awake)
//   start()        once, before its first frame update or fixed step
//   fixedUpdate()  every fixed step (GameVars-style 0.02 s; none while the
//                  time scale is 0)
//   update()       every frame while active and enabled
//   onDisable()    when it stops being active in the hierarchy
//   onDestroy()    when its object is removed (end of frame)
//   onApplicationFocus / onApplicationPause from the platform
//
// A component owns the cooperative tasks it starts (startTask): they stop
// when the component's object is destroyed. Ownership: the GameObject owns
// its components; gameObject() is valid for the component's whole life.
#include <cstdint>
#include <memory>

namespace core {

class GameObject;
class Task;

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    // Active in the hierarchy and enabled.
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyed_; }
    // Removed (or about to be: GameObject::destroyComponent) from its object.
    bool isRemovalPending() const { return removePending_ || destroyed_; }

    // Starts a cooperative task owned by this component; it runs to its first
    // wait at once. Returns an id for stopTask.
    uint64_t startTask(Task task);
    void stopTask(uint64_t id);
    void stopAllTasks();

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate(float /*dt*/) {}
    virtual void update(float /*dt*/) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}

    // Engine internals.
    bool startedInternal() const { return started_; }
    void markStartedInternal() { started_ = true; }

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    bool destroyed_ = false;
    bool removePending_ = false;  // destroyComponent: goes at the end of the frame
    bool enabledCalled_ = false;  // onEnable sent and not yet matched by onDisable
};

}  // namespace core
