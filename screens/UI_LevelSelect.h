#pragma once
// UI_LevelSelect: the level map of the current progress slot
// ("UI_BingoGameLevelSelect"). Eighty level buttons stand on the pads of a
// winding road over a tall scrolling map made of stacked sections; the
// player starts an open level, takes the one-time prize of a completed one,
// switches between the two-card and four-card quests, or goes to the
// gallery, the daubers or back to the lands. Everything it shows is worked
// out from the saved record when it opens; the scroll position of each
// slot is stored when the player leaves by a level, a quest switch, the
// gallery or the daubers.
//
// Ownership: a component on the screen's root; every part it drives lives
// in its own scene and is set by Build.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Scene.h"
#include "core/Texture.h"
#include "ui/UI_SelectionGroup.h"
#include "ui/UI_Screen_Base.h"

namespace core::ui {
class Button;
class RawImage;
class ScrollRect;
}  // namespace core::ui
class LevelSelectSingleMap;
class UI_LevelSelectButton;
class UI_QuestCompletePopup;
class UI_TreasuresOverlay;

class UI_LevelSelect : public UI_Screen_Base {
public:
    static constexpr int kSections = 8;
    static constexpr int kLevelsPerSection = 10;

    UI_QuestCompletePopup* questCompletePopup = nullptr;
    UI_TreasuresOverlay* treasuresOverlay = nullptr;
    core::ui::ScrollRect* scrollRect = nullptr;
    core::ui::Button* buttonGallery = nullptr;
    core::ui::Button* buttonDaubers = nullptr;
    core::ui::Button* button2CardQuest = nullptr;
    core::ui::Button* button4CardQuest = nullptr;
    core::ui::Button* buttonLandSelection = nullptr;
    core::GameObject* title2GO = nullptr;
    core::GameObject* title4GO = nullptr;
    std::vector<LevelSelectSingleMap*> allMaps;  // top of the map first
    std::vector<core::ui::RawImage*> mapImages;  // every tile of the map picture
    UI_SelectionGroup levelGroup;
    core::Texture mapTexture;
    core::ui::RawImage* slotBackground = nullptr;  // this slot's picture around the map
    bool mapShown = false;  // the map picture and its mask are on the sections

    static void Build(core::Scene& scene);

    void InitScreen() override;
    void UpdateLevelSelectGroup();
    void Refresh() { UpdateLevelSelectGroup(); }
    static bool IsLevelComplete(int levelIndex);
    static bool HasLevelBonusBeenTaken(int levelIndex);
    static void SetTakenPrize(int levelIndex);

    void LevelPressed(core::GameObject* go);
    void Quest1Pressed(core::GameObject* go);
    void Quest2Pressed(core::GameObject* go);
    void GalleryPressed(core::GameObject* go);
    void DaubersPressed(core::GameObject* go);
    void LandSelectionPressed(core::GameObject* go);

    UI_LevelSelectButton* LevelButton(int levelIndex) const;
    void update(float dt) override;

private:
    void StoreScrollPosition();
    void SwitchQuest(int questPath);
    void LoadMap();
    void CullSections();
    std::optional<float> pendingScrollPosition_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
