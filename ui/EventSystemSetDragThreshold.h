#pragma once
// EventSystemSetDragThreshold: scales the UI's drag threshold with the
// screen's pixel density, so a touch must travel the same physical distance
// before it counts as a drag on every phone (8 pixels at 100 dpi).
//
// EventSystemManagerScript: creates the UI input event system object from
// its template when UI_RequiredObjects comes up.
//
// Ownership: eventSystem is the engine's event system (borrowed).
#include <functional>
#include <string>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/ui/EventSystem.h"

class EventSystemSetDragThreshold : public core::Component {
public:
    core::ui::EventSystem* eventSystem = nullptr;
    int referenceDPI = 100;
    float referencePixelDrag = 8;
    bool runOnAwake = true;

    void UpdatePixelDrag(float screenDpi);
    // Authoring: take the engine's event system when none is set.
    void Reset() {
        if (!eventSystem) eventSystem = core::ui::EventSystem::current();
    }
    // Pixels for a dpi: referencePixelDrag * dpi / referenceDPI, halves to even.
    int PixelDragFor(float screenDpi) const;

    void start() override {
        if (runOnAwake) UpdatePixelDrag(core::ui::EventSystem::screenDpi());
    }
};

// An object made at run time from a builder, named after the template.
struct ObjectTemplate {
    std::string name;
    std::function<void(core::GameObject&)> build;
};

class EventSystemManagerScript : public core::Component {
public:
    ObjectTemplate eventSystemTemplate_Normal;

    core::GameObject* InstantiateAndName(const ObjectTemplate& t);
    void start() override { InstantiateAndName(eventSystemTemplate_Normal); }

    // The standard template: an "EventSystem" object with the dpi-scaled
    // drag threshold.
    static ObjectTemplate StandardEventSystem();
};
