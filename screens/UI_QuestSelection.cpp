/*
 * Lets the player choose a land from a column of cards and opens the level map for it. Build
 * creates the backdrop, the cards, a banner and a paged help overlay; InitScreen then fills the
 * cards from the saved progress, wires the buttons and requests the land titles, which arrive
 * later through a callback. A tap on an open card sets the current land, saves and moves on. While
 * the help overlay is up, update withholds the normal screen update so that the back key acts on
 * the overlay.
 */
#include "screens/UI_QuestSelection.h"

#include "audio_anim/SoundTable.h"
#include "content/ImageLoader.h"
#include "core/Input.h"
#include "core/anim/AnimationCurve.h"
#include "core/ui/Button.h"
#include "core/ui/RawImage.h"
#include "core/ui/UiBuild.h"
#include "localization/LocalizationDatabase.h"
#include "progress/GameVars.h"
#include "progress/SaveData.h"
#include "screens/MapBanner.h"
#include "screens/MapScroller.h"
#include "screens/ScreenNavigation.h"
#include "screens/UI_NewLandUnlockedOverlay.h"
#include "screens/UI_QuestSelectionItem.h"
#include "services/ZvAnalytics.h"
#include "ui/ButtonAnimator.h"
#include "ui/MenuScene.h"
#include "ui/Pop_Scene_HelpButton.h"
#include "ui/SceneNames.h"
#include "ui/UIHelper.h"
#include "ui/UI_Animator.h"
#include "ui/UI_Selectable_Base.h"

using namespace core::ui;

