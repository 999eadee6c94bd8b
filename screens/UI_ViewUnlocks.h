#pragma once
// UI_ViewUnlocks: a development page of the player's progress — for each of
// the four progress slots its bingos, its highest open level and its picture,
// and the lands opened with the land tokens held. Reached from the options
// menu in development builds (UI_UnlocksButton) and by --scene.
//
// UI_UnlocksButton: that button; outside development builds it removes
// itself before its first frame.
//
// Ownership: components of their scenes.
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Scene.h"
#include "core/ui/Button.h"
#include "progress/SaveState_GameVars.h"
#include "ui/UI_Screen_Base.h"

class UI_ViewUnlocks : public UI_Screen_Base {
public:
    // The page's lines for a record.
    static std::vector<std::string> Lines(SaveState_GameVars& s);
    static void Build(core::Scene& scene);
    void InitScreen() override;
};

class UI_UnlocksButton : public core::Component {
public:
    core::ui::Button* buttonUnlocks = nullptr;
    void start() override;
    void UnlocksPressed(core::GameObject* go);
};
