#include "ui/GlobalUIController.h"

#include "core/Engine.h"
#include "core/Log.h"
#include "ui/SceneLoaderBase.h"
#include "ui/UI_OverlayLoader.h"

namespace {
SceneLoaderBase* FindSceneLoader() {
    for (core::Scene* s : core::engine().scenes().loadedScenes())
        for (auto& r : s->roots())
            if (!r->isDestroyed())
                if (auto* l = r->getComponentInChildren<SceneLoaderBase>(false)) return l;
    return nullptr;
}
}  // namespace

namespace {
bool Registered(const std::string& name, const char* what) {
    if (core::engine().scenes().isRegistered(name)) return true;
    core::logError(std::string(what) + " " + name + ": no such scene is registered");
    return false;
}
}  // namespace

void GlobalUIController::StartScreen(const std::string& name, float, bool pushScreen) {
    if (!canPressButton) return;
    screenChangeFrom = screenName;
    screenChangePushed = pushScreen;
    if (pushScreen) screenStack.push_back(screenName);
    screenName = name;
    canPressButton = false;
    screenChangePending = true;
    // A page without a loader (a development page) has no cover to close:
    // the next screen is asked for at once (loads wait for the frame's end).
    if (SceneLoaderBase* loader = FindSceneLoader()) loader->FadeOut([] { DoLoad(); });
    else DoLoad();
}

void GlobalUIController::PopScreen(float fadeTime) {
    if (screenStack.empty()) {
        core::logDebug("PopScreen: the back stack is empty");
        return;
    }
    const std::string name = screenStack.back();
    screenStack.pop_back();
    StartScreen(name, fadeTime, false);
}

void GlobalUIController::PushScreenName(const std::string& name) { screenStack.push_back(name); }

void GlobalUIController::ResetStack(const std::string& firstScreenName) { screenStack.assign(1, firstScreenName); }

void GlobalUIController::StartOverlayDontCallThisDirectly(const std::string& name, UI_Screen_Base* owner) {
    if (!canPressButton) return;
    if (!Registered(name, "StartOverlay")) return;
    ownerScreen = OwnerRef(owner);
    overlayOwnerStack.push_back(ownerScreen);
    overlayStack.push_back(name);
    auto& scenes = core::engine().scenes();
    core::Scene* current = scenes.activeScene() ? scenes.activeScene() : &scenes.persistentScene();
    auto& go = current->createRoot("UI_OverlayLoader");
    go.addComponent<UI_OverlayLoader>().Init(name);
}

void GlobalUIController::PopOverlay() {
    if (!overlayOwnerStack.empty()) {
        ownerScreen = overlayOwnerStack.back();
        overlayOwnerStack.pop_back();
    } else {
        ownerScreen = OwnerRef();
    }
    if (overlayStack.empty()) {
        core::logDebug("PopOverlay: no overlay is open");
        return;
    }
    const std::string name = overlayStack.back();
    overlayStack.pop_back();
    // Unloads take effect at the end of the frame; marking the roots now
    // takes the overlay out of every search and update from this moment.
    auto& scenes = core::engine().scenes();
    if (core::Scene* s = scenes.getScene(name))
        for (auto& r : s->roots()) r->destroy();
    scenes.unloadScene(name);
    if (UI_Screen_Base* owner = ownerScreen.get()) owner->OverlayPopped(name);
    // An overlay a developer opened on its own had no screen under it: the
    // screen the navigator holds as current comes up in its place.
    if (overlayStack.empty() && overlayOpenAlone) {
        overlayOpenAlone = false;
        if (!screenChangePending && Registered(screenName, "PopOverlay")) scenes.loadScene(screenName, core::LoadSceneMode::Single);
    }
}

void GlobalUIController::StartAlone(const std::string& scene, bool overlay, const std::string& home) {
    screenStack.clear();
    overlayStack.clear();
    overlayOwnerStack.clear();
    if (overlay) {
        // Through the overlay loader, as a screen opens it, so the overlay is
        // set up and owns the back key; nothing is under it yet.
        screenName = home;
        StartOverlayDontCallThisDirectly(scene, nullptr);
        overlayOpenAlone = !overlayStack.empty();
        return;
    }
    screenName = scene;
    if (scene != home) screenStack.push_back(home);
    core::engine().scenes().loadScene(scene);
}

void GlobalUIController::DoLoad() {
    if (!Registered(screenName, "StartScreen")) {
        // Nothing to go to: stay where the player was, able to move on.
        core::logError("staying on " + screenChangeFrom);
        if (screenChangePushed && !screenStack.empty() && screenStack.back() == screenChangeFrom) screenStack.pop_back();
        screenName = screenChangeFrom;
        if (SceneLoaderBase* loader = FindSceneLoader()) loader->Uncover();
        screenChangePending = false;
        canPressButton = true;
        return;
    }
    core::engine().scenes().loadScene(screenName, core::LoadSceneMode::Single);
    screenChangePending = false;
    canPressButton = true;
}

void GlobalUIController::Reset() {
    overlayOpenAlone = false;
    screenName = SceneNames::kTitle;
    screenStack.clear();
    overlayStack.clear();
    overlayOwnerStack.clear();
    ownerScreen = OwnerRef();
    canPressButton = true;
    screenChangePending = false;
    screenChangeFrom.clear();
    screenChangePushed = false;
    backKeyFrame = UINT64_MAX;
    backKeyScene.clear();
    genericNotificationTitle.clear();
    genericNotificationMessage.clear();
    genericNotificationTime = 0;
    genericNotificationPending = false;
}
