/*
 * Owns the trees of game objects and swaps them in and out at frame boundaries. A scene holds its
 * root objects; the manager holds the registered builders, the loaded scenes and one persistent
 * scene that loads never replace. Load and unload calls only queue a request, and endOfFrame()
 * first removes destroyed objects, then runs the requests in order, so objects are not freed in
 * the middle of a frame by them. loadSceneAdditiveNow() is the exception: it builds at once.
 * Lookups by name walk the persistent scene first, then the loaded ones in load order.
 */
#include "core/Scene.h"

#include <algorithm>

#include "core/Log.h"

namespace core {

// ---- Scene -------------------------------------------------------------------

GameObject& Scene::createRoot(std::string objName) {
    return adoptRoot(std::make_unique<GameObject>(std::move(objName)));
}

// Takes ownership; `obj` must not be null. The new root goes last, so it also comes last in
// searches.
GameObject& Scene::adoptRoot(std::unique_ptr<GameObject> obj) {
    obj->setSceneInternal(this);
    roots_.push_back(std::move(obj));
    return *roots_.back();
}

// Hands ownership to the caller with the scene link cleared. The pointer is moved out before the
// erase, which would otherwise delete the object. Returns null when `obj` is not a root of this
// scene.
std::unique_ptr<GameObject> Scene::detachRoot(GameObject* obj) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == obj; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    owned->setSceneInternal(nullptr);
    return owned;
}

// Each part must be a direct step of the path, starting at a root: "A/B" looks for root "A" and
// asks it for "B". When that fails, later roots also named "A" are still tried.
GameObject* Scene::find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->isDestroyed() || r->name() != head) continue;
        if (slash == std::string_view::npos) return r.get();
        if (auto* f = r->find(path.substr(slash + 1))) return f;
    }
    return nullptr;
}

GameObject* Scene::findDescendant(std::string_view objName) const {
    for (auto& r : roots_) {
        if (r->isDestroyed()) continue;
        if (r->name() == objName) return r.get();
        if (auto* f = r->findDescendant(objName)) return f;
    }
    return nullptr;
}

// Hooks of all destroyed roots run before any of them is freed, so one root's hook can still reach
// another.
void Scene::removeDestroyed() {
    for (auto& r : roots_)
        if (r->isDestroyed()) r->runDestroyHooks();
    std::erase_if(roots_, [](auto& r) { return r->isDestroyed(); });
    // Indexed rather than range-based: the size is read again each step, so a root added meanwhile
    // does not break the loop.
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->removeDestroyedChildren();
}

void Scene::destroyAll() {
    for (auto& r : roots_) r->destroy();
    removeDestroyed();
}

// ---- SceneManager ------------------------------------------------------------

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() { unloadAll(); }

// Names stay unique: registering one again replaces its builder and keeps its place in the order.
void SceneManager::registerScene(const std::string& name, SceneBuilder builder) {
    for (auto& [n, b] : builders_)
        if (n == name) {
            b = std::move(builder);
            return;
        }
    builders_.emplace_back(name, std::move(builder));
}

bool SceneManager::isRegistered(const std::string& name) const {
    return std::any_of(builders_.begin(), builders_.end(), [&](auto& p) { return p.first == name; });
}

std::vector<std::string> SceneManager::registeredNames() const {
    std::vector<std::string> out;
    for (auto& p : builders_) out.push_back(p.first);
    return out;
}

void SceneManager::loadScene(const std::string& name, LoadSceneMode mode) {
    queue_.push_back({Request::Load, name, mode, nullptr});
}

Scene* SceneManager::loadSceneAdditiveNow(const std::string& name) { return build(name); }

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    op->mode = mode;
    queue_.push_back({Request::Load, name, mode, op});
    return op;
}

void SceneManager::unloadScene(const std::string& name) {
    // The mode is a filler here; endOfFrame() tests for Unload before it looks at the mode.
    queue_.push_back({Request::Unload, name, LoadSceneMode::Additive, nullptr});
}

// Unlike an async load, this is not held back a frame: the next endOfFrame() completes it, even
// when no such scene is loaded.
std::shared_ptr<AsyncOperation> SceneManager::unloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    queue_.push_back({Request::Unload, name, LoadSceneMode::Additive, op});
    return op;
}

Scene* SceneManager::getScene(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->name() == name) return s.get();
    return name == persistent_->name() ? persistent_.get() : nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out{persistent_.get()};
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

// The oldest loaded scene; the persistent one does not count. Unloading it makes the next oldest
// active.
Scene* SceneManager::activeScene() const { return scenes_.empty() ? nullptr : scenes_.front().get(); }

namespace {
// Every object named `name` strictly below `o`, in depth-first order.
void collectNamedBelow(GameObject& o, std::string_view name, std::vector<GameObject*>& out) {
    for (auto& c : o.children()) {
        // Skips the whole subtree of a destroyed object, not just the object.
        if (c->isDestroyed()) continue;
        if (c->name() == name) out.push_back(c.get());
        collectNamedBelow(*c, name, out);
    }
}

// Always returns at least one part, so callers may read parts[0]; "UI/close" cuts at 2 and gives
// "UI" and "close". The parts are views into `path`, which must outlive them.
std::vector<std::string_view> splitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) return parts;
        start = slash + 1;
    }
}
}  // namespace

