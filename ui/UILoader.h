#pragma once
// UILoader: the scene loader of menu screens. When its screen comes up it
// starts covered, adds "UI_BackgroundScene" (when loadBackgroundScene) and
// "UI_RequiredObjects", calls InitScreen on every screen component of the
// loaded scenes, and uncovers the display.
//
// Ownership: a component of its screen scene.
#include "ui/SceneLoaderBase.h"

class UILoader : public SceneLoaderBase {
public:
    bool loadBackgroundScene = true;

    void start() override;
    void RemoveScenes() override { ApplyAlpha(1); }
};
