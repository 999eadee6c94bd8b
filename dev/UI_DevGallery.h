#pragma once
// UI_DevGallery: a developer screen that seeds revealed pictures on two
// progress slots (3 on the first, 5 on the third) when the record has none,
// saves, and opens the gallery through the map's gallery button
// ("buttonOpen"). Its rows read the save file back ("savedViewed_1" ...
// "savedViewed_4": pictures marked viewed per slot), so a script can check
// what the gallery saved when it closed.
//
// Ownership: a component of its screen's root.
#include "core/Scene.h"
#include "ui/SceneNames.h"
#include "ui/UI_Screen_Base.h"

class UI_DevGallery : public UI_Screen_Base {
public:
    static constexpr const char* kSceneName = SceneNames::kDevGallery;
    static constexpr int kSeed[4] = {3, 0, 5, 0};

    static void Build(core::Scene& scene);
    void InitScreen() override;
    void update(float dt) override;

private:
    void ShowSavedRecord();
    int framesToRead_ = 0;
};
