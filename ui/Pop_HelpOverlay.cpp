/*
 * Builds the help panel from a table of page definitions and runs it in one of two modes. Spawn
 * makes the whole tree, with a page for each table row, but attaches no press handlers. After
 * that, InitFromButton cuts the panel down to one screen's page, or InitAllPages keeps the full
 * list and turns on paging; both attach the handlers through Wire. The page list and currentPage
 * are the shared state, which UpdatePaging turns into what is visible.
 */
#include "ui/Pop_HelpOverlay.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/ui/Button.h"
#include "core/ui/Image.h"
#include "core/ui/RectTransform.h"
#include "core/ui/Text.h"
#include "core/ui/UiBuild.h"
#include "localization/Localization_SceneAutoReplacer.h"
#include "ui/ButtonAnimator.h"
#include "ui/UIHelper.h"

using namespace core::ui;

namespace {
const core::Color kInk = core::Color::hex(0x3B2A5A);

// Row order in the table below is the paging order, while InitFromButton matches on `screen`. The
// table is sized by kNumHelpScreens, so raising that count without adding a row still compiles and
// leaves a Title entry with null strings.
struct PageDef {
    HelpScreen screen;
    const char* name;       // object name of the page
    const char* titleKey;
    const char* textKey;
    std::array<const char*, 3> pictures;  // drawn side by side, first is the largest
};

// One page per screen, in HelpScreen order.
constexpr std::array<PageDef, kNumHelpScreens> kPages{{
    {HelpScreen::Title, "HelpPage_Title", "loctxt_help_heading_play", "loctxt_help_title",
     {"sprites/round/card.svg", "sprites/round/ball_N.svg", "sprites/round/bingo_mark.svg"}},
    {HelpScreen::LevelSelect, "HelpPage_LevelSelect", "loctxt_help_heading_map", "loctxt_help_levelselect",
     {"sprites/ui/star.svg", "sprites/ui/icon_bingo_medal.svg", "sprites/ui/star_empty.svg"}},
    {HelpScreen::LevelOver, "HelpPage_LevelOver", "loctxt_help_heading_results", "loctxt_help_levelover",
     {"sprites/treasures/chest_open_full.svg", "sprites/round/key.svg", "sprites/round/puzzle.svg"}},
    {HelpScreen::Powerups, "HelpPage_Powerups", "loctxt_help_heading_powerups", "loctxt_help_powerups",
     {"sprites/round/powerup_instant_bingo.svg", "sprites/round/powerup_extra_ball.svg", "sprites/round/powerup_extra_coins.svg"}},
    {HelpScreen::Spinner, "HelpPage_Spinner", "loctxt_help_heading_wheel", "loctxt_help_spinner",
     {"sprites/treasures/prize_coins.svg", "sprites/treasures/prize_treasure.svg", "sprites/round/lucky_charm.svg"}},
    {HelpScreen::Gallery, "HelpPage_Gallery", "loctxt_gallery", "loctxt_help_gallery",
     {"sprites/ui/icon_gallery.svg", "sprites/round/puzzle.svg", "sprites/gallery/wand.svg"}},
    {HelpScreen::LandSelect, "HelpPage_LandSelect", "loctxt_lands", "loctxt_help_landselect",
     {"sprites/round/land_token.svg", "sprites/ui/stat_card_land.svg", "sprites/round/land_token.svg"}},
}};

// Lets a long translation shrink down to minSize instead of overflowing. It returns the text it
// was given, so it can wrap the build call directly.
Text& Fit(Text& t, int minSize) {
    t.shrinkToFit = true;
    t.resizeTextMinSize = minSize;
    return t;
}

// The title page's card shows its numbers, the free middle and a daub on 42,
// so it reads as a bingo card and not as an empty frame. Cell centres
// follow the card art (800 x 925: columns from x 100, rows from y 225,
// 150 apart).
void CardFace(core::GameObject& card, float scale) {
    // Indexed row first, then column. The 0 marks the free middle cell, and the 42 at row 1,
    // column 2 must stay in step with the daub below and with the ball drawn by BuildPage.
    static constexpr int kNumbers[5][5] = {{3, 18, 33, 48, 63}, {7, 21, 42, 52, 70}, {11, 25, 0, 57, 66},
                                           {2, 29, 38, 46, 74}, {14, 16, 31, 59, 61}};
    const float cell = 150 * scale;
    // Turns a cell into its centre in scaled card units. At scale 0.36, column 2, row 1 gives
    // (400, 375) * 0.36 = (144, 135); with a cell of 54 the daub is 48.6 wide and its top-left
    // corner is at (119.7, 110.7).
    auto centre = [&](int c, int r) { return core::Vec2{(100 + 150.f * static_cast<float>(c)) * scale, (225 + 150.f * static_cast<float>(r)) * scale}; };
    auto& daub = build::image(card, "daub", "sprites/round/dauber_01.svg",
                              Place::topLeft(centre(2, 1) - core::Vec2{cell * 0.45f, cell * 0.45f}, {cell * 0.9f, cell * 0.9f}));
    daub.color = core::Color(1, 1, 1, 0.55f);  // the number stays readable under the mark
    build::image(card, "free", "sprites/ui/star.svg", Place::topLeft(centre(2, 2) - core::Vec2{cell * 0.4f, cell * 0.4f}, {cell * 0.8f, cell * 0.8f}));
    // Labels are named by cell number, row * 5 + column, so the 42 is "n7". The free cell is
    // skipped and "n12" does not exist.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            if (kNumbers[r][c])
                build::text(card, "n" + std::to_string(r * 5 + c), std::to_string(kNumbers[r][c]), static_cast<int>(cell * 0.55f),
                            Place::topLeft(centre(c, r) - core::Vec2{cell * 0.5f, cell * 0.5f}, {cell, cell}), kInk);
    for (auto* img : card.getComponentsInChildren<Image>()) img->raycastTarget = false;
}

Pop_HelpOverlayPage& BuildPage(core::GameObject& panel, const PageDef& def) {
    // The insets leave 760 x 860 of the 880 x 1240 panel. The text block starts at 600 and is 260
    // high, so it ends exactly on the page's lower edge.
    auto& page = build::element(panel, def.name, Place::fill(60, 150, 60, 230));
    auto& c = page.addComponent<Pop_HelpOverlayPage>();
    c.screenID = def.screen;
    Fit(build::text(page, "pageTitle", def.titleKey, 60, Place::top(10, {760, 90}), kInk), 30);
    build::image(page, "pictureGlow", "sprites/ui/results_glow.svg", Place::top(110, {560, 440}));
    if (def.screen == HelpScreen::Title) {
        // Gives a card of 288 x 333. CardFace must get the same factor, or the numbers slide off
        // the printed cells.
        constexpr float kCardScale = 0.36f;  // the card art at its own 800 x 925 proportions
        auto& card = build::image(page, "picture", def.pictures[0], Place::top(150, {800 * kCardScale, 925 * kCardScale}));
        CardFace(card.gameObject(), kCardScale);
    } else {
        build::image(page, "picture", def.pictures[0], Place::top(170, {320, 320}));
    }
    auto& left = build::image(page, "pictureLeft", def.pictures[1], Place::topLeft({40, 380}, {170, 170}));
    // The called ball of the title page carries the number daubed on its card.
    if (def.screen == HelpScreen::Title) build::text(left.gameObject(), "number", "42", 64, Place::fill(0, 26, 0, 16), kInk);
    build::image(page, "pictureRight", def.pictures[2], Place::topLeft({590, 380}, {170, 170}));
    auto& text = Fit(build::text(page, "text", def.textKey, 50, Place::top(600, {740, 260}), kInk), 26);
    text.horizontalOverflow = HorizontalWrapMode::Wrap;
    return c;
}
}  // namespace

