/*
 * Puts a round help button on a screen and, when pressed, opens a help panel for that screen under
 * the button's own parent.
 */
#include "ui/Pop_Scene_HelpButton.h"

#include "core/ui/Button.h"
#include "ui/ButtonAnimator.h"
#include "ui/Pop_HelpOverlay.h"
#include "ui/UIHelper.h"

using namespace core::ui;

Pop_Scene_HelpButton& Pop_Scene_HelpButton::Place(core::GameObject& parent, HelpScreen screen, const core::ui::Place& place) {
    auto& b = build::button(parent, "helpButton", "sprites/ui/button_round.svg", place);
    // The icon ignores taps so that they reach the button beneath it.
    build::image(b.gameObject(), "icon", "sprites/ui/icon_help.svg", core::ui::Place::fill(28, 26, 28, 34)).raycastTarget = false;
    b.gameObject().addComponent<ButtonAnimator>();
    auto& help = b.gameObject().addComponent<Pop_Scene_HelpButton>();
    help.helpScreen = screen;
    help.button = &b;
    return help;
}

void Pop_Scene_HelpButton::start() {
    UIHelper::AddButton(button, [this](core::GameObject* go) { ButtonPressed(go); });
}

Pop_HelpOverlay* Pop_Scene_HelpButton::ButtonPressed(core::GameObject* /*go*/) {
    core::GameObject* parent = gameObject().parent();
    if (!parent) return nullptr;
    // overlayTemplate, when set, supplies the panel in place of Spawn. Either way InitFromButton
    // follows, so a supplied panel must already hold a page for helpScreen.
    Pop_HelpOverlay& panel = overlayTemplate ? overlayTemplate(*parent) : Pop_HelpOverlay::Spawn(*parent);
    panel.InitFromButton(helpScreen, *parent);
    return &panel;
}
