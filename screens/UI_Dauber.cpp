/*
 * Shows one dauber button and passes its presses on. UI_Daubers gives it an index and an action
 * through InitFromController; tick and lock are worked out from that index on demand and never
 * stored, so SetState can be called again at any time.
 */
#include "screens/UI_Dauber.h"

#include "core/GameObject.h"
#include "core/ui/Button.h"
#include "core/ui/Image.h"
#include "core/ui/UiBuild.h"
#include "progress/GameVars_Bingo.h"
#include "screens/UI_Daubers.h"
#include "ui/UIHelper.h"

void UI_Dauber::InitFromController(int newIndex, std::function<void(UI_Dauber*)> action) {
    // Set first, because the picture, the tick and the lock below all depend on it.
    index = newIndex;
    pressedAction = std::move(action);
    UIHelper::AddButton(button, [this](core::GameObject* go) { ButtonPressed(go); });
    if (lockImage) lockImage->gameObject().setActive(false);
    if (button) button->interactable = true;
    if (dauberImage) {
        const std::string art = GameVars_Bingo::GetDauberSprite(0, index);
        // Without art for this index the picture given at building stays.
        if (!art.empty()) dauberImage->sprite = core::ui::build::sprite(art, {130, 130});
    }
    SetState();
}

bool UI_Dauber::ticked() const { return index == UI_Daubers::CurrentDauber(); }
bool UI_Dauber::locked() const { return UI_Daubers::IsLocked(index); }

void UI_Dauber::SetState() {
    if (tickImage) tickImage->gameObject().setActive(ticked());
    if (lockImage) lockImage->gameObject().setActive(locked());
    // A locked mark shows as a faint outline of what is to come.
    if (dauberImage) dauberImage->color = locked() ? core::Color(0.35f, 0.3f, 0.5f, 0.55f) : core::Color::white();
}

void UI_Dauber::ButtonPressed(core::GameObject* /*go*/) {
    // A press does not choose a dauber; it only redraws the state before the owner's action runs.
    SetState();
    if (pressedAction) pressedAction(this);
}
