#pragma once
// UI_DevOverlayHost: two developer screens that show the chest overlay
// ("UI_DevTreasures") and the picture reveal ("UI_DevPicReveal") over the
// menu background without playing a round. Each seeds the record when it
// has nothing to spend (8 keys, 12 puzzle pieces), saves, and opens its
// overlay; after the overlay closes "buttonOpen" opens it again. The top
// rows read the save file itself back ("savedKeys", "savedPieces",
// "savedTreasures", "savedCoins", "savedPicture", "savedUncovered"), so a
// script can check what reached the disk.
//
// Development keys: K adds 8 keys, P adds 10 puzzle pieces, N moves the
// reveal on to the next picture (for looking at the finer grids).
//
// Ownership: a component of its screen's root; the overlay is part of the
// same scene.
#include <string>

#include "core/Scene.h"
#include "ui/UI_Screen_Base.h"

namespace core::ui {
class Button;
class Text;
}  // namespace core::ui
class UI_PicReveal;
class UI_TreasuresOverlay;

class UI_DevOverlayHost : public UI_Screen_Base {
public:
    static constexpr int kSeedKeys = 8;
    static constexpr int kSeedPieces = 12;

    UI_TreasuresOverlay* treasures = nullptr;
    UI_PicReveal* reveal = nullptr;
    core::ui::Button* buttonOpen = nullptr;
    core::ui::Button* buttonBack = nullptr;

    static void BuildTreasures(core::Scene& scene);
    static void BuildPicReveal(core::Scene& scene);

    void InitScreen() override;
    void update(float dt) override;

private:
    void Open();
    bool OverlayShowing() const;
    void ShowSavedRecord();
    core::ui::Text* Row(const char* name) const;
    int framesToRead_ = 0;
};
