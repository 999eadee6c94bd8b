#pragma once
// UI_LevelOverHouseAds: a panel that shows one of the studio's other games
// — a picture, its icon, its name — with Install and Close. No flow of the
// game opens it; a developer shows it on the results screen with H.
//
// Before its first frame it hides itself and picks one entry at random.
// Install never opens anything by itself: it writes the entry's store link
// to the debug log, the hook a store build replaces.
//
// Ownership: a component of the panel's root; the buttons and images are
// borrowed from its tree, the entries are its own.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/ui/Image.h"

namespace core::ui {
class Button;
class Text;
}  // namespace core::ui

struct HouseAdDef {
    std::string id;
    std::string title;  // the game's name, shown as written in every language
    core::ui::Sprite adImage;
    core::ui::Sprite iconImage;
    std::string url_GooglePlay;
    std::string url_AppleStore;
};

class UI_LevelOverHouseAds : public core::Component {
public:
    std::vector<HouseAdDef> adDefs;
    core::ui::Button* buttonClose = nullptr;
    core::ui::Button* buttonInstall = nullptr;
    core::ui::Image* adImage = nullptr;
    core::ui::Image* iconImage = nullptr;
    core::ui::Text* titleText = nullptr;
    int32_t adIndex = 0;

    void InitFromController();
    void ClosePressed();
    void InstallPressed();

    void start() override;
};
