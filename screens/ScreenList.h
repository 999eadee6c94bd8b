#pragma once
// ScreenList: every scene of the game with its kind and its builder, in one
// table. Registering a scene anywhere else is a mistake: the start-up wiring
// registers exactly this list (plus the development scenes in development
// builds), and the table-driven scene test walks it.
//
// Adding a screen: write screens/UI_Something.{h,cpp} with its component and
// a static Build(core::Scene&), add its name to ui/SceneNames.h, and add one
// row here.
#include <span>
#include <string>

#include "core/Engine.h"

#include "core/Scene.h"

enum class SceneKind {
    Screen,   // replaces every loaded scene
    Overlay,  // added on top of the current screen, unloaded when closed
    Added,    // loaded beside a screen by its loader
};

struct ScreenListEntry {
    const char* name;
    SceneKind kind;
    void (*build)(core::Scene&);
    // A menu scene: comes up through a UILoader (screens) or the overlay
    // loader (overlays), with the menu frame of ui/MenuScene.h.
    bool menuScene;
};

namespace ScreenList {
std::span<const ScreenListEntry> Entries();
void RegisterAll(core::SceneManager& scenes);
// Registers the rows of any such table (the development scenes use it too).
void Register(core::SceneManager& scenes, std::span<const ScreenListEntry> entries);

// Where back leads from `scene` when a developer opened it on its own: the
// launcher from a development page (a row of `devPages`, the launcher
// aside), the title from every other scene.
const char* HomeOf(const std::string& scene, std::span<const ScreenListEntry> devPages);
// A developer start at `scene` (--scene): loads it so that nothing opened
// that way is a dead end. Back leads to HomeOf(scene), an overlay closes
// onto it, and a part of a screen with no screen component of its own (a
// background, the round's zones) gets the standard back control laid over
// it once it is loaded.
void StartAlone(core::Engine& engine, const std::string& scene, std::span<const ScreenListEntry> devPages);
}  // namespace ScreenList
