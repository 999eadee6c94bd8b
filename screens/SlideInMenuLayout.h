#pragma once
// SlideInMenuLayout: the scene layout both slide-in menus share — a tap
// area over the dimmed screen (buttonBackground), the sliding panel with its
// title ribbon, close button (buttonBack) and a column of list buttons, and
// the two markers of the panel's on- and off-screen positions.
//
// Ownership: builds into the overlay's frame; everything belongs to the
// overlay's scene.
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/ui/Button.h"
#include "screens/MenuLook.h"
#include "ui/MenuScene.h"

namespace SlideInMenuLayout {

struct Row {
    const char* name;   // "buttonControls"
    const char* icon;   // "sprites/ui/icon_settings.svg"
    MenuLook::Disc disc;
    const char* label;  // "loctxt_settings"
};

struct Parts {
    core::GameObject* sliderGO = nullptr;          // the panel
    core::GameObject* sliderMarkerGO = nullptr;    // its off-screen position
    core::GameObject* sliderOnMarkerGO = nullptr;  // its on-screen position
    core::ui::Button* buttonBackground = nullptr;
    core::ui::Button* buttonBack = nullptr;
    std::vector<core::ui::Button*> rows;           // in the order given
};

Parts Build(const MenuScene::Frame& f, UI_Screen_Base& overlay, const std::string& title, const std::vector<Row>& rows);

}  // namespace SlideInMenuLayout
