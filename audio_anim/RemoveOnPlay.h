#pragma once
// Removers for authoring-only things: guides, markers and helper scripts a
// scene carries for the people who lay it out, which have no place in the
// running game.
//
//   AutoDestroyOnPlay        removes its object as soon as it is made
//   DestroyScriptInGameBase  removes only itself, before its first frame
//                            (the base of helper scripts that act only for
//                            authors)
//   GenericRemoveOnPlay      removes its object before its first frame
//
// The first two stand down in the authoring view (--layout-guides), where
// the guides are what the author wants to see; the third removes always.
//
// Ownership: components of the object they remove (or of the object they
// leave, for DestroyScriptInGameBase).
#include "core/Component.h"

// True in the authoring view (the engine's authoringView setting).
bool InAuthoringView();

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