std::vector<GameObject*> SceneManager::matchObjects(std::string_view pathOrName) const {
    // Each part of "A/B/C" matches at any depth below the part before it, and
    // the first part anywhere, so scripts name a control by the few names
    // that tell it apart ("UI_TreasuresOverlay/closeButton").
    const std::vector<std::string_view> parts = splitPath(pathOrName);
    std::vector<GameObject*> level;
    for (Scene* s : loadedScenes())
        for (auto& r : s->roots()) {
            if (r->isDestroyed()) continue;
            if (r->name() == parts[0]) level.push_back(r.get());
            collectNamedBelow(*r, parts[0], level);
        }
    for (size_t i = 1; i < parts.size() && !level.empty(); ++i) {
        std::vector<GameObject*> next;
        for (GameObject* g : level) collectNamedBelow(*g, parts[i], next);
        // A match below two nested matches of the part before is one object.
        std::vector<GameObject*> unique;
        // With A > A > B, "A/B" reaches B from both A's; one entry is kept. First-seen order is
        // preserved because findObject() takes the front.
        for (GameObject* g : next)
            if (std::find(unique.begin(), unique.end(), g) == unique.end()) unique.push_back(g);
        level.swap(unique);
    }
    return level;
}

size_t SceneManager::countObjects(std::string_view pathOrName) const { return matchObjects(pathOrName).size(); }

GameObject* SceneManager::findObject(std::string_view pathOrName) const {
    const std::vector<GameObject*> all = matchObjects(pathOrName);
    return all.empty() ? nullptr : all.front();
}

Scene* SceneManager::build(const std::string& name) {
    auto it = std::find_if(builders_.begin(), builders_.end(), [&](auto& p) { return p.first == name; });
    if (it == builders_.end()) {
        logError("scene is not registered: " + name);
        return nullptr;
    }
    // The scene is listed before its builder runs, so the builder can already find it by name. The
    // raw pointer stays good if the builder loads more scenes, since the list holds unique_ptrs.
    scenes_.push_back(std::make_unique<Scene>(name));
    Scene* s = scenes_.back().get();
    SceneBuilder builder = it->second;  // a builder may register scenes
    builder(*s);
    return s;
}

void SceneManager::doSingleLoadCleanup() {
    // Destroy hooks first, across all scenes, then free: components of one
    // scene may still look at objects of another in their onDestroy().
    for (auto& s : scenes_)
        for (auto& r : s->roots()) {
            r->destroy();
            r->runDestroyHooks();
        }
    scenes_.clear();
}

// Takes the first scene of that name when several are loaded. The persistent scene is not in this
// list, so it cannot be unloaded here.
void SceneManager::doUnload(const std::string& name) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s->name() == name; });
    if (it == scenes_.end()) return;
    (*it)->destroyAll();
    scenes_.erase(it);
}

void SceneManager::endOfFrame() {
    if (destroyPending_) {
        destroyPending_ = false;  // onDestroy hooks that destroy more mark it again
        removeDestroyed();
    }
    // Requests made while running these (a builder that loads another scene)
    // wait for the next frame.
    std::vector<Request> pending;
    pending.swap(queue_);
    // Order matters: a Single load of A followed by an Additive load of B leaves both, while the
    // reverse leaves only A.
    for (auto& r : pending) {
        if (r.op && r.kind == Request::Load) {
            // An async load takes at least one frame, and waits while
            // activation is held back.
            if (r.op->framesWaited++ < 1 || !r.op->allowSceneActivation) {
                r.op->progress = 0.9f;
                // Back in the queue for the next frame: the first pass sees framesWaited 0 and
                // waits, the second sees 1 and builds if activation is allowed. `r` is moved from,
                // so the rest of the loop must be skipped.
                queue_.push_back(std::move(r));
                continue;
            }
        }
        if (r.kind == Request::Unload) {
            doUnload(r.name);
        } else if (r.mode == LoadSceneMode::Single && !isRegistered(r.name)) {
            // Replacing everything with nothing would strand the player on an
            // empty screen: keep what is loaded.
            logError("scene is not registered: " + r.name + " (the loaded scenes stay)");
        } else {
            if (r.mode == LoadSceneMode::Single) doSingleLoadCleanup();
            build(r.name);
        }
        if (r.op) {
            r.op->progress = 1;
            r.op->isDone = true;
            // Called last, so the callback sees isDone set and the new scene built; loads it
            // requests go into the emptied queue.
            if (r.op->completed) r.op->completed();
        }
    }
}

void SceneManager::removeDestroyed() {
    persistent_->removeDestroyed();
    for (size_t i = 0; i < scenes_.size(); ++i) scenes_[i]->removeDestroyed();
}

// The queue is cleared first so no request outlives the scenes. The persistent scene is emptied
// last and stays in place, so hooks of the other scenes can still reach its objects.
void SceneManager::unloadAll() {
    queue_.clear();
    doSingleLoadCleanup();
    persistent_->destroyAll();
}

}  // namespace core
