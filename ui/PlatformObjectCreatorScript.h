#pragma once
// PlatformObjectCreatorScript: starts the game state. Before its first frame
// it resets the game variables and then loads the save file, so a new player
// starts from the reset values and a returning player gets the file's values
// on top of them. The start-up places one on a persistent object before the
// first scene, so every start of the game (developer starts included) plays
// with the player's real progress.
//
// TemplateHolder: a hidden holder of objects copied at run time; it
// switches its own object off when created.
//
// Ownership: plain components.
#include "core/Component.h"
#include "core/GameObject.h"

namespace core {
class Engine;
}

class PlatformObjectCreatorScript : public core::Component {
public:
    void start() override;
    // Puts one on a persistent object "PlatformObjectCreator".
    static PlatformObjectCreatorScript& CreateAtStartup(core::Engine& engine);
};

class TemplateHolder : public core::Component {
public:
    void awake() override { gameObject().setActive(false); }
};
