#pragma once
// Layer components: each sits on a UI object and, when it is created,
// switches the object off if it does not belong to the running variant.
// "Removing" only deactivates the object, so code may show it again.
//
// Ownership: plain components without state.
#include "core/Component.h"
#include "core/GameObject.h"
#include "ui/SKUHelper.h"

class UI_SKULayerBase : public core::Component {
public:
    void awake() override {
        if (ShouldRemove()) RemoveThis();
    }
    void RemoveThis() { gameObject().setActive(false); }
    virtual bool ShouldRemove() const { return false; }
};

class UI_SKULayer_Ads : public UI_SKULayerBase {
    bool ShouldRemove() const override { return !SKUHelper::HasAds(); }
};
class UI_SKULayer_NoAds : public UI_SKULayerBase {
    bool ShouldRemove() const override { return SKUHelper::HasAds(); }
};
// Authoring-only objects never show in the running game.
class UI_SKULayer_Editor : public UI_SKULayerBase {
    bool ShouldRemove() const override { return true; }
};
class UI_SKULayer_Final : public UI_SKULayerBase {
    bool ShouldRemove() const override { return !SKUHelper::IsFinal(); }
};
class UI_SKULayer_NotFinal : public UI_SKULayerBase {
    bool ShouldRemove() const override { return SKUHelper::IsFinal(); }
};
class UI_SKULayer_Mobile : public UI_SKULayerBase {
    bool ShouldRemove() const override { return !SKUHelper::IsMobile(); }
};
class UI_SKULayer_FireTV : public UI_SKULayerBase {};
class UI_SKULayer_NotFireTV : public UI_SKULayerBase {};
