#include "audio_anim/RemoveOnPlay.h"

#include "core/GameObject.h"

void AutoDestroyOnPlay::awake() { gameObject().destroy(); }

void DestroyScriptInGameBase::start() { gameObject().destroyComponent(*this); }

void GenericRemoveOnPlay::start() { gameObject().destroy(); }
