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
}  // namespace ScreenList
