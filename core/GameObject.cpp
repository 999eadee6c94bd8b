/*
 * Keeps the object tree, its active state and the life cycle of components. Ownership moves
 * through detachChild() and adoptChild(), and changes of the effective active state travel down
 * the tree as onEnable and onDisable calls. Destruction has two phases: destroy() and
 * destroyComponent() only set marks, and the later removeDestroyedChildren() sweep runs the final
 * hooks and frees the memory.
 */
#include "core/GameObject.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/Scene.h"

namespace core {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// Only frees memory. The final component hooks come from runDestroyHooks(), which has to be called
// beforehand.
GameObject::~GameObject() {
    // Children first, then components, mirroring creation order in reverse.
    children_.clear();
    components_.clear();
}

// Only a root carries the scene pointer, so this climbs to the top. The result is null when that
// root belongs to no scene.
Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

GameObject& GameObject::addChild(std::string childName) {
    return adoptChild(std::make_unique<GameObject>(std::move(childName)));
}

// Compares the effective active state before and after linking. An active object placed under an
// inactive parent goes from true to false, so its enabled components get onDisable.
GameObject& GameObject::adoptChild(std::unique_ptr<GameObject> obj) {
    const bool wasActive = obj->activeInHierarchy();
    obj->parent_ = this;
    obj->scene_ = nullptr;
    children_.push_back(std::move(obj));
    GameObject& ref = *children_.back();
    if (wasActive != ref.activeInHierarchy()) ref.notifyActiveChanged(ref.activeInHierarchy());
    return ref;
}

// Hands ownership to the caller, so dropping the result frees the whole subtree. Returns null if
// the object is not a direct child; no active notification is sent.
std::unique_ptr<GameObject> GameObject::detachChild(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    auto owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void GameObject::setParent(GameObject* newParent) {
    // Moving an object under itself or its own descendant would make a cycle that owns itself, so
    // such calls are ignored.
    if (newParent == parent_ || newParent == this || (newParent && newParent->isDescendantOf(this))) return;
    std::unique_ptr<GameObject> self;
    // Must be read before detaching: a child finds its scene only through its parents.
    Scene* sc = scene();
    if (parent_) {
        self = parent_->detachChild(this);
    } else if (sc) {
        self = sc->detachRoot(this);
    }
    if (!self) return;
    if (newParent) {
        newParent->adoptChild(std::move(self));
    } else if (sc) {
        sc->adoptRoot(std::move(self));
    }
}

size_t GameObject::siblingIndex() const {
    if (!parent_) return 0;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return i;
    return 0;
}

// The index is the final position. In [A, B, C], moving A to 2 first leaves [B, C], then inserts
// at 2 to give [B, C, A]. Larger values are clamped to the last place.
void GameObject::setSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    size_t cur = siblingIndex();
    index = std::min(index, v.size() - 1);
    auto owned = std::move(v[cur]);
    v.erase(v.begin() + static_cast<long>(cur));
    v.insert(v.begin() + static_cast<long>(index), std::move(owned));
}

void GameObject::setAsLastSibling() {
    if (parent_) setSiblingIndex(parent_->children_.size() - 1);
}

// Empty parts are skipped, so "A//B" equals "A/B", and an empty path returns this object. Each
// step takes the first live child with the name and never backtracks: if two children are called
// "Panel", only the first is searched for "Button".
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (head.empty()) continue;
        const GameObject* next = nullptr;
        for (auto& c : cur->children_)
            if (!c->destroyed_ && c->name_ == head) {
                next = c.get();
                break;
            }
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

// A child's whole subtree is searched before its next sibling. Destroyed children are skipped
// together with everything below them.
GameObject* GameObject::findDescendant(std::string_view childName) const {
    for (auto& c : children_) {
        if (c->destroyed_) continue;
        if (c->name_ == childName) return c.get();
        if (auto* f = c->findDescendant(childName)) return f;
    }
    return nullptr;
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

bool GameObject::isDescendantOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

// Under an inactive ancestor the flag changes but the effective state does not, so no component is
// notified.
void GameObject::setActive(bool active) {
    if (active_ == active) return;
    const bool before = activeInHierarchy();
    active_ = active;
    const bool after = activeInHierarchy();
    if (before != after) notifyActiveChanged(after);
}

void GameObject::notifyActiveChanged(bool nowActive) {
    // Loops by index because a hook may add components or children, which can reallocate the
    // vectors.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroyed_ || !c.enabled_) continue;
        // enabledCalled_ keeps onEnable and onDisable strictly paired. It is set before the hook,
        // so a nested notification does not repeat the call.
        if (nowActive && !c.enabledCalled_) {
            c.enabledCalled_ = true;
            c.onEnable();
        } else if (!nowActive && c.enabledCalled_) {
            c.enabledCalled_ = false;
            c.onDisable();
        }
    }
    // A child whose own flag is off was inactive before and stays so, which means its subtree has
    // nothing to hear.
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->active_) children_[i]->notifyActiveChanged(nowActive);
}