namespace {
constexpr core::Color kInk = core::Color::hex(0x3B2A5A);
constexpr core::Color kInkSoft = core::Color::hex(0x6B5A8A);
// One tile of the rising background map: the map picture repeats top to
// bottom, and at this size two tiles take turns without a gap.
constexpr core::Vec2 kBackdropTile{1175, 2350};

std::string Tr(const char* key) { return LocalizationDatabase::TranslateString(key); }

// Switches off hit testing for the whole subtree, the given object included. A graphic that should
// still take taps has to be switched on again after this call.
void NoTaps(core::GameObject& go) {
    for (Graphic* g : go.getComponentsInChildren<Graphic>(true)) g->raycastTarget = false;
}

// The first land's map rising slowly behind the cards.
void BuildBackdrop(core::GameObject& canvas) {
    auto& layer = build::element(canvas, "Backdrop", Place::fill());
    // Index 0 puts the layer behind its siblings on the canvas, whatever was added before it.
    layer.setSiblingIndex(0);
    std::vector<RawImage*> tiles;
    // The tiles start at offsets 0 and 2350, exactly one tile height apart, so they join edge to
    // edge. Both need the same scroll speed, or a gap or an overlap would open between them.
    for (int i = 0; i < 2; ++i) {
        auto& tile = build::element(layer, "mapTile_" + std::to_string(i + 1),
                                    Place::at({0.5f, 0.5f}, kBackdropTile, {0, kBackdropTile.y * static_cast<float>(i)}));
        auto& raw = tile.addComponent<RawImage>();
        raw.raycastTarget = false;
        // A RawImage without a texture would show as a plain white block, so the tiles stay
        // transparent until the picture is there.
        raw.color = core::Color::white().withAlpha(0.f);
        auto& scroller = tile.addComponent<MapScroller>();
        scroller.scrollSpeed = 22.f;
        scroller.panelRectTransform = tile.getComponent<RectTransform>();
        tiles.push_back(&raw);
    }
    // The wash is added after the tiles and so lies over them, dimming the map to keep the cards
    // readable.
    build::rect(layer, "wash", Place::fill(), core::Color::hex(0x2B1F5C).withAlpha(0.45f)).raycastTarget = false;
    // The callback may run after this function has returned, so it holds its own copy of the tile
    // list. Without a loader, or when the texture comes back empty, the tiles stay transparent and
    // the wash alone is seen.
    if (ImageLoader* loader = ImageLoader::Inst())
        loader->LoadJpeg(GameVars_Bingo::GetSet1FilePathBase() + "map", [tiles](core::Texture t) {
            if (!t) return;
            for (RawImage* r : tiles) {
                r->texture = t;
                r->color = core::Color::white();
            }
        });
}

// Builds the card for one land, centred at height y of its parent, and returns its component with
// the pointers to its parts set. Texts, meter and lock hold no progress yet; InitItems fills them
// in. The order of creation is the drawing order: picture, lock, frame, then titles and meter.
UI_QuestSelectionItem& BuildItem(core::GameObject& parent, int land, float y) {
    auto& card = build::image(parent, "LandItem_" + std::to_string(land + 1), "sprites/map/land_card.svg",
                              Place::at({0.5f, y}, {900, 640}));
    auto& item = card.gameObject().addComponent<UI_QuestSelectionItem>();
    item.index = land;
    auto& picture = build::element(card.gameObject(), "selectionImage", Place::topLeft({40, 40}, {820, 430}));
    auto& raw = picture.addComponent<RawImage>();
    // A dark fill stands in the picture's place until a texture is set.
    raw.color = core::Color::hex(0x2B1F5C);
    raw.raycastTarget = false;
    item.selectionImage = &raw;

    // The lock has the same rectangle as the picture, so its wash darkens the picture and nothing
    // else. InitItems switches this one object to show or hide wash, padlock and hint together.
    auto& lock = build::element(card.gameObject(), "lock", Place::topLeft({40, 40}, {820, 430}));
    build::rect(lock, "wash", Place::fill(), core::Color::hex(0x1A0F3D).withAlpha(0.55f));
    auto& padlock = build::image(lock, "padlock", "sprites/map/lock_big.svg", Place::at({0.5f, 0.36f}, {176, 200}));
    auto& wobble = padlock.gameObject().addComponent<UI_Animator>();
    wobble.usingRotation = true;
    // The padlock swings to -6 and then to 6 in the first three tenths of the curve and rests for
    // the remainder. The curve begins and ends at 0, so a new pass starts without a jump.
    wobble.rotationCurve = core::AnimationCurve::smooth({{0.f, 0.f}, {0.1f, -6.f}, {0.2f, 6.f}, {0.3f, 0.f}, {1.f, 0.f}});
    wobble.rotationTimeOptions = {2.4f, true, 0.f};
    wobble.startOnAwake = true;
    auto& hint = build::text(lock, "hint", Tr("loctxt_land_locked"), 34, Place::at({0.5f, 0.72f}, {760, 60}));
    hint.shrinkToFit = true;
    hint.resizeTextMinSize = 20;
    item.lockGO = &lock;
    // The card's face goes over the picture's and the wash's square corners.
    build::image(card.gameObject(), "frame", "sprites/map/land_card_frame.svg", Place::fill());
    auto& title = build::text(card.gameObject(), "titleText", "", 56, Place::topLeft({60, 490}, {560, 100}), kInk,
                              TextAnchor::MiddleLeft);
    title.shrinkToFit = true;
    title.resizeTextMinSize = 30;
    item.titleText = &title;
    auto& info = build::text(card.gameObject(), "infoText", "", 36, Place::topLeft({600, 490}, {260, 100}), kInkSoft,
                             TextAnchor::MiddleRight);
    info.shrinkToFit = true;
    info.resizeTextMinSize = 20;
    item.infoText = &info;


    // The meter lies across the lower part of the picture, from 385 to 455 where the picture ends
    // at 470. It is not a child of the lock, because the frame is drawn between them and would
    // cover it; InitItems therefore has to switch the two separately.
    auto& meter = build::element(card.gameObject(), "meter", Place::topLeft({140, 385}, {620, 70}));
    build::image(meter, "track", "sprites/map/meter_track.svg", Place::fill());
    auto& fill = build::image(meter, "fill", "sprites/map/meter_fill.svg", Place::fill(10, 10, 10, 16));
    // With this type the bar is cut off at fillAmount instead of being squeezed, so its rounded
    // left end keeps its shape. It starts at 0 and InitItems sets the share.
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.fillAmount = 0;
    build::image(meter, "token", "sprites/round/land_token.svg", Place::at({0.f, 0.5f}, {100, 100}, {-10, 0}));
    auto& meterText = build::text(meter, "meterText", "", 34, Place::fill(60, 0, 20, 6));
    meterText.effect = TextEffect::Outline;
    meterText.effectColor = core::Color::hex(0x24124A).withAlpha(0.8f);
    item.meterGO = &meter;
    item.meterText = &meterText;
    item.meterFillImage = &fill;
    // The order of these two steps matters: NoTaps also clears the card's own flag, and the next
    // line restores it. The card's background is then the one graphic that takes taps, so a tap on
    // the title, picture or lock reaches the card's button.
    NoTaps(card.gameObject());
    card.raycastTarget = true;

    auto& button = card.gameObject().addComponent<core::ui::Button>();
    button.targetGraphic = &card;
    button.transition = Selectable::Transition::None;
    card.gameObject().addComponent<ButtonAnimator>();
    item.button = &button;
    return item;
}

// One page of the help: a sprite path and a localization key, which is translated when the page is
// built.
struct HelpPage {
    const char* icon;
    const char* text;
};

// Builds the help window with its pages stacked in the same place, and leaves the overlay and all
// pages active. InitScreen hides the overlay, and FirstTimeOverlaySetPage picks the single page to
// show. A new entry in the table below gets its page and its dot without further changes.
void BuildFirstTimeOverlay(core::GameObject& parent, UI_QuestSelection& s) {
    auto& overlay = build::element(parent, "firstTimeOverlay", Place::fill());
    build::rect(overlay, "dim", Place::fill(), core::Color(0.08f, 0.04f, 0.2f, 0.7f));  // takes the taps below it
    auto& panel = build::image(overlay, "panel", "sprites/ui/panel.svg", Place::at({0.5f, 0.5f}, {860, 1100}));
    auto& header = build::image(panel.gameObject(), "header", "sprites/ui/panel_header.svg", Place::top(-70, {720, 170}));
    auto& title = build::text(header.gameObject(), "title", Tr("loctxt_help"), 60, Place::at({0.5f, 0.44f}, {460, 100}));
    title.shrinkToFit = true;
    title.resizeTextMinSize = 30;
    const HelpPage pages[] = {
        {"sprites/round/land_token.svg", "loctxt_help_landselect"},
        {"sprites/map/pad_open.svg", "loctxt_help_levelselect"},
        {"sprites/round/bingo_mark.svg", "loctxt_help_title"},
    };
    const int count = static_cast<int>(std::size(pages));
    for (int i = 0; i < count; ++i) {
        auto& page = build::element(panel.gameObject(), "page_" + std::to_string(i + 1), Place::fill(40, 140, 40, 260));
        build::image(page, "icon", pages[i].icon, Place::at({0.5f, 0.25f}, {280, 280}));
        auto& text = build::text(page, "text", Tr(pages[i].text), 50, Place::at({0.5f, 0.7f}, {720, 300}), kInk);
        text.shrinkToFit = true;
        text.resizeTextMinSize = 28;
        // Each page carries its own row of dots, with the full star at its own number. For three
        // pages the offsets are -76, 0 and 76, so the row stays centred whatever the count.
        for (int d = 0; d < count; ++d)
            build::image(page, "dot_" + std::to_string(d + 1), d == i ? "sprites/ui/star.svg" : "sprites/ui/star_empty.svg",
                         Place::at({0.5f, 1.02f}, {56, 56}, {(static_cast<float>(d) - (count - 1) * 0.5f) * 76.f, 0}));
        NoTaps(page);
        s.firstTimeOverlayPages.push_back(&page);
    }
    // The button belongs to the panel and not to a page, so it stays in place while the pages
    // change.
    auto& next = build::button(panel.gameObject(), "buttonFirstTimeOverlayContinue", "sprites/ui/button_green.svg",
                               Place::bottom(70, {420, 150}), Tr("loctxt_continue"));
    next.gameObject().addComponent<ButtonAnimator>();
    s.firstTimeOverlay = &overlay;
    s.buttonFirstTimeOverlayContinue = &next;
}

// Adds the overlay component to a ready-made banner and hooks its sound into the banner's
// animation.
void BuildNewLandBanner(core::GameObject& parent) {
    auto parts = MapBanner::Build(parent, "UI_NewLandUnlockedOverlay", "loctxt_new_land_unlocked", 860, {-2000, 0});
    auto& overlay = parts.root.addComponent<UI_NewLandUnlockedOverlay>();
    overlay.sequencer = &parts.sequencer;
    overlay.unlockedSound = SoundTable::BuildFieldPlayer(parts.root, "UI_NewLandUnlockedOverlay.unlockedSound");
    // The lambda refers to the component on the banner's object, not to the local parts, so it
    // remains valid when the sequencer calls it after this function has ended.
    parts.sequencer.realTimeList.push_back({nullptr, {[&overlay] { overlay.SEQ_PlaySound1(); }}, 0.1f});
}

}  // namespace

