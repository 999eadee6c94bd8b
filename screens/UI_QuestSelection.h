#pragma once
// UI_QuestSelection: the land selection ("UI_LandSelection"). Two land
// cards, the second locked behind a land-token meter until the first land
// has paid its tokens; an open land leads to its level map (through the
// daily wheel when it is due). The first visit shows a few pages of help.
// Land titles come from the content's "Sets/Info" (one per line).
//
// Ownership: a component on the screen's root; its items and overlay are
// parts of its own scene, set by Build.
#include <memory>
#include <string>
#include <vector>

#include "core/Scene.h"
#include "ui/UI_Screen_Base.h"

namespace core::ui {
class Button;
}
class UI_QuestSelectionItem;

class UI_QuestSelection : public UI_Screen_Base {
public:
    static constexpr const char* kLandTitlesFile = "Sets/Info";

    std::vector<UI_QuestSelectionItem*> items;
    core::ui::Button* buttonBack = nullptr;
    core::GameObject* firstTimeOverlay = nullptr;
    std::vector<core::GameObject*> firstTimeOverlayPages;
    core::ui::Button* buttonFirstTimeOverlayContinue = nullptr;
    int firstTimeOverlayCurrentPage = 0;

    static void Build(core::Scene& scene);

    void InitScreen() override;
    void InitItems();
    // Titles from the text of "Sets/Info": line i names land i; extra lines
    // are ignored and missing ones keep the titles already shown.
    void ApplyLandTitles(const std::string& text);
    void ItemButtonPressed(core::GameObject* go);
    void PlayPressed(core::GameObject* go);
    void ButtonBackPressed(core::GameObject* go);
    void FirstTimeOverlaySetPage();
    void FirstTimeOverlayPlayPressed(core::GameObject* go);
    void update(float dt) override;

private:
    bool BackClosesHelp();
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
