#pragma once
// GameObject: a node of the scene tree. It has a name, an active flag that
// hides its whole subtree, a 2D transform relative to its parent, child
// objects and components.
//
// Ownership: a parent owns its children (std::unique_ptr); a scene owns its
// root objects; an object owns its components. Raw GameObject* and
// Component* handed out stay valid until the end of the frame in which the
// object is destroyed: destroy() only marks it, and the engine removes marked
// objects after the frame (so loops over the tree never see a hole).
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"

namespace core {

class Scene;

class GameObject {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // ---- hierarchy -------------------------------------------------------
    GameObject* parent() const { return parent_; }
    Scene* scene() const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    // Creates a new child at the end of the child list.
    GameObject& addChild(std::string childName);
    // Takes ownership of a detached object (a spawned template) as last child.
    GameObject& adoptChild(std::unique_ptr<GameObject> obj);
    // Moves this object under `newParent` (nullptr: becomes a root of its
    // scene). The local transform is kept.
    void setParent(GameObject* newParent);
    // Index among the parent's children; setSiblingIndex reorders (drawing
    // order of UI follows the child order).
    size_t siblingIndex() const;
    void setSiblingIndex(size_t index);
    void setAsLastSibling();
    // Path lookup below this object: "Canvas/Panel/Button". Inactive objects
    // are found too.
    GameObject* find(std::string_view path) const;
    // Depth-first search for a descendant with this exact name.
    GameObject* findDescendant(std::string_view childName) const;
    // "Root/Child/Leaf" from the scene root down to this object.
    std::string path() const;
    bool isDescendantOf(const GameObject* ancestor) const;

    // ---- active flag -------------------------------------------------------
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // ---- layer -------------------------------------------------------------
    // Which cameras see the object's drawables (0 ... 31; see Camera::cullingMask).
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    // This object and its whole subtree (a spawned template).
    void setLayerRecursively(int layer);

    // ---- transform ---------------------------------------------------------
    Vec2 localPosition() const { return position_; }
    void setLocalPosition(Vec2 p) { position_ = p; }
    float localRotation() const { return rotation_; }  // degrees, clockwise
    void setLocalRotation(float deg) { rotation_ = deg; }
    Vec2 localScale() const { return scale_; }
    void setLocalScale(Vec2 s) { scale_ = s; }
    void setLocalScale(float s) { scale_ = {s, s}; }
    Affine localMatrix() const { return Affine::trs(position_, rotation_, scale_); }
    Affine worldMatrix() const;
    Vec2 worldPosition() const { return worldMatrix().apply({0, 0}); }
    void setWorldPosition(Vec2 p);

    // ---- components --------------------------------------------------------
    // Adds a component; its awake() runs at once.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (includeInactive || ch->active_)
                if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !active_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (auto& ch : children_) ch->getComponentsInChildren(out, includeInactive);
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        getComponentsInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // ---- lifetime ----------------------------------------------------------
    // Marks this object and its subtree for removal at the end of the frame;
    // onDestroy() of every component runs then.
    void destroy();
    bool isDestroyed() const { return destroyed_; }
    // Removes one component of this object and leaves the object: like
    // destroy(), the component goes at the end of the frame, after its
    // onDisable/onDestroy, and it stays valid (and found) until then.
    void destroyComponent(Component& component);
    // Expires when the object is freed; ObjectRef holds it.
    std::weak_ptr<const void> lifeToken() const { return life_; }
    // Keeps this root object alive across single scene loads.
    void dontDestroyOnLoad();

    // Engine internals ------------------------------------------------------
    void setSceneInternal(Scene* s) { scene_ = s; }
    void removeDestroyedChildren();      // engine: end-of-frame sweep
    void runDestroyHooks();              // engine: before an object is freed
    std::unique_ptr<GameObject> detachChild(GameObject* child);
    void notifyActiveChanged(bool nowActive);

private:
    void attach(std::unique_ptr<Component> c);
    // The last calls a component gets, for a destroyed object and for a
    // single destroyed component alike: onDisable when enabled, onDestroy,
    // and its tasks stop.
    static void endComponentLife(Component& c);

    std::string name_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots; children ask their root
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec2 position_{};
    float rotation_ = 0;
    Vec2 scale_{1, 1};
    int layer_ = 0;
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
    bool active_ = true;
    bool destroyed_ = false;
    bool destroyHooksRun_ = false;
};

// A reference to an object that may go away (with its scene, or destroyed):
// get() answers nullptr once the object is marked destroyed or freed, so a
// holder never reaches through a dangling pointer.
class ObjectRef {
public:
    ObjectRef() = default;
    explicit ObjectRef(GameObject* obj) : obj_(obj), life_(obj ? obj->lifeToken() : std::weak_ptr<const void>{}) {}
    GameObject* get() const { return obj_ && !life_.expired() && !obj_->isDestroyed() ? obj_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

private:
    GameObject* obj_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace core
