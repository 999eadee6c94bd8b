#pragma once
// Removers for authoring-only things: guides, markers and helper scripts a
// scene carries for the people who lay it out, which have no place in the
// running game.
//
//   AutoDestroyOnPlay        removes its object as soon as it is made
//   DestroyScriptInGameBase  removes only itself, before its first frame
//   GenericRemoveOnPlay      removes its object before its first frame
//
// Ownership: components of the object they remove (or of the object they
// leave, for DestroyScriptInGameBase).
#include "core/Component.h"

class AutoDestroyOnPlay : public core::Component {
public:
    void awake() override;
};

class DestroyScriptInGameBase : public core::Component {
public:
    void start() override;
};

class GenericRemoveOnPlay : public core::Component {
public:
    void start() override;
};
