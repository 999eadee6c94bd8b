#pragma once
// UI_LevelSelectButton: one level on the map. It shows the level number on
// a pad whose look says locked, open or complete; the bingos still needed
// (on the next level only); the glow of the highest open level; the dauber
// that begins at this level; the one-time prize of a completed level; and a
// pennant while the level is not complete. The map screen sets all of it
// from the saved record; the button only shows it.
//
// Culling: each frame the map tells it the visible band; outside it the
// button turns off every image and label below it, so it draws nothing.
//
// Ownership: a component on the level's object inside a map section; every
// part it shows is borrowed from its own subtree.
#include <vector>

#include "core/ui/Image.h"
#include "ui/UI_Selectable_Base.h"

namespace core::ui {
class Graphic;
}

class UI_LevelSelectButton : public UI_Selectable_Base {
public:
    core::ui::Text* numberText = nullptr;
    core::GameObject* numToUnlockGO = nullptr;
    core::ui::Text* unlockText = nullptr;
    core::GameObject* glowGO = nullptr;
    core::GameObject* dauberGO = nullptr;
    core::ui::Image* dauberImage = nullptr;
    core::GameObject* completedPrizeGO = nullptr;
    core::GameObject* topPartGO = nullptr;
    // The pad and its three looks.
    core::ui::Image* padImage = nullptr;
    core::ui::Sprite padOpen, padLocked, padComplete;

    bool isVisible = true;
    int dauberIndex = -1;
    bool prizeIsAvailable = false;
    bool locked = false;
    bool complete = false;

    // Shows the dauber badge for `index` (its sprite from the current quest
    // path), or hides it for -1.
    void SetDauberIndex(int index);
    void SetCompletedPrizeActive(bool isActive, bool bonusHasBeenTaken);
    void SetLocked(bool isLocked);
    void SetInteractable(bool interactable);
    bool IsInteractable() const;
    void SetAllImagesEnabled(bool enabled);
    // Culls against the band [minY, maxY] of design-pixel heights on screen.
    void UpdateFromController(float minY, float maxY);
    // Graphics below the button that are switched on now (culling tests).
    int EnabledGraphicCount() const;

private:
    void ApplyPadLook();
    const std::vector<core::ui::Graphic*>& Graphics();
    std::vector<core::ui::Graphic*> graphics_;
    bool graphicsFound_ = false;
};