// The backdrop goes on the full canvas and the rest into the safe area, so the map reaches the
// screen's edges while buttons and texts keep clear of them. The help overlay is built last
// because it has to cover the cards, the buttons and the banner.
void UI_QuestSelection::Build(core::Scene& scene) {
    MenuScene::Screen<UI_QuestSelection>(scene, {"UI_QuestSelection"}, [](UI_QuestSelection& s, const MenuScene::Frame& f) {
        BuildBackdrop(f.canvas);
        auto& safe = f.safeArea;
        auto& header = build::image(safe, "header", "sprites/ui/panel_header.svg", Place::top(40, {700, 166}));
        auto& title = build::text(header.gameObject(), "title", Tr("loctxt_choose_land"), 56,
                                  Place::at({0.5f, 0.44f}, {480, 90}));
        title.shrinkToFit = true;
        title.resizeTextMinSize = 28;
        NoTaps(header.gameObject());
        // Card centres lie at 0.33 and 0.70 of the height for the first two lands. The position in
        // items is the land number, which InitItems relies on.
        for (int land = 0; land < GameVars_Bingo::NumLands; ++land)
            s.items.push_back(&BuildItem(safe, land, 0.33f + 0.37f * static_cast<float>(land)));
        auto& back = build::button(safe, "buttonBack", "sprites/ui/back_arrow.svg", Place::topLeft({36, 48}, {150, 150}));
        back.gameObject().addComponent<ButtonAnimator>();
        s.buttonBack = &back;
        s.controllerBackButtonGO = &back.gameObject();
        Pop_Scene_HelpButton::Place(safe, HelpScreen::LandSelect, Place::topLeft({894, 48}, {150, 150}));
        BuildNewLandBanner(safe);
        BuildFirstTimeOverlay(safe, s);
    });
}

