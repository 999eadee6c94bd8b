#pragma once
// UI_TutorialOverlay: the how-to-play pages, paged with previous and next.
// Each page plays its own timeline (a UI_Sequencer2 waiting for its trigger)
// the first time it is shown; a page shown again stays as it was left.
// The touch-screen pages serve every build (the desktop is driven by the
// mouse the same way).
//
// Ownership: a component of the overlay's root "UI_TutorialOverlay"; its
// pages are parts of its tree.
#include <vector>

#include "core/Scene.h"
#include "ui/UI_Overlay_Base.h"

namespace core::ui {
class Button;
class Text;
}  // namespace core::ui

class UI_TutorialOverlay : public UI_Overlay_Base {
public:
    std::vector<core::GameObject*> pages_Touchscreen;
    std::vector<core::GameObject*> pages_PC;
    core::ui::Button* prevButton = nullptr;
    core::ui::Button* nextButton = nullptr;
    core::ui::Text* pageNumberText = nullptr;
    int currentPage = 0;
    static inline bool isActive = false;

    static void Build(core::Scene& scene);
    void InitScreen() override;
    // From the overlay loader; once.
    void InitOverlay() override;
    // Opened as the first scene (developers' --scene), no loader calls in.
    void start() override { InitOverlay(); }
    void DoInit() override;
    void UpdatePages();
    const std::vector<core::GameObject*>& GetPages() const;
    void StartPageSequencer(core::GameObject* page);
    void NextPressed(core::GameObject* go);
    void PrevPressed(core::GameObject* go);
    void onDestroy() override;

private:
    bool wired_ = false;
};
