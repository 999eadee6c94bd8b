#pragma once
// UI_Daubers: every dauber of the game in two groups of 20 (the two-card
// quests' marks, then the four-card quests'). A dauber is locked until a
// level it belongs to is open on a slot of its quest path (one new dauber
// every four levels), and the dauber of the newest open level of the slot
// the player is on carries the tick. The screen stores no choice; it saves
// when it closes.
//
// Ownership: a component of the screen's root "UI_Daubers"; it spawns its
// 40 buttons under dauberHolderTransform each time it comes up.
#include <functional>
#include <vector>

#include "core/Scene.h"
#include "ui/UI_Screen_Base.h"

class UI_Dauber;

class UI_Daubers : public UI_Screen_Base {
public:
    static constexpr int kNumDaubers = 40;
    static constexpr int kPerPath = 20;

    // Spawns one dauber button under the given parent (the template).
    std::function<UI_Dauber&(core::GameObject& parent, int index)> dauberButtonTemplate;
    core::GameObject* dauberHolderTransform = nullptr;
    std::vector<UI_Dauber*> dauberButtons;

    static void Build(core::Scene& scene);
    void InitScreen() override;
    void DaubPressed(UI_Dauber* daub);
    void onDestroy() override;

    // Rules, from the saved record: the newest dauber open on quest path
    // `path` (over both lands), and the one in use (an index 0 ... 39).
    static int ReachedOnPath(int path);
    static int CurrentDauber();
    static bool IsLocked(int index) { return index % kPerPath > ReachedOnPath(index / kPerPath); }
};
