/*
 * Components that bring a round's extra scenes in beside it, run the per-level set-up over the
 * loaded scenes, and keep one object alive from round to round.
 */
#include "ui/LevelLoader.h"

#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "progress/GameVars.h"
#include "ui/SceneNames.h"

void LevelLoader::start() {
    gameObject().setWorldPosition({0, 0});
    if (fadeOverlay) fadeOverlay->gameObject().setWorldPosition({0, 0});
    // The cover is put at full before the two scenes are added, and lifting it comes last, so the
    // player does not see them arrive.
    ApplyAlpha(1);
    auto& scenes = core::engine().scenes();
    scenes.loadSceneAdditiveNow(SceneNames::kHud);
    scenes.loadSceneAdditiveNow(SceneNames::kRequiredLevelStuff);
    BeginUncover();
}

void LevelRunner::start() {
    // Everything is collected before the first InitForLevel call, so a component that adds objects
    // while setting up cannot disturb the walk over the roots.
    std::vector<core::Component*> all;
    for (core::Scene* s : core::engine().scenes().loadedScenes())
        for (auto& r : s->roots())
            if (!r->isDestroyed()) r->getComponentsInChildren(all, false);
    for (auto* c : all)
        if (auto* l = dynamic_cast<IInitForLevel*>(c); l && c->isActiveAndEnabled()) l->InitForLevel();
}

void MobileOnPauseScript::start() {
    core::Scene& kept = core::engine().scenes().persistentScene();
    for (auto& root : kept.roots())
        if (root.get() != &gameObject() && !root->isDestroyed() && root->name() == gameObject().name() &&
            root->getComponent<MobileOnPauseScript>()) {
            gameObject().destroy();
            return;
        }
    gameObject().dontDestroyOnLoad();
}

std::string Pop_ZoneBackgroundLoader::ZoneSceneName() const {
    if (GameVars::bingo.isPlayingMegaBingo) return zoneName_MegaBingo;
    // zoneIndex counts from 0 and the scene names from 1: index 0 gives the base name followed by
    // "1".
    return zoneBaseName + std::to_string(GameVars::bingo.saveState.zoneIndex + 1);
}

void Pop_ZoneBackgroundLoader::start() { core::engine().scenes().loadSceneAdditiveNow(ZoneSceneName()); }