// One of the Init calls must follow: it chooses which pages show and makes the buttons work.
Pop_HelpOverlay& Pop_HelpOverlay::Spawn(core::GameObject& parent) {
    auto& root = build::element(parent, kRootName, Place::fill());
    auto& help = root.addComponent<Pop_HelpOverlay>();
    // Covers the whole parent and takes the taps meant for the screen behind the panel.
    build::rect(root, "dim", Place::fill(), core::Color(0.08f, 0.04f, 0.2f, 0.6f)).raycastTarget = true;
    auto& panel = build::sliced(root, "panel", "sprites/ui/panel.svg", Place::at({0.5f, 0.5f}, {880, 1240}), 60, 0.5f);
    auto& header = build::image(panel.gameObject(), "banner", "sprites/ui/panel_header.svg", Place::top(-70, {640, 160}));
    auto& title = Fit(build::text(header.gameObject(), "title", "loctxt_help", 60, Place::fill(130, 16, 130, 36)), 28);
    title.effect = TextEffect::Shadow;
    title.effectColor = core::Color(0.16f, 0.07f, 0.38f, 0.6f);
    title.effectDistance = {0, 4};
    help.closeButton = &build::button(panel.gameObject(), "closeButton", "sprites/ui/close_x.svg", Place::topLeft({740, -40}, {150, 150}));
    help.closeButton->gameObject().addComponent<ButtonAnimator>();
    for (const auto& def : kPages) help.pages.push_back(&BuildPage(panel.gameObject(), def));

    auto& paging = build::element(panel.gameObject(), "paging", Place::bottom(40, {760, 150}));
    help.prevButton = &build::button(paging, "prevButton", "sprites/ui/back_arrow.svg", Place::topLeft({0, 0}, {150, 150}));
    // The pivot is the centre because the button is mirrored about it on the next line; with a
    // corner pivot the flip would move it sideways. Centre 685 and width 150 span 610 to 760, the
    // right end of the 760 wide row.
    help.nextButton = &build::button(paging, "nextButton", "sprites/ui/back_arrow.svg", Place{{0, 0}, {0, 0}, {0.5f, 0.5f}, {610 + 75, 75}, {150, 150}});
    help.nextButton->gameObject().setLocalScale({-1, 1});  // the back arrow, pointing on
    help.prevButton->gameObject().addComponent<ButtonAnimator>();  // its scale tween would undo the mirror on next
    help.pageNumberText = &build::text(paging, "pageNumber", "", 48, Place::topLeft({180, 20}, {400, 110}), kInk);
    // The row stays off for a single-screen panel; only InitAllPages turns it on.
    paging.setActive(false);
    return help;
}

