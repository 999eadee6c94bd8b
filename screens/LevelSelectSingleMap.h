#pragma once
// LevelSelectSingleMap: one section of the level map — a tile of the map
// picture and the level buttons standing on its pads, in path order from
// the bottom of the tile up. The map screen gathers the sections' buttons
// into one list and hands every section the same map material.
//
// Ownership: a component on the section's object; the buttons and the
// image are borrowed from its subtree.
#include <vector>

#include "core/Component.h"

namespace core::ui {
class RawImage;
}
class UI_LevelSelectButton;

class LevelSelectSingleMap : public core::Component {
public:
    std::vector<UI_LevelSelectButton*> levelGroup;
    core::ui::RawImage* backgroundRawImage = nullptr;
};
