#pragma once
// UI_QuestSelectionItem: one land on the land selection — its picture,
// title, the extra balls it gives each round, and while it is locked the
// padlock with the land-token meter.
//
// Ownership: a component on the land's card; every part is borrowed from
// the card's subtree.
#include <memory>

#include "core/Component.h"
#include "core/Texture.h"

namespace core::ui {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace core::ui

class UI_QuestSelectionItem : public core::Component {
public:
    core::ui::Button* button = nullptr;
    core::GameObject* lockGO = nullptr;
    core::ui::RawImage* selectionImage = nullptr;
    core::ui::Text* infoText = nullptr;
    core::ui::Text* titleText = nullptr;
    core::GameObject* meterGO = nullptr;
    core::ui::Text* meterText = nullptr;
    core::ui::Image* meterFillImage = nullptr;
    int index = 0;

    // The land's picture: the map of its two-card quest, cropped to the card.
    void LoadImage();

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
