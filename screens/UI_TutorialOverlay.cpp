/*
 * Builds the how-to-play overlay and turns its pages. Build makes each page with its own sequencer
 * and a list of timed steps, then stores the pages in the order in which they are read. InitScreen
 * and InitOverlay both lead to DoInit, which wires the buttons, goes back to the first page and
 * calls UpdatePages. From then on a button press only moves currentPage within its limits and
 * calls UpdatePages again, which triggers the current page's sequencer, hides the other pages and
 * refreshes the page number and the buttons.
 */
#include "screens/UI_TutorialOverlay.h"

#include <algorithm>
#include <string>

#include "core/ui/Button.h"
#include "core/ui/Text.h"
#include "core/ui/UiBuild.h"
#include "services/ZvAnalytics.h"
#include "ui/ButtonAnimator.h"
#include "ui/MenuScene.h"
#include "ui/SKUHelper.h"
#include "ui/SceneNames.h"
#include "ui/UIHelper.h"
#include "ui/UI_Sequencer2.h"

using namespace core::ui;
using Mode = UI_Sequencer2_ItemDef::Mode;

namespace {
const core::Color kInk = core::Color::hex(0x3B2A5A);

// Lets the text shrink down to minSize when a translation is too long for its box. It returns the
// same text, so it can be wrapped around the call that builds it.
Text& Fit(Text& t, int minSize) {
    t.shrinkToFit = true;
    t.resizeTextMinSize = minSize;
    return t;
}

// Pictures made here don't take pointer hits. The object is returned because the timeline steps
// and child placements need it rather than the image.
core::GameObject& Item(core::GameObject& page, const std::string& name, const std::string& art, const Place& p) {
    auto& img = build::image(page, name, art, p);
    img.raycastTarget = false;
    return img.gameObject();
}

// Appends steps to one page's sequencer. The order of the Show and Wait calls is the order of the
// list, so moving a call moves its step. Both members are references to parts of the scene, which
// must outlive the builder.
struct PageBuilder {
    core::GameObject& page;
    UI_Sequencer2& seq;
    void Show(core::GameObject& go, float time, Mode mode = Mode::Appear) { seq.itemDefsList.push_back({mode, &go, time, 1.2f}); }
    void Wait(float time) { seq.itemDefsList.push_back({Mode::Pause, nullptr, time, 0}); }
};

// A card with a 5 x 5 grid of numbers (the free middle left blank); returns
// the card. `at(c, r)` of the result places things on a cell.
constexpr float kCardCell = 92, kCardLeft = 30, kCardTop = 86;
// Centre of a cell measured from the card's top left corner, so only children of the card can be
// placed with it. Column 2, row 1 gives x = 30 + 92 * 2.5 = 260 and y = 86 + 92 * 1.5 = 224.
core::Vec2 CellCentre(int c, int r) { return {kCardLeft + kCardCell * (static_cast<float>(c) + 0.5f), kCardTop + kCardCell * (static_cast<float>(r) + 0.5f)}; }

core::GameObject& Card(core::GameObject& page) {
    auto& card = Item(page, "card", "sprites/round/card.svg", Place::top(20, {520, 560}));
    // Indexed by row, then column, the reverse of CellCentre's arguments: the 42 that DaubPage
    // calls is kNumbers[1][2] but CellCentre(2, 1). The zero marks the free middle and gets no
    // text, so there is no child "n12".
    static constexpr int kNumbers[5][5] = {{3, 18, 33, 48, 63}, {7, 21, 42, 52, 70}, {11, 25, 0, 57, 66}, {2, 29, 38, 46, 74}, {14, 16, 31, 59, 61}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            if (kNumbers[r][c])
                build::text(card, "n" + std::to_string(r * 5 + c), std::to_string(kNumbers[r][c]), 44,
                            Place::topLeft(CellCentre(c, r) - core::Vec2{40, 30}, {80, 60}), kInk);
    return card;
}

// Makes an empty page with its sequencer and its caption. The caption's name must stay "text": the
// page functions look it up by that name and use the result without a null check.
PageBuilder Page(core::GameObject& parent, int number, const char* textKey) {
    auto& page = build::element(parent, "TutorialPage_" + std::to_string(number), Place::fill(40, 140, 40, 220));
    auto& seq = page.addComponent<UI_Sequencer2>();
    // StartPageSequencer skips a sequencer without this flag, so the page depends on it to be
    // started when it is shown.
    seq.waitForTrigger = true;
    seq.fadeTime = 0.35f;
    seq.initialDelay = 0.3f;
    auto& text = Fit(build::text(page, "text", textKey, 50, Place::bottom(0, {780, 200}), kInk), 26);
    text.horizontalOverflow = HorizontalWrapMode::Wrap;
    return {page, seq};
}

// Tap the called number: the card, the called ball, the hand taps, the daub lands.
core::GameObject& DaubPage(core::GameObject& parent) {
    auto p = Page(parent, 1, "loctxt_tutorial_daub");
    auto& card = Card(p.page);
    auto& ball = Item(p.page, "ball", "sprites/round/ball_N.svg", Place::topLeft({630, 30}, {170, 170}));
    build::text(ball, "number", "42", 60, Place::fill(0, 30, 0, 20), kInk);
    // Half the mark's size is taken off to centre it on the 42: 260 - 50 = 210 across and 224 - 50
    // = 174 down.
    auto& mark = Item(card, "daub", "sprites/round/dauber_01.svg", Place::topLeft(CellCentre(2, 1) - core::Vec2{50, 50}, {100, 100}));
    auto& hand = Item(card, "hand", "sprites/gallery/tutorial_hand.svg", Place::topLeft(CellCentre(2, 1) - core::Vec2{30, 6}, {130, 152}));
    p.Show(card, 0.5f);
    p.Show(ball, 0.8f);
    p.Show(hand, 0.6f, Mode::AppearThenDisappear);
    p.Wait(0.5f);
    p.Show(mark, 0.6f);
    p.Show(*p.page.findDescendant("text"), 0.2f);
    return p.page;
}

// A full line: five marks one after another, then the banner.
core::GameObject& LinePage(core::GameObject& parent) {
    auto p = Page(parent, 2, "loctxt_tutorial_lines");
    auto& card = Card(p.page);
    p.Show(card, 0.5f);
    for (int i = 0; i < 5; ++i) {
        // The marks are as wide as a cell (92), so the five of row 3 touch: their left edges run
        // 30, 122, 214, 306, 398.
        auto& mark = Item(card, "mark_" + std::to_string(i + 1), "sprites/round/dauber_01.svg",
                          Place::topLeft(CellCentre(i, 3) - core::Vec2{46, 46}, {92, 92}));
        p.Show(mark, 0.3f);
    }
    auto& banner = Item(p.page, "banner", "sprites/round/bingo_banner.svg", Place::top(500, {600, 200}));
    auto& word = build::text(banner, "word", "BINGO!", 72, Place::fill(90, 40, 90, 50));
    word.effect = TextEffect::Outline;
    word.effectColor = core::Color::hex(0x803C42);
    word.effectDistance = {3, 3};
    p.Show(banner, 0.8f);
    p.Show(*p.page.findDescendant("text"), 0.2f);
    return p.page;
}

// The meter fills and lets the chosen powerups out.
core::GameObject& MeterPage(core::GameObject& parent) {
    auto p = Page(parent, 3, "loctxt_tutorial_meter");
    auto& dial = Item(p.page, "meter", "sprites/round/meter_dial.svg", Place::top(60, {380, 380}));
    p.Show(dial, 0.6f);
    const char* powerups[3] = {"sprites/round/powerup_extra_ball.svg", "sprites/round/powerup_instant_bingo.svg",
                               "sprites/round/powerup_extra_coins.svg"};
    for (int i = 0; i < 3; ++i) {
        // Icons of 150 start at x = 120, 320 and 520, which leaves gaps of 50.
        auto& icon = Item(p.page, "powerup_" + std::to_string(i + 1), powerups[i],
                          Place::topLeft({120 + static_cast<float>(i) * 200.f, 460}, {150, 150}));
        p.Show(icon, 0.5f);
    }
    p.Show(*p.page.findDescendant("text"), 0.2f);
    return p.page;
}
}  // namespace

void UI_TutorialOverlay::Build(core::Scene& scene) {
    MenuScene::Overlay<UI_TutorialOverlay>(scene, {SceneNames::kTutorialOverlay}, [](UI_TutorialOverlay& t, const MenuScene::Frame& f) {
        auto& panel = build::sliced(f.safeArea, "panel", "sprites/ui/panel.svg", Place::at({0.5f, 0.5f}, {900, 1300}), 60, 0.5f);
        panel.raycastTarget = true;
        auto& header = build::image(panel.gameObject(), "banner", "sprites/ui/panel_header.svg", Place::top(-70, {660, 160}));
        Fit(build::text(header.gameObject(), "title", "loctxt_help_heading_play", 58, Place::fill(130, 16, 130, 36)), 26);
        MenuScene::CloseButton(panel.gameObject(), t, Place::topLeft({760, -40}, {150, 150}));
        // The order here is the reading order, since currentPage indexes this list. A braced list
        // is evaluated left to right, so the pages are also built in that order.
        t.pages_Touchscreen = {&DaubPage(panel.gameObject()), &LinePage(panel.gameObject()), &MeterPage(panel.gameObject())};
        // Copies the pointers, not the pages: both lists share the same objects and sequencers.
        t.pages_PC = t.pages_Touchscreen;  // the mouse plays the touch pages
        auto& paging = build::element(panel.gameObject(), "paging", Place::bottom(40, {780, 150}));
        t.prevButton = &build::button(paging, "prevButton", "sprites/ui/back_arrow.svg", Place::topLeft({0, 0}, {150, 150}));
        // The pivot is in the middle so that the mirroring below flips the arrow in place. That
        // makes the position a centre: 705 puts the button's edges at 630 and 780, the right end
        // of the paging row.
        t.nextButton = &build::button(paging, "nextButton", "sprites/ui/back_arrow.svg", Place{{0, 0}, {0, 0}, {0.5f, 0.5f}, {630 + 75, 75}, {150, 150}});
        t.nextButton->gameObject().setLocalScale({-1, 1});  // the back arrow, pointing on
        t.prevButton->gameObject().addComponent<ButtonAnimator>();  // its scale tween would undo the mirror on next
        t.pageNumberText = &build::text(paging, "pageNumber", "", 48, Place::topLeft({190, 20}, {400, 110}), kInk);
    });
}

void UI_TutorialOverlay::InitScreen() { DoInit(); }

// Both the overlay loader and start() can come here. The flag lets the first call through and
// turns later ones into no-ops, so the page isn't reset under the player.
void UI_TutorialOverlay::InitOverlay() {
    if (overlayHasBeenInitialised) return;
    overlayHasBeenInitialised = true;
    DoInit();
}

void UI_TutorialOverlay::DoInit() {
    InitScreenBase();
    // DoInit can run again through InitScreen, which has no guard of its own; the handlers are
    // still registered once.
    if (!wired_) {
        UIHelper::AddButton(prevButton, [this](core::GameObject* go) { PrevPressed(go); });
        UIHelper::AddButton(nextButton, [this](core::GameObject* go) { NextPressed(go); });
        wired_ = true;
    }
    currentPage = 0;
    UpdatePages();
    isActive = true;
    ZvAnalytics::LogScreen("Tutorial");
}

const std::vector<core::GameObject*>& UI_TutorialOverlay::GetPages() const {
    return SKUHelper::IsTouchscreen() ? pages_Touchscreen : pages_PC;
}

// Must run after each change of currentPage, as nothing else brings the pages, number and buttons
// in line with it. On the second of three pages it shows "2 / 3" with both buttons on; on the
// first, previous is off, and on the last, next is off.
void UI_TutorialOverlay::UpdatePages() {
    const auto& pages = GetPages();
    for (size_t i = 0; i < pages.size(); ++i) {
        if (static_cast<int>(i) == currentPage) {
            StartPageSequencer(pages[i]);
            pages[i]->setActive(true);
        } else {
            pages[i]->setActive(false);
        }
    }
    const int count = static_cast<int>(pages.size());
    if (pageNumberText) pageNumberText->text = std::to_string(currentPage + 1) + " / " + std::to_string(count);
    if (prevButton) prevButton->interactable = currentPage > 0;
    if (nextButton) nextButton->interactable = currentPage < count - 1;
}

// A null page, or one without a waiting sequencer, is passed over and simply shown as it is.
void UI_TutorialOverlay::StartPageSequencer(core::GameObject* page) {
    auto* seq = page ? page->getComponent<UI_Sequencer2>() : nullptr;
    if (seq && seq->waitForTrigger) seq->TriggerFromCode();
}

void UI_TutorialOverlay::NextPressed(core::GameObject* /*go*/) {
    // The size is cast before one is taken off, so the subtraction is signed. With three pages the
    // index stops at 2.
    currentPage = std::min(currentPage + 1, static_cast<int>(GetPages().size()) - 1);
    UpdatePages();
}

void UI_TutorialOverlay::PrevPressed(core::GameObject* /*go*/) {
    currentPage = std::max(currentPage - 1, 0);
    UpdatePages();
}

// The flag is static, so it outlives the overlay and has to be cleared here after DoInit set it.
void UI_TutorialOverlay::onDestroy() { isActive = false; }
