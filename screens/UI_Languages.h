#pragma once
// UI_Languages: the languages screen — a waving flag with its language's
// own name for each of the thirteen languages, as one selection group.
// Choosing a flag stores that language in the saved record and saves at
// once; the texts already on this screen stay as they are, so the screen
// goes back to where it was opened from (whose texts come up in the new
// language). Opened without a screen to go back to, it shows its own
// texts anew instead.
//
// UI_Languages_Selection: one flag of the group.
//
// Ownership: components of the languages scene.
#include <array>
#include <string>

#include "core/Scene.h"
#include "core/Task.h"
#include "localization/FlagImage.h"
#include "ui/UI_Screen_Base.h"
#include "ui/UI_SelectionGroup.h"
#include "ui/UI_Selectable_Base.h"

class UI_Languages_Selection : public UI_Selectable_Base {
public:
    FlagImage* flagImage = nullptr;
};

class UI_Languages : public UI_Screen_Base {
public:
    static constexpr float kBackDelay = 0.45f;  // the choice is seen before the screen goes

    UI_SelectionGroup flagsGroup;
    std::array<std::string, 13> flagSprites{};  // by language

    static void Build(core::Scene& scene);

    void InitScreen() override;
    void InitFlagsGroup();
    void FlagGroupPressed(core::GameObject* go);
    void update(float dt) override;

private:
    core::Task GoBackCR();
    bool leaving_ = false;
};