// InitItems has to come before the default titles, since it blanks the title texts. The help
// overlay is hidden first and then shown again if it is needed, because Build leaves it active.
void UI_QuestSelection::InitScreen() {
    InitScreenBase();
    ZvAnalytics::LogScreen("Quests");
    InitItems();
    UIHelper::AddButton(buttonBack, [this](core::GameObject* go) { ButtonBackPressed(go); });
    UIHelper::AddButton(buttonFirstTimeOverlayContinue, [this](core::GameObject* go) { FirstTimeOverlayPlayPressed(go); });

    UI_Selectable_Base::SetGOActive(firstTimeOverlay, false);
    SaveState_GameVars& save = GameVars::bingo.saveState;
    if (!save.hasShownFirstTimeHelp) {
        // The flag is set when the help opens, not when its last page is left, so closing it early
        // with the back key still counts as shown.
        save.hasShownFirstTimeHelp = true;
        firstTimeOverlayCurrentPage = 0;
        FirstTimeOverlaySetPage();
        UI_Selectable_Base::SetGOActive(firstTimeOverlay, true);
    }

    // These titles stand until the text file has been read, and they stay if there is no loader. A
    // card beyond the end of this list keeps the empty title from InitItems.
    const char* defaults[] = {"Land 1", "Land 2"};
    for (size_t i = 0; i < items.size() && i < std::size(defaults); ++i)
        UI_Selectable_Base::SetText(items[i]->titleText, defaults[i]);
    if (ImageLoader* loader = ImageLoader::Inst()) {
        // The text may arrive after the screen is gone. The weak pointer does not keep the screen
        // alive; it just tells the callback whether `this` may still be used.
        std::weak_ptr<int> alive = alive_;
        startTask(loader->LoadTextFile(kLandTitlesFile, [this, alive](const std::string& text) {
            if (!alive.expired()) ApplyLandTitles(text);
        }));
    }
}

// Line n of the text becomes the title of card n. Cards without a line keep the title they had,
// and extra lines are ignored. An empty text still counts as one empty line, so it blanks the
// first title.
void UI_QuestSelection::ApplyLandTitles(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        // The rest of the text after the last line break is stored as well, so a final line
        // without a break is not lost. "A\nB\n" gives "A", "B" and an empty third line.
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    for (size_t i = 0; i < items.size() && i < lines.size(); ++i) {
        std::string line = lines[i];
        if (!line.empty() && line.back() == '\r') line.pop_back();  // a file saved with CR LF
        UI_Selectable_Base::SetText(items[i]->titleText, line);
    }
}

