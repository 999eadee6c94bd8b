/*
 * Keeps one level's display flags and turns them into active parts, a pad sprite and a pressable
 * or dead button. SetLocked and SetCompletedPrizeActive each store their flag before calling
 * ApplyPadLook, so the pad ends up the same in either order. SetCompletedPrizeActive hides the
 * dauber badge of a completed level, while SetDauberIndex can show it again, so the order of those
 * two matters. Culling is separate: it enables or disables graphics and leaves the objects' active
 * state alone.
 */
#include "screens/UI_LevelSelectButton.h"

#include "core/ui/Button.h"
#include "core/ui/Graphic.h"
#include "core/ui/RectTransform.h"
#include "core/ui/Text.h"
#include "core/ui/UiBuild.h"
#include "progress/GameVars.h"

void UI_LevelSelectButton::SetDauberIndex(int index) {
    dauberIndex = index;
    SetGOActive(dauberGO, index >= 0);
    if (index < 0 || !dauberImage) return;
    const std::string file = GameVars::bingo.GetDauberSpriteUsingQuest(index);
    // With no sprite for this index the badge is hidden again, but dauberIndex keeps the index.
    if (file.empty()) {
        SetGOActive(dauberGO, false);
        return;
    }
    const core::Rect r = dauberImage->gameObject().getComponent<core::ui::RectTransform>()->rect();
    const core::Vec2 size{r.w, r.h};
    dauberImage->sprite = core::ui::build::sprite(file, size);
}

void UI_LevelSelectButton::SetCompletedPrizeActive(bool isActive, bool bonusHasBeenTaken) {
    prizeIsAvailable = false;
    SetInteractable(true);
    SetGOActive(completedPrizeGO, false);
    complete = isActive;
    SetCompletedActive(isActive);
    ApplyPadLook();
    if (!isActive) {
        SetGOActive(topPartGO, true);
        return;
    }
    SetGOActive(topPartGO, false);
    SetGOActive(dauberGO, false);
    // A taken prize leaves the completed mark on a button that cannot be pressed; a waiting one
    // keeps the button live so the chest can be collected.
    if (bonusHasBeenTaken) {
        SetInteractable(false);
        return;
    }
    // The chest stands where the stars go until the prize is taken.
    SetCompletedActive(false);
    SetGOActive(completedPrizeGO, true);
    prizeIsAvailable = true;
}

void UI_LevelSelectButton::SetLocked(bool isLocked) {
    locked = isLocked;
    SetLockedActive(isLocked);
    ApplyPadLook();
}

void UI_LevelSelectButton::ApplyPadLook() {
    if (!padImage) return;
    // Complete wins over locked for the pad, while the number's colour follows locked alone.
    const core::ui::Sprite& s = complete ? padComplete : locked ? padLocked : padOpen;
    if (s.texture) padImage->sprite = s;
    if (numberText) numberText->color = locked ? core::Color::hex(0xEDEAF5) : core::Color::white();
}

void UI_LevelSelectButton::SetInteractable(bool interactable) {
    if (button) button->interactable = interactable;
}

bool UI_LevelSelectButton::IsInteractable() const { return button && button->interactable; }

// The list is gathered on first use and kept, so a graphic added below the button later is not
// reached by culling.
const std::vector<core::ui::Graphic*>& UI_LevelSelectButton::Graphics() {
    if (!graphicsFound_) {
        graphics_ = gameObject().getComponentsInChildren<core::ui::Graphic>(true);
        graphicsFound_ = true;
    }
    return graphics_;
}

void UI_LevelSelectButton::SetAllImagesEnabled(bool enabled) {
    isVisible = enabled;
    for (core::ui::Graphic* g : Graphics()) g->setEnabled(enabled);
}

// Graphics are touched only when the button crosses the band's edge. Both limits count as inside:
// with a band of 0 to 100, y = 100 still draws.
void UI_LevelSelectButton::UpdateFromController(float minY, float maxY) {
    const float y = gameObject().worldPosition().y;
    const bool inside = y >= minY && y <= maxY;
    if (isVisible && !inside) SetAllImagesEnabled(false);
    else if (!isVisible && inside) SetAllImagesEnabled(true);
}

int UI_LevelSelectButton::EnabledGraphicCount() const {
    int n = 0;
    for (core::ui::Graphic* g : gameObject().getComponentsInChildren<core::ui::Graphic>(true)) n += g->enabled();
    return n;
}