// Runs once per panel, so a repeated Init call does not attach the handlers again. The handlers
// capture `this`, which works because the buttons sit under the same root as this component.
void Pop_HelpOverlay::Wire() {
    if (wired_) return;
    wired_ = true;
    UIHelper::AddButton(closeButton, [this](core::GameObject* go) { ClosePressed(go); });
    UIHelper::AddButton(prevButton, [this](core::GameObject*) { PrevPressed(); });
    UIHelper::AddButton(nextButton, [this](core::GameObject*) { NextPressed(); });
}

void Pop_HelpOverlay::InitFromButton(HelpScreen screen, core::GameObject& parentTransform) {
    gameObject().setParent(&parentTransform);
    // Moves the panel to the last place so that it draws on top. The count is read after setParent
    // and so includes the panel itself: with four children the index is 3.
    gameObject().setSiblingIndex(static_cast<int>(parentTransform.children().size()) - 1);
    gameObject().setLocalScale({1, 1});
    gameObject().setLocalPosition({0, 0});
    if (auto* rt = gameObject().getComponent<RectTransform>()) rt->stretchToParent(0, 0, 0, 0);
    Wire();
    // The predicate destroys a page and drops its pointer in one step, so the list holds no
    // destroyed pages. This cannot be undone: a later call for a different screen would find no
    // page left to show.
    std::erase_if(pages, [screen](Pop_HelpOverlayPage* p) {
        if (p->screenID == screen) {
            p->gameObject().setActive(true);
            return false;
        }
        p->gameObject().destroy();
        return true;
    });
    gameObject().setActive(true);
    // The labels are built with "loctxt_" keys as their text, so a panel opened after the scene's
    // own translation needs another pass. Without a replacer the keys stay as they are.
    if (auto* replacer = Localization_SceneAutoReplacer::Inst()) replacer->ReplaceAllText_NoStore();
}

void Pop_HelpOverlay::InitAllPages() {
    Wire();
    // The inner max keeps the upper bound at 0 for an empty list; std::clamp must not get an upper
    // bound below the lower one.
    currentPage = std::clamp(currentPage, 0, std::max(0, PageCount() - 1));
    // The buttons' parent is the paging row, so this shows or hides both arrows and the page
    // number together.
    if (prevButton) prevButton->gameObject().parent()->setActive(PageCount() > 1);
    UpdatePaging();
}

// Selects by screenID and leaves currentPage alone, so a later next or previous press continues
// from the old index.
void Pop_HelpOverlay::ShowScreen() {
    for (auto* p : pages) p->gameObject().setActive(p->screenID == screenToShow);
}

void Pop_HelpOverlay::ClosePressed(core::GameObject* /*go*/) {
    // With onClose set the panel does not destroy itself; the callback takes over the closing
    // entirely.
    if (onClose) {
        onClose();
        return;
    }
    gameObject().destroy();
}

bool Pop_HelpOverlay::CloseNewestIn(core::GameObject& root) {
    Pop_HelpOverlay* newest = nullptr;
    for (Pop_HelpOverlay* panel : root.getComponentsInChildren<Pop_HelpOverlay>()) {
        // The help overlay scene's own panel closes through its back button.
        if (panel->onClose || panel->isDestroyed() || panel->gameObject().isDestroyed()) continue;
        // The last match wins: InitFromButton makes its panel the last sibling, so a later panel
        // under the same parent is the one on top. Hidden panels do not count.
        if (panel->gameObject().activeInHierarchy()) newest = panel;
    }
    if (!newest) return false;
    newest->ClosePressed(nullptr);
    return true;
}

void Pop_HelpOverlay::NextPressed() {
    // Stops at the last page instead of wrapping round: with seven pages, index 6 stays 6.
    currentPage = std::min(currentPage + 1, PageCount() - 1);
    UpdatePaging();
}

void Pop_HelpOverlay::PrevPressed() {
    currentPage = std::max(currentPage - 1, 0);
    UpdatePaging();
}

void Pop_HelpOverlay::UpdatePaging() {
    // Activating by index leaves one page visible at a time. With seven pages, index 0 reads "1 /
    // 7" and disables previous; index 6 reads "7 / 7" and disables next.
    for (int i = 0; i < PageCount(); ++i) pages[static_cast<size_t>(i)]->gameObject().setActive(i == currentPage);
    if (pageNumberText) pageNumberText->text = std::to_string(currentPage + 1) + " / " + std::to_string(PageCount());
    if (prevButton) prevButton->interactable = currentPage > 0;
    if (nextButton) nextButton->interactable = currentPage < PageCount() - 1;
}
