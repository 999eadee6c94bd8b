#pragma once
// UI_LuckyCharm: the powerup screen's panel that turns one treasure into a
// lucky charm for the coming round (more balls). Hidden for a player with
// neither a treasure nor an active charm. Nothing is saved here; Play saves.
//
// Ownership: a component of the panel object; the pointers are its parts.
#include "core/Component.h"

namespace core {
class GameObject;
}
namespace core::ui {
class Button;
class Image;
class Text;
}  // namespace core::ui

class UI_LuckyCharm : public core::Component {
public:
    core::ui::Button* useTreasureButton = nullptr;
    core::ui::Image* useTreasureImage = nullptr;
    core::GameObject* charmActiveGO = nullptr;
    core::GameObject* infoTextGO = nullptr;
    core::GameObject* activeTextGO = nullptr;
    core::ui::Text* treasureCountText = nullptr;  // "x3" on the use button

    void SetCharmActive(bool active);
    void UseTreasureButtonPressed();
    void StartCharm();
    // The start logic: which parts show for the player's treasures and charm.
    void Setup();
    // Development key T: one more treasure, then the start logic again (the
    // screen calls it, since a hidden panel gets no frames).
    void DeveloperAddTreasure();

    void start() override;
    void update(float dt) override;

private:
    bool wired_ = false;
};
