/*
 * Fills the game variables when the component starts: reset first, load second, because the
 * opposite order would wipe the loaded values.
 */
#include "ui/PlatformObjectCreatorScript.h"

#include "core/Engine.h"
#include "progress/GameVars.h"

void PlatformObjectCreatorScript::start() {
    GameVars::DoReset();
    GameVars::LoadLocal();
}

PlatformObjectCreatorScript& PlatformObjectCreatorScript::CreateAtStartup(core::Engine& engine) {
    auto& go = engine.scenes().persistentScene().createRoot("PlatformObjectCreator");
    return go.addComponent<PlatformObjectCreatorScript>();
}
