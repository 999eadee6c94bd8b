#pragma once
// Pop_HelpOverlay: the help panel, one page per HelpScreen (title, picture,
// short text). A help button spawns a panel inside its own screen that keeps
// only the pages of that screen; the "UI_HelpOverlay" scene holds one panel
// that keeps every page and pages through them with previous/next, for the
// menus and the round's pause panel.
//
// Ownership: a component of the panel's root. The pages are children of that
// root; pages that are not kept are destroyed.
#include <functional>
#include <vector>

#include "core/Component.h"
#include "core/GameObject.h"
#include "ui/HelpScreen.h"

namespace core::ui {
class Button;
class Text;
}  // namespace core::ui

class Pop_HelpOverlayPage : public core::Component {
public:
    HelpScreen screenID = HelpScreen::Title;
};

class Pop_HelpOverlay : public core::Component {
public:
    static constexpr const char* kRootName = "Pop_HelpOverlay";

    core::ui::Button* closeButton = nullptr;
    std::vector<Pop_HelpOverlayPage*> pages;
    HelpScreen screenToShow = HelpScreen::Title;
    // Paging, for a panel that keeps several pages (may be none).
    core::ui::Button* prevButton = nullptr;
    core::ui::Button* nextButton = nullptr;
    core::ui::Text* pageNumberText = nullptr;
    int currentPage = 0;

    // The panel with one page for every HelpScreen, hidden, under `parent`.
    static Pop_HelpOverlay& Spawn(core::GameObject& parent);

    // Attaches the panel under `parentTransform` (drawn above its siblings),
    // keeps only `screen`'s pages and translates them.
    void InitFromButton(HelpScreen screen, core::GameObject& parentTransform);
    // Keeps every page and shows the first (the overlay scene's panel).
    void InitAllPages();
    void ClosePressed(core::GameObject* go);
    // Closes the newest open in-screen panel under `root` (the one drawn on
    // top); false when none is open. The device back key closes a help
    // panel before it leaves the screen the panel explains.
    static bool CloseNewestIn(core::GameObject& root);
    // Shows only the pages of screenToShow (the others stay, hidden).
    void ShowScreen();
    void NextPressed();
    void PrevPressed();
    // Pages still held (destroyed ones are gone from the list).
    int PageCount() const { return static_cast<int>(pages.size()); }
    // Called instead of destroying the panel when set (the overlay scene
    // closes the overlay).
    std::function<void()> onClose;

private:
    void UpdatePaging();
    void Wire();
    bool wired_ = false;
};
