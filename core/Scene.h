#pragma once
// Scene: a named set of root objects, built by a registered builder function.
//
// SceneManager keeps the registry of builders by name ("UI_TitleScreen",
// "Hud", ...) and the loaded scenes. A single load replaces every loaded
// scene (objects marked dontDestroyOnLoad move to the "DontDestroyOnLoad"
// scene and survive); an added load builds the scene beside the others.
// A single load of a name nobody registered logs an error and keeps the
// loaded scenes.
// Loads and unloads requested during a frame take effect at the end of that
// frame, so the code that asked keeps running on a whole tree.
//
// Ownership: SceneManager owns the scenes; a scene owns its root objects.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameObject.h"

namespace core {

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    GameObject& createRoot(std::string objName);
    GameObject& adoptRoot(std::unique_ptr<GameObject> obj);
    std::unique_ptr<GameObject> detachRoot(GameObject* obj);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // "Root/Child" path from a root of this scene; nullptr when missing.
    GameObject* find(std::string_view path) const;
    GameObject* findDescendant(std::string_view objName) const;

    template <class T>
    T* findComponent(bool includeInactive = true) const {
        for (auto& r : roots_)
            if (auto* t = r->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    void removeDestroyed();
    void destroyAll();

private:
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// Builds a scene's content. One builder per scene name.
using SceneBuilder = std::function<void(Scene&)>;

enum class LoadSceneMode { Single, Additive };

// Handle of an asynchronous scene load. isDone turns true in the frame the
// scene has been built. With allowSceneActivation false the load waits at
// progress 0.9 until it is set.
struct AsyncOperation {
    std::string sceneName;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool isDone = false;
    bool allowSceneActivation = true;
    float progress = 0;
    int framesWaited = 0;
    std::function<void()> completed;
};

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    void registerScene(const std::string& name, SceneBuilder builder);
    bool isRegistered(const std::string& name) const;
    std::vector<std::string> registeredNames() const;

    // Queued to the end of the frame.
    void loadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Builds an added scene now (the caller can use its objects at once).
    Scene* loadSceneAdditiveNow(const std::string& name);
    // Built at the end of a later frame (at least one frame after the call).
    std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    void unloadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> unloadSceneAsync(const std::string& name);

    Scene* getScene(const std::string& name) const;
    // Loaded scenes in load order, the persistent scene first.
    std::vector<Scene*> loadedScenes() const;
    Scene& persistentScene() { return *persistent_; }
    // The first scene loaded by a single load ("the active scene").
    Scene* activeScene() const;
    // An object name, or a path "A/B/C" whose first part is any object's name
    // and whose every further part matches at any depth below the part before
    // ("UI_LevelOver/buttonNextLevel"), over every loaded scene. Matches come
    // depth-first, scenes in load order; findObject answers the first.
    std::vector<GameObject*> matchObjects(std::string_view pathOrName) const;
    GameObject* findObject(std::string_view pathOrName) const;
    // How many objects findObject's query matches (scripts refuse ambiguous ones).
    size_t countObjects(std::string_view pathOrName) const;

    template <class T>
    T* findComponent(bool includeInactive = true) const {
        for (Scene* s : loadedScenes())
            if (auto* t = s->findComponent<T>(includeInactive)) return t;
        return nullptr;
    }

    // Engine: runs queued loads and unloads, sweeps destroyed objects.
    void endOfFrame();
    // Called by GameObject::destroy(): the end-of-frame sweep walks the
    // scene trees only in frames where something was destroyed.
    void noteDestroyPending() { destroyPending_ = true; }
    void removeDestroyed();
    void unloadAll();  // at shutdown

private:
    struct Request {
        enum Kind { Load, Unload } kind;
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
    };
    Scene* build(const std::string& name);
    void doSingleLoadCleanup();
    void doUnload(const std::string& name);

    std::vector<std::pair<std::string, SceneBuilder>> builders_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<Request> queue_;
    bool destroyPending_ = false;
};

}  // namespace core
