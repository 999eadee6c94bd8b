/*
 * Wires button clicks to handlers by adding a listener that calls the handler and then, if asked,
 * passes the button to the shared sound hook. A null button is ignored and an empty handler still
 * clicks.
 */
#include "ui/UIHelper.h"

namespace {
// Interactability is read after the handler ran, so a handler that disables its button also
// silences that click.
void PlayClick(core::ui::Button& b) {
    if (UIHelper::buttonClickSound && b.isInteractable()) UIHelper::buttonClickSound(b);
}
}  // namespace

void UIHelper::AddButton(core::ui::Button* b, ButtonFunctionDelegate cbName, bool playClickSound) {
    if (!b) return;
    b->onClick.addListener([b, cb = std::move(cbName), playClickSound] {
        if (cb) cb(&b->gameObject());
        if (playClickSound) PlayClick(*b);
    });
}

void UIHelper::AddButton(core::ui::Button* b, ButtonFunctionDelegateNoData cbName, bool playClickSound) {
    if (!b) return;
    b->onClick.addListener([b, cb = std::move(cbName), playClickSound] {
        if (cb) cb();
        if (playClickSound) PlayClick(*b);
    });
}

core::ui::Button* UIHelper::GetButton(core::GameObject* go) { return go ? go->getComponent<core::ui::Button>() : nullptr; }
