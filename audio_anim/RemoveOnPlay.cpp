/*
 * Removes an object, or just a helper component, during awake() or start().
 */
#include "audio_anim/RemoveOnPlay.h"

#include "core/Engine.h"
#include "core/GameObject.h"

// Without an engine this is false, so removal goes ahead.
bool InAuthoringView() { return core::hasEngine() && core::engine().config().authoringView; }

void AutoDestroyOnPlay::awake() {
    if (!InAuthoringView()) gameObject().destroy();
}

void DestroyScriptInGameBase::start() {
    if (!InAuthoringView()) gameObject().destroyComponent(*this);
}

void GenericRemoveOnPlay::start() { gameObject().destroy(); }