// Brings each card in line with the saved progress. Lock and meter appear together on a closed
// land, and the meter's values are written in that case alone, as it is hidden otherwise.
void UI_QuestSelection::InitItems() {
    GameVars_Bingo& b = GameVars::bingo;
    for (size_t i = 0; i < items.size(); ++i) {
        UI_QuestSelectionItem& item = *items[i];
        const int land = static_cast<int>(i);
        item.index = land;
        UIHelper::AddButton(item.button, [this](core::GameObject* go) { ItemButtonPressed(go); });
        UI_Selectable_Base::SetText(item.titleText, "");
        // The first land is open without asking the save, so a new player has somewhere to start.
        const bool open = land == 0 || b.IsLandSetUnlocked(land);
        UI_Selectable_Base::SetGOActive(item.lockGO, !open);
        UI_Selectable_Base::SetGOActive(item.meterGO, !open);
        if (!open) {
            // Tokens are stored from the first land that needs unlocking, so land 1 reads entry 0.
            // The index cannot become -1, because land 0 is open and never gets here.
            const int32_t t = b.saveState.landTokens.Get(land - 1);
            UI_Selectable_Base::SetText(item.meterText,
                                        std::to_string(t) + " / " + std::to_string(GameVars_Bingo::NumLandTokensRequired));
            // If 10 tokens were required, 4 would show as "4 / 10" and fill 0.4 of the bar. Both
            // numbers are converted first, as integer division would give 0 until the bar is full.
            if (item.meterFillImage)
                item.meterFillImage->fillAmount = static_cast<float>(t) / static_cast<float>(GameVars_Bingo::NumLandTokensRequired);
        }
        if (item.infoText) {
            // Land 0 gives no extra balls, so its text is hidden; land 1 shows "+1" followed by
            // the translated words.
            item.infoText->gameObject().setActive(land >= 1);
            if (land >= 1) item.infoText->text = "+" + std::to_string(land) + " " + Tr("loctxt_balls_per_round");
        }
        item.LoadImage();
    }
}

// Finds the card through the component on the tapped object, which is why BuildItem puts the
// button and the item on the same object. A closed card ignores the tap. The land is set before
// PlayPressed, which saves and leaves the screen, so the save and the next screen both come after
// the change.
void UI_QuestSelection::ItemButtonPressed(core::GameObject* go) {
    auto* item = go ? go->getComponent<UI_QuestSelectionItem>() : nullptr;
    if (!item) return;
    GameVars_Bingo& b = GameVars::bingo;
    if (item->index != 0 && !b.IsLandSetUnlocked(item->index)) return;
    b.SetCurrentLand(item->index);
    PlayPressed(go);
}

void UI_QuestSelection::PlayPressed(core::GameObject*) {
    SaveData::LocalSaveAll();
    ScreenNavigation::WheelIfDueElse(SceneNames::kLevelSelect);
}

void UI_QuestSelection::ButtonBackPressed(core::GameObject*) {
    // The title screen; a developer build without it goes back to the launcher.
    if (!ScreenNavigation::Go(SceneNames::kTitle)) ScreenNavigation::Go(SceneNames::kDevLauncher);
}

// Returns whether the help was open when the frame began, not whether it has just been closed. It
// is still true in the frame of the key press, so update skips the base class and the same press
// cannot also leave the screen.
bool UI_QuestSelection::BackClosesHelp() {
    if (!firstTimeOverlay || !firstTimeOverlay->activeSelf()) return false;
    if (core::input().backPressed()) UI_Selectable_Base::SetGOActive(firstTimeOverlay, false);
    return true;
}

// While the help is up, the back key closes it rather than the screen.
void UI_QuestSelection::update(float dt) {
    if (!BackClosesHelp()) UI_Screen_Base::update(dt);
}

// The pages share one place, so exactly the current one may be active. An index outside the list
// would hide them all.
void UI_QuestSelection::FirstTimeOverlaySetPage() {
    for (size_t i = 0; i < firstTimeOverlayPages.size(); ++i)
        UI_Selectable_Base::SetGOActive(firstTimeOverlayPages[i], static_cast<int>(i) == firstTimeOverlayCurrentPage);
}

// With three pages the index goes from 0 to 1 to 2, and the press that makes it 3 closes the
// overlay. The test comes before the page is set, so an index past the end is never shown.
void UI_QuestSelection::FirstTimeOverlayPlayPressed(core::GameObject*) {
    ++firstTimeOverlayCurrentPage;
    if (firstTimeOverlayCurrentPage >= static_cast<int>(firstTimeOverlayPages.size())) {
        UI_Selectable_Base::SetGOActive(firstTimeOverlay, false);
        return;
    }
    FirstTimeOverlaySetPage();
}
