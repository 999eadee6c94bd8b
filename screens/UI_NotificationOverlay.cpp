/*
 * Builds the notice panel with default round texts and hands its title and message labels to the
 * overlay component. InitOverlay then makes sure that the overlay has a positive display time.
 */
#include "screens/UI_NotificationOverlay.h"

#include "screens/MenuLook.h"
#include "ui/MenuScene.h"
#include "ui/SceneNames.h"
#include "ui/UI_Screen_Base.h"

using namespace core::ui;

void UI_NotificationOverlay::InitOverlay() {
    UI_GenericNotificationOverlay::InitOverlay();
    // Tested after the base call, so the default applies only if the time is still zero or
    // negative then.
    if (timer <= 0) timer = kDefaultSeconds;
}

void UI_NotificationOverlay::Build(core::Scene& scene) {
    MenuScene::Overlay<UI_NotificationOverlay>(
        scene, {SceneNames::kNotificationOverlay}, [](UI_NotificationOverlay& o, const MenuScene::Frame& f) {
            // The round's notice is the one the game has; others replace it.
            auto& panel = MenuLook::Panel(f.safeArea, "panel", Place::at({0.5f, 0.5f}, {900, 600}),
                                          "loctxt_round_unavailable_title");
            MenuScene::CloseButton(panel, o, {{1, 0}, {1, 0}, {0.5f, 0.5f}, {-30, 30}, {130, 130}});
            // The panel helper makes the title itself, so the label is found by name; if none is
            // found, titleText is left unset.
            if (core::GameObject* title = UI_Screen_Base::GetChildGO(&panel, "title"))
                o.titleText = title->getComponent<Text>();
            o.messageText = &MenuLook::PanelText(panel, "message", "loctxt_round_unavailable", 48, Place::fill(70, 150, 70, 70));
            o.messageText->color = MenuLook::kInkSoft;
        });
}