Affine GameObject::worldMatrix() const {
    Affine m = localMatrix();
    // Each parent goes on the left, so the innermost transform applies first. With a parent at x =
    // 100 and scale 2, a child at x = 10 lands at 120.
    for (const GameObject* o = parent_; o; o = o->parent_) m = o->localMatrix() * m;
    return m;
}

void GameObject::setWorldPosition(Vec2 p) {
    if (!parent_) {
        position_ = p;
        return;
    }
    // Converts into the parent's space, the reverse of worldMatrix(): in that same setup, world x
    // = 120 is stored as 10.
    position_ = parent_->worldMatrix().inverse().apply(p);
}

void GameObject::attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    components_.push_back(std::move(c));
    Component& ref = *components_.back();
    // Owner and list entry are already in place, so awake() can use its object and find itself
    // there. It runs even on an inactive object.
    ref.awake();
    // Checked after awake(), which may have disabled the component or already caused its onEnable.
    if (ref.enabled_ && !ref.destroyed_ && activeInHierarchy() && !ref.enabledCalled_) {
        ref.enabledCalled_ = true;
        ref.onEnable();
    }
}

void GameObject::setLayerRecursively(int layer) {
    layer_ = layer;
    for (auto& c : children_) c->setLayerRecursively(layer);
}

void GameObject::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (hasEngine()) engine().scenes().noteDestroyPending();
    for (auto& c : children_) c->destroy();
}

// Sets removePending_ and leaves destroyed_ false, since getComponent() skips components with
// destroyed_ set. Components of other objects and repeated calls are ignored.
void GameObject::destroyComponent(Component& component) {
    if (component.owner_ != this || component.destroyed_ || component.removePending_) return;
    component.removePending_ = true;
    if (hasEngine()) engine().scenes().noteDestroyPending();
}

// Does nothing for a child or for an object already in the persistent scene.
void GameObject::dontDestroyOnLoad() {
    if (!hasEngine() || parent_) return;
    Scene* sc = scene();
    Scene& keep = engine().scenes().persistentScene();
    if (!sc || sc == &keep) return;
    if (auto self = sc->detachRoot(this)) keep.adoptRoot(std::move(self));
}

// Children finish before their parent's components, and the flag ensures that the hooks run once
// per object.
void GameObject::runDestroyHooks() {
    if (destroyHooksRun_) return;
    destroyHooksRun_ = true;
    for (auto& ch : children_) ch->runDestroyHooks();
    for (size_t i = 0; i < components_.size(); ++i) endComponentLife(*components_[i]);
}

void GameObject::endComponentLife(Component& c) {
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.onDisable();
    }
    // Set before onDestroy(), so getComponent() no longer returns this component while that hook
    // runs.
    c.destroyed_ = true;
    c.onDestroy();
    if (hasEngine()) engine().tasks().stopOwnedBy(&c);
}

void GameObject::removeDestroyedChildren() {
    // Single components marked by destroyComponent on a live object.
    bool anyRemoved = false;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.removePending_ || c.destroyed_) continue;
        endComponentLife(c);
        anyRemoved = true;
    }
    // Both flags are required: a component marked by a hook during this pass has not had its own
    // last calls yet and waits for the next sweep.
    if (anyRemoved) std::erase_if(components_, [](auto& c) { return c->removePending_ && c->destroyed_; });
    for (auto& c : children_)
        if (c->destroyed_) c->runDestroyHooks();
    std::erase_if(children_, [](auto& c) { return c->destroyed_; });
    // Only surviving children are visited, as a destroyed child has just been freed with its
    // subtree.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->removeDestroyedChildren();
}

}  // namespace core
