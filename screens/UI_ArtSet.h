#pragma once
// UI_ArtSet: the art set's living pictures, reached from the gallery. One
// scene of the set fills the screen and moves with the device's tilt (near
// things shift further than far ones); the lake scene's clouds and water
// are alive. Arrows go through the set's scenes, the title ribbon shows the
// set's name, a hint at the bottom says what to do. A drag looks around by
// hand too.
//
// The developer scene "ArtLoadingTest" is the same screen with the
// displacement following the pointer every frame and the tilt held off.
//
// Ownership: a component of the screen's root "UI_ArtSet"; the picture's
// material is shared with the art set's cache.
#include "core/Scene.h"
#include "ui/UI_Screen_Base.h"

namespace core::ui {
class Button;
class Text;
}  // namespace core::ui
class ArtLoadingTest;

class UI_ArtSet : public UI_Screen_Base {
public:
    ArtLoadingTest* picture = nullptr;
    core::ui::Button* buttonPrevious = nullptr;
    core::ui::Button* buttonNext = nullptr;
    core::ui::Text* pageText = nullptr;
    int sceneIndex = 0;

    static void Build(core::Scene& scene);
    static void BuildLoadingTest(core::Scene& scene);
    void InitScreen() override;
    void update(float dt) override;
    // Shows scene (sceneIndex + step), wrapping round the set.
    void Step(int step);

private:
    static void BuildInto(core::Scene& scene, bool followPointerAlways);
    void ShowPage();
};
