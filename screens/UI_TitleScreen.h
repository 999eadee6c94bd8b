#pragma once
// UI_TitleScreen: the game's front door — the logo, Play, the options
// menu and the language flag. Play goes on to the land selection, by way
// of the daily wheel when a spin is due. The device back key shows the
// "press back again to quit" prompt; a second press while it is up quits.
//
// Ownership: a component of the title scene's root; buttons and the prompt
// are parts of its scene.
#include <string>

#include "core/Scene.h"
#include "core/ui/Button.h"
#include "ui/UI_Screen_Base.h"

class UI_BackToQuitOverlay;
class FlagImage;

class UI_TitleScreen : public UI_Screen_Base {
public:
    core::ui::Button* buttonPlay = nullptr;
    core::ui::Button* buttonFlags = nullptr;
    core::ui::Button* buttonOptions = nullptr;
    UI_BackToQuitOverlay* backToQuitOverlay = nullptr;
    FlagImage* flagImage = nullptr;  // the current language's flag on buttonFlags

    static void Build(core::Scene& scene);

    void InitScreen() override;
    void PlayPressed();
    void OptionsPressed(core::GameObject* go);
    void GoToNextScreen();
    // Where Play leads (without the wheel): the land selection, or the
    // two-card round while the game has no land selection.
    static std::string NextScreenName();

    void update(float dt) override;

private:
    void ShowCurrentFlag();
    bool overlayOpenLastFrame_ = false;
    int shownLanguage_ = -1;
};
