/*
 * Builds the scrolling level map and runs it while the player picks a level, a prize or another
 * scene. Build creates the whole object tree once and leaves pointers to it in the screen object;
 * InitScreen then gathers the buttons into one group in level order, wires the taps, restores the
 * scroll position and starts the picture loads. Those loads finish later through callbacks, so the
 * map pictures stay disabled until both textures are there. After that, update keeps culling map
 * tiles and updating buttons against the visible band. Progress lives in GameVars::bingo:
 * UpdateLevelSelectGroup turns it into locks, badges and glow, and the tap handlers write to it
 * before they change scene.
 */
#include "screens/UI_LevelSelect.h"

#include <array>

#include "audio_anim/ScaleAnimator.h"
#include "audio_anim/SoundTable.h"
#include "content/GetWQBackgroundImage.h"
#include "content/ImageLoader.h"
#include "core/Engine.h"
#include "core/Input.h"
#include "core/Log.h"
#include "core/anim/AnimationCurve.h"
#include "core/gfx/UiMaterial.h"
#include "core/ui/Button.h"
#include "core/ui/RawImage.h"
#include "core/ui/ScrollRect.h"
#include "core/ui/UiBuild.h"
#include "localization/LocalizationDatabase.h"
#include "progress/GameVars.h"
#include "progress/SaveData.h"
#include "screens/CloudScroller.h"
#include "screens/MapDecorations.h"
#include "screens/LevelSelectSingleMap.h"
#include "screens/MapBanner.h"
#include "screens/ScreenNavigation.h"
#include "screens/UI_LevelSelectButton.h"
#include "screens/UI_NewLevelUnlockedOverlay.h"
#include "screens/UI_Parallaxer.h"
#include "screens/UI_QuestCompletePopup.h"
#include "screens/UI_TreasuresOverlay.h"
#include "services/ZvAnalytics.h"
#include "ui/ButtonAnimator.h"
#include "ui/GlobalUIController.h"
#include "ui/MenuScene.h"
#include "ui/Pop_Scene_HelpButton.h"
#include "ui/SceneNames.h"
#include "ui/UIHelper.h"
#include "ui/UI_Animator.h"

using namespace core::ui;

namespace {
// The map tile: 1080 x 2160 design pixels, repeating top to bottom. Its ten
// pads, first level at the bottom, in tile pixels from the top-left (the
// map art's own table, tools/map_path.json).
constexpr core::Vec2 kTileSize{1080, 2160};
constexpr std::array<core::Vec2, UI_LevelSelect::kLevelsPerSection> kPadCentres{{
    {633, 2052}, {783, 1836}, {840, 1620}, {783, 1404}, {633, 1188},
    {447, 972}, {297, 756}, {240, 540}, {297, 324}, {447, 108},
}};
// Map beyond the first and the last level, so neither hides under the controls.
constexpr float kTopMargin = 420;
constexpr float kBottomMargin = 300;
constexpr float kButtonSide = 190;
constexpr float kButtonLift = 34;  // the disc stands on its pad, not over it
// Fraction of the screen height added above and below the screen when update works out the band it
// hands to the buttons.
constexpr float kCullBandMargin = 0.1f;

std::string Tr(const char* key) { return LocalizationDatabase::TranslateString(key); }

UI_Animator& Pulse(core::GameObject& go, float amount, float period) {
    auto& a = go.addComponent<UI_Animator>();
    a.id = go.name() + "_pulse";
    a.usingScale = true;
    a.scaleIsAdditive = false;
    a.scaleCurve = core::AnimationCurve::smooth({{0.f, 1.f}, {0.5f, 1.f + amount}, {1.f, 1.f}});
    a.scaleTimeOptions = {period, true, 0.f};
    a.startOnAwake = true;
    return a;
}

// Linear, unlike the other two helpers, so the turn keeps one speed; 0 and 360 degrees look the
// same, which hides the seam between turns.
void Spin(core::GameObject& go, float secondsPerTurn) {
    auto& a = go.addComponent<UI_Animator>();
    a.id = go.name() + "_spin";
    a.usingRotation = true;
    a.rotationCurve = core::AnimationCurve::linear({{0.f, 0.f}, {1.f, 360.f}});
    a.rotationTimeOptions = {secondsPerTurn, true, 0.f};
    a.startOnAwake = true;
}

// Moves the object up by the given pixels and back, as y grows downwards here. The x curve is held
// at zero, so only the height changes.
void Bob(core::GameObject& go, float pixels, float period) {
    auto& a = go.addComponent<UI_Animator>();
    a.id = go.name() + "_bob";
    a.usingPosition = true;
    a.positionCurveX = core::AnimationCurve::constant(0.f);
    a.positionCurveY = core::AnimationCurve::smooth({{0.f, 0.f}, {0.5f, -pixels}, {1.f, 0.f}});
    a.positionTimeOptionsX = {period, true, 0.f};
    a.positionTimeOptionsY = {period, true, 0.f};
    a.startOnAwake = true;
}

// Reaches only the graphics that exist at the time of the call, so it has to come after the
// children are built. A graphic that should still take taps must be switched back on afterwards.
void NoTaps(core::GameObject& go) {
    for (Graphic* g : go.getComponentsInChildren<Graphic>(true)) g->raycastTarget = false;
}

// The sprites every level button shares, rasterised once per map.
struct ButtonArt {
    Sprite open = build::sprite("sprites/map/pad_open.svg", {170, 170});
    Sprite locked = build::sprite("sprites/map/pad_locked.svg", {170, 170});
    Sprite complete = build::sprite("sprites/map/pad_complete.svg", {170, 170});
};

// Builds one level's button as a child of its map tile, so it scrolls with the tile. All the
// state-dependent parts are created here at once; UpdateLevelSelectGroup and the button component
// later choose what shows.
UI_LevelSelectButton& BuildLevelButton(core::GameObject& section, int levelIndex, core::Vec2 padCentre,
                                        const ButtonArt& art) {
    // Turns tile pixels into fractions of the tile: the first pad, {633, 2052}, becomes about
    // {0.586, 0.95}.
    const core::Vec2 anchor{padCentre.x / kTileSize.x, padCentre.y / kTileSize.y};
    auto& go = build::element(section, "LevelButton_" + std::to_string(levelIndex + 1),
                              Place::at(anchor, {kButtonSide, kButtonSide}, {0, -kButtonLift}));
    auto& glow = build::image(go, "glow", "sprites/map/glow.svg", Place::at({0.5f, 0.5f}, {330, 330}));
    Spin(glow.gameObject(), 9.f);
    auto& pad = build::image(go, "pad", "sprites/map/pad_open.svg", Place::at({0.5f, 0.5f}, {170, 170}));
    auto& number = build::text(go, "numberText", std::to_string(levelIndex + 1), 70,
                               Place::at({0.5f, 0.47f}, {150, 90}));
    number.effect = TextEffect::Outline;
    number.effectColor = core::Color::hex(0x24124A).withAlpha(0.55f);
    number.effectDistance = {3, 3};
    auto& flag = build::image(go, "topPart", "sprites/map/flag.svg", Place::at({0.78f, 0.02f}, {84, 92}));
    auto& stars = build::image(go, "completed", "sprites/map/stars_done.svg", Place::at({0.5f, 0.03f}, {170, 70}));
    auto& lock = build::image(go, "lock", "sprites/map/lock_small.svg", Place::at({0.8f, 0.8f}, {66, 74}));
    auto& dauber = build::image(go, "dauberBadge", "sprites/map/dauber_frame.svg", Place::at({0.12f, 0.8f}, {92, 92}));
    auto& dauberImage = build::image(dauber.gameObject(), "dauberImage", "sprites/round/dauber_01.svg",
                                     Place::at({0.5f, 0.5f}, {68, 68}));
    // The chest bobs inside a holder the layout places.
    auto& prize = build::element(go, "completedPrize", Place::at({0.5f, 0.02f}, {130, 130}));
    auto& chest = build::image(prize, "chest", "sprites/map/chest.svg", Place::at({0.5f, 0.5f}, {130, 130}));
    Bob(chest.gameObject(), 12.f, 1.4f);
    // The cost sits beside the level, on the side away from the map's edge.
    const float side = padCentre.x > kTileSize.x * 0.5f ? -1.f : 1.f;
    // The first pad's x of 633 is right of the tile's middle, 540, so side is -1 and the badge's
    // centre goes 262 to the left; a pad at 447 gets side 1 and its badge goes to the right.
    auto& badge = build::image(go, "numToUnlock", "sprites/map/unlock_badge.svg",
                               Place::at({0.5f, 0.5f}, {340, 104}, {side * 262.f, 10.f}));
    // Left empty here; UpdateLevelSelectGroup writes the bingo count and the cost into it.
    auto& unlock = build::text(badge.gameObject(), "unlockText", "", 38, Place::at({0.5f, 0.52f}, {300, 70}));
    unlock.shrinkToFit = true;
    unlock.resizeTextMinSize = 22;
    Pulse(badge.gameObject(), 0.05f, 1.6f);
    NoTaps(go);
    // Has to follow NoTaps, which has just cleared this flag on the pad too. The pad is the one
    // graphic of the button left to receive taps, so glow, badge and chest can overlap a neighbour
    // without catching its taps.
    pad.raycastTarget = true;

    auto& button = go.addComponent<core::ui::Button>();
    button.targetGraphic = &pad;
    button.transition = Selectable::Transition::None;
    go.addComponent<ButtonAnimator>();

    auto& b = go.addComponent<UI_LevelSelectButton>();
    b.button = &button;
    b.padImage = &pad;
    b.padOpen = art.open;
    b.padLocked = art.locked;
    b.padComplete = art.complete;
    b.numberText = &number;
    b.glowGO = &glow.gameObject();
    b.topPartGO = &flag.gameObject();
    b.completedGO = &stars.gameObject();
    b.lockedGO = &lock.gameObject();
    b.dauberGO = &dauber.gameObject();
    b.dauberImage = &dauberImage;
    // The holder is handed over, not the chest, so showing or hiding the prize is kept apart from
    // the object that Bob animates.
    b.completedPrizeGO = &prize;
    b.numToUnlockGO = &badge.gameObject();
    b.unlockText = &unlock;
    return b;
}

// A round button with a white glyph and a caption under it.
core::ui::Button& RoundButton(core::GameObject& parent, const std::string& name, const std::string& glyph,
                              const std::string& caption, const Place& place) {
    auto& b = build::button(parent, name, "sprites/ui/button_round.svg", place);
    build::image(b.gameObject(), "icon", glyph, Place::at({0.5f, 0.465f}, {96, 96})).raycastTarget = false;
    // Two lines under the button: long quest names ("4-Karten-Quest") wrap
    // instead of shrinking to an unreadable size.
    auto& label = build::text(b.gameObject(), "caption", caption, 32, Place::at({0.5f, 1.24f}, {200, 84}));
    // The text may shrink from 32 down to 24 to fit the 200 x 84 box.
    label.shrinkToFit = true;
    label.resizeTextMinSize = 24;
    label.lineSpacing = 0.9f;
    label.effect = TextEffect::Outline;
    label.effectColor = core::Color::hex(0x24124A).withAlpha(0.8f);
    label.effectDistance = {2, 2};
    b.gameObject().addComponent<ButtonAnimator>();
    return b;
}

// Both quest titles are built at the same place with this, and InitScreen shows one of them. The
// plate is returned so that hiding it takes the text along.
core::GameObject& QuestTitle(core::GameObject& parent, const std::string& name, const char* key) {
    auto& plate = build::image(parent, name, "sprites/ui/panel_header.svg", Place::top(26, {620, 147}));
    auto& t = build::text(plate.gameObject(), "title", Tr(key), 50, Place::at({0.5f, 0.42f}, {420, 80}));
    t.shrinkToFit = true;
    t.resizeTextMinSize = 26;
    t.effect = TextEffect::Shadow;
    t.effectColor = core::Color::hex(0x2A1260).withAlpha(0.6f);
    NoTaps(plate.gameObject());
    return plate.gameObject();
}

void BuildClouds(core::GameObject& canvas, core::GameObject& content) {
    // Drawn at 2.4 x so the clouds come back in below the screen's edge.
    auto& layer = build::element(canvas, "Clouds", Place::at({0.5f, 0.5f}, {450, 800}));
    // Positions and sizes below are in the layer's own units and grow with it: the 450 x 800 layer
    // covers 1080 x 1920, and a cloud at x -205 lands 492 left of the centre.
    layer.setLocalScale(2.4f);
    struct Cloud { const char* sprite; core::Vec2 pos, size; float speed, alpha; };
    const Cloud clouds[] = {
        // Along the map's edges, over the sea and the sky, clear of the road.
        {"sprites/map/cloud_big.svg", {-205, -300}, {175, 83}, 14.f, 0.85f},
        {"sprites/map/cloud_small.svg", {215, 120}, {108, 54}, 20.f, 0.8f},
        {"sprites/map/cloud_big.svg", {210, 560}, {150, 71}, 11.f, 0.75f},
        {"sprites/map/cloud_small.svg", {-215, 330}, {95, 48}, 17.f, 0.8f},
    };
    int i = 0;
    for (const Cloud& c : clouds) {
        auto& img = build::image(layer, "cloud_" + std::to_string(++i), c.sprite, Place::at({0.5f, 0.5f}, c.size, c.pos),
                                 core::Color::white().withAlpha(c.alpha));
        img.raycastTarget = false;
        img.gameObject().addComponent<CloudScroller>().scrollSpeed = c.speed;
    }
    auto& par = layer.addComponent<UI_Parallaxer>();
    par.yAxis = true;
    par.scaler = 0.04f;
    par.otherObject = &content;
}

// The popup component sits on root, which stays active, while everything visible hangs under
// inner. That way the screen can reach the popup and start it while its picture is hidden.
void BuildQuestCompletePopup(core::GameObject& parent, UI_LevelSelect& screen) {
    auto& root = build::element(parent, "UI_QuestCompletePopup", Place::fill());
    auto& inner = build::element(root, "inner", Place::fill());
    build::rect(inner, "dim", Place::fill(), core::Color(0.08f, 0.04f, 0.2f, 0.45f));
    auto parts = MapBanner::Build(inner, "banner", "loctxt_quest_complete", 820, {0, -80});
    auto& plate = build::sliced(parts.root, "infoPlate", "sprites/map/unlock_badge.svg",
                                Place::at({0.5f, 1.08f}, {800, 150}), 46.f, 1.f);
    auto& line = build::text(plate.gameObject(), "info", Tr("loctxt_all_levels_complete"), 44,
                             Place::fill(40, 12, 40, 22));
    line.shrinkToFit = true;
    line.resizeTextMinSize = 26;
    line.effect = TextEffect::Outline;
    line.effectColor = core::Color::hex(0x24124A).withAlpha(0.8f);
    // Clears the flag on the full-screen dim as well, so the popup does not take taps meant for
    // the controls and the map behind it.
    NoTaps(root);
    auto& popup = root.addComponent<UI_QuestCompletePopup>();
    popup.innerGO = &inner;
    popup.sequencer = &parts.sequencer;
    inner.setActive(false);
    screen.questCompletePopup = &popup;
}

void BuildNewLevelBanner(core::GameObject& parent) {
    // Waits above the screen until a new level is open.
    auto parts = MapBanner::Build(parent, "UI_NewLevelUnlockedOverlay", "loctxt_new_level_unlocked", 820, {0, -1500});
    auto& overlay = parts.root.addComponent<UI_NewLevelUnlockedOverlay>();
    overlay.sequencer = &parts.sequencer;
    overlay.unlockedSound = SoundTable::BuildFieldPlayer(parts.root, "UI_NewLevelUnlockedOverlay.unlockedSound");
    // The lambda outlives this function. That works because overlay refers to the component on the
    // banner's root, not to a local object, so the component must exist for as long as the
    // sequence can run.
    parts.sequencer.realTimeList.push_back({nullptr, {[&overlay] { overlay.SEQ_PlaySound1(); }}, 0.1f});
}

}  // namespace

// Stacks the canvas from back to front: slot picture, map, clouds and decorations, then the safe
// area with the controls. The sibling indices set along the way carry that order, so a new layer
// has to be fitted into it. The pointers stored in s are what InitScreen and the handlers work
// with.
void UI_LevelSelect::Build(core::Scene& scene) {
    MenuScene::Screen<UI_LevelSelect>(scene, {"UI_LevelSelect"}, [&scene](UI_LevelSelect& s, const MenuScene::Frame& f) {
        // Behind the map's coastline: this slot's own menu picture, over the
        // shared menu background until it arrives.
        auto& backdrop = build::element(f.canvas, "slotBackground", Place::fill());
        backdrop.setSiblingIndex(0);
        auto& backdropImage = backdrop.addComponent<RawImage>();
        backdropImage.raycastTarget = false;
        // Stays off until LoadMap has a texture for it; until then the shared menu background
        // shows instead.
        backdropImage.setEnabled(false);
        s.slotBackground = &backdropImage;
        // The map fills the whole screen under the safe area's controls.
        auto& view = build::element(f.canvas, "scrollRect", Place::fill());
        view.setSiblingIndex(1);
        // Drags anywhere on the map scroll it, with or without its picture.
        view.addComponent<Image>().color = core::Color::white().withAlpha(0.f);
        auto& scroll = view.addComponent<ScrollRect>();
        scroll.horizontal = false;
        scroll.movementType = ScrollRect::MovementType::Clamped;
        auto& content = build::element(view, "Content", Place::fill());
        auto* contentRect = content.getComponent<RectTransform>();
        // Stretches the content to the view's width and hangs it from the top edge, so the tile
        // offsets below are measured downwards from the content's top.
        contentRect->setAnchors({0, 0}, {1, 0});
        contentRect->setPivot({0.5f, 0});
        contentRect->setAnchoredPosition({0, 0});
        // The zero width means the view's own width. Each section adds 2160 to the height, on top
        // of 420 above and 300 below; the tile offsets use the same constants and must change
        // together with this.
        contentRect->setSizeDelta({0, kTopMargin + kTileSize.y * kSections + kBottomMargin});
        scroll.content = contentRect;

        // One material serves all the tiles, as LoadMap gives them all the same pair of colour and
        // alpha textures.
        auto material = std::make_shared<core::Material>(core::MaterialMode::ColorAlphaMask, "LevelMap");
        auto tile = [&](const std::string& name, float top) -> RawImage& {
            auto& go = build::element(content, name, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, top}, kTileSize});
            auto& raw = go.addComponent<RawImage>();
            raw.raycastTarget = false;
            // There is no texture to draw yet. CullSections switches the image on once the map has
            // loaded and the tile is in view.
            raw.setEnabled(false);
            go.addComponent<core::UiMaterial>().material = material;
            // Edge tiles are listed here too, so mapImages has two entries more than allMaps: they
            // need textures and culling but have no levels.
            s.mapImages.push_back(&raw);
            return raw;
        };
        // The road goes on past the first and the last level, under the controls.
        // Its pads next to the ends carry a start pennant and a goal star.
        auto marker = [](RawImage& edge, core::Vec2 pad, const char* name, const char* sprite, core::Vec2 size) -> Image& {
            // The marker is placed by the pad's fraction of the tile and lifted by 0.3 of its
            // height, so that it stands on the pad: the 170 high star goes up by 51.
            auto& img = build::image(edge.gameObject(), name, sprite,
                                     Place::at({pad.x / kTileSize.x, pad.y / kTileSize.y}, size, {0, -size.y * 0.3f}));
            img.raycastTarget = false;
            return img;
        };
        // The goal star at the end of the road breathes, calling the player on.
        auto& goal = marker(tile("MapEdgeTop", kTopMargin - kTileSize.y), kPadCentres.front(), "goal",
                            "sprites/ui/star.svg", {170, 170});
        auto& pulse = goal.gameObject().addComponent<ScaleAnimator>();
        pulse.speed = 2.6f;
        pulse.scaler = 0.07f;
        // This tile starts right below the last section, so its topmost pad, at 108, falls inside
        // the 300 of bottom margin. The top edge mirrors it: it starts at 420 - 2160 = -1740,
        // which puts its lowest pad, at 2052, at 312 within the 420 of top margin.
        marker(tile("MapEdgeBottom", kTopMargin + kTileSize.y * kSections), kPadCentres.back(), "start",
               "sprites/map/flag.svg", {130, 140});
        const ButtonArt art;
        for (int k = 0; k < kSections; ++k) {
            RawImage& raw = tile("Map_" + std::to_string(k + 1), kTopMargin + kTileSize.y * static_cast<float>(k));
            core::GameObject& section = raw.gameObject();
            auto& map = section.addComponent<LevelSelectSingleMap>();
            map.backgroundRawImage = &raw;
            // Section k from the top holds levels (kSections - 1 - k) * 10 ... + 9.
            const int first = (kSections - 1 - k) * kLevelsPerSection;
            // j = 0 is the lowest pad, so levels rise within a section while sections are stored
            // top down. With three sections, k = 0 starts at level index 20 and k = 2 at 0.
            // InitScreen depends on this order when it numbers the buttons.
            for (int j = 0; j < kLevelsPerSection; ++j)
                map.levelGroup.push_back(&BuildLevelButton(section, first + j, kPadCentres[static_cast<size_t>(j)], art));
            s.allMaps.push_back(&map);
        }
        s.scrollRect = &scroll;
        BuildClouds(f.canvas, content);
        MapDecorations::Build(f.canvas);
        // Clouds and decorations were added to the canvas after the safe area and would otherwise
        // be drawn over the controls.
        f.canvas.find("SafeArea")->setAsLastSibling();

        auto& safe = f.safeArea;
        s.title2GO = &QuestTitle(safe, "title2GO", "loctxt_two_card_quest");
        s.title4GO = &QuestTitle(safe, "title4GO", "loctxt_four_card_quest");
        s.buttonLandSelection = &RoundButton(safe, "buttonLandSelection", "sprites/map/icon_map.svg", Tr("loctxt_lands"),
                                             Place::topLeft({36, 40}, {150, 150}));
        s.controllerBackButtonGO = &s.buttonLandSelection->gameObject();
        const Place questPlace{{1, 0}, {1, 0}, {1, 0}, {-36, 40}, {150, 150}};
        // Shares its place with the four-card button below, which works because InitScreen leaves
        // only one of the two active.
        s.button2CardQuest = &RoundButton(safe, "button2CardQuest", "sprites/map/icon_2cards.svg",
                                          Tr("loctxt_two_card_quest"), questPlace);
        s.button4CardQuest = &RoundButton(safe, "button4CardQuest", "sprites/map/icon_4cards.svg",
                                          Tr("loctxt_four_card_quest"), questPlace);
        s.buttonGallery = &RoundButton(safe, "buttonGallery", "sprites/ui/icon_gallery.svg", Tr("loctxt_gallery"),
                                       {{0, 1}, {0, 1}, {0, 1}, {36, -80}, {150, 150}});
        s.buttonDaubers = &RoundButton(safe, "buttonDaubers", "sprites/map/icon_dauber.svg", Tr("loctxt_daubers"),
                                       {{1, 1}, {1, 1}, {1, 1}, {-36, -80}, {150, 150}});
        // Under the quest switch, where the right-hand column has room.
        Pop_Scene_HelpButton::Place(safe, HelpScreen::LevelSelect, {{1, 0}, {1, 0}, {1, 0}, {-44, 262}, {134, 134}});
        BuildNewLevelBanner(safe);
        BuildQuestCompletePopup(safe, s);
        s.treasuresOverlay = &UI_TreasuresOverlay::Build(scene);
        s.LeaveBackKeyTo(s.treasuresOverlay->gameObject());
    });
}

// The group has to be filled before handlers are attached and before UpdateLevelSelectGroup runs,
// since both walk its items. The check for a finished quest comes last, when the map behind the
// popup is set up.
void UI_LevelSelect::InitScreen() {
    InitScreenBase();
    // Starts from an empty group, so that a button's position in it equals its level index.
    levelGroup = UI_SelectionGroup{};
    if (questCompletePopup) questCompletePopup->InitFromController();

    // Level 0 is the first button of the last section: the map is read from
    // the bottom up.
    for (auto it = allMaps.rbegin(); it != allMaps.rend(); ++it)
        for (UI_LevelSelectButton* b : (*it)->levelGroup) levelGroup.AddItem(b);
    levelGroup.Init();
    levelGroup.SetSelection(0);
    for (UI_Selectable_Base* item : levelGroup.GetItems())
        item->AddButton([this](core::GameObject* go) { LevelPressed(go); }, {});

    UIHelper::AddButton(buttonGallery, [this](core::GameObject* go) { GalleryPressed(go); });
    UIHelper::AddButton(buttonDaubers, [this](core::GameObject* go) { DaubersPressed(go); });
    UIHelper::AddButton(button2CardQuest, [this](core::GameObject* go) { Quest1Pressed(go); });
    UIHelper::AddButton(button4CardQuest, [this](core::GameObject* go) { Quest2Pressed(go); });
    UIHelper::AddButton(buttonLandSelection, [this](core::GameObject* go) { LandSelectionPressed(go); });

    // The player always sees the button that switches to the other quest.
    const bool fourCards = GameVars::bingo.GetCurrentQuestPath() != 0;
    // On a non-zero path the four-card title shows together with the button to the two-card quest;
    // on path 0 it is the other pair.
    UI_Selectable_Base::SetGOActive(button2CardQuest ? &button2CardQuest->gameObject() : nullptr, fourCards);
    UI_Selectable_Base::SetGOActive(title4GO, fourCards);
    UI_Selectable_Base::SetGOActive(button4CardQuest ? &button4CardQuest->gameObject() : nullptr, !fourCards);
    UI_Selectable_Base::SetGOActive(title2GO, !fourCards);

    UpdateLevelSelectGroup();
    ZvAnalytics::LogScreen("LevelSelect");
    // Applied once the view has its size (the first frame's layout).
    pendingScrollPosition_ = GameVars::bingo.GetLevelSelectMapPosition();
    LoadMap();

    bool allComplete = true;
    // Stops at the first level that is not complete. With 10 levels, the highest unlocked index
    // must have reached 10, one past the last level's index, for the popup to open.
    for (int i = 0; i < GameVars::bingo.totalLevels && allComplete; ++i) allComplete = IsLevelComplete(i);
    if (allComplete && questCompletePopup) questCompletePopup->PopupFromController();
}

// Starts two independent loads, the slot's menu picture and the map's colour and alpha pair. They
// may finish in either order, and neither callback relies on the other.
void UI_LevelSelect::LoadMap() {
    // The callbacks hold a plain this, and the player may leave before a picture arrives. The weak
    // pointer expires once the screen has released alive_, so each callback must test it before it
    // touches a member.
    std::weak_ptr<int> alive = alive_;
    if (ImageLoader* loader = ImageLoader::Inst(); loader && slotBackground)
        loader->LoadJpeg(GameVars::bingo.GetCurrentQuestFilePathBase() + "menu", [this, alive](core::Texture t) {
            // A failed load leaves the backdrop disabled, so the shared background simply stays.
            if (alive.expired() || !t) return;
            slotBackground->texture = t;
            slotBackground->setEnabled(true);
        });
    GetWQBackgroundImage::LoadMap(GameVars::bingo.GetCurrentQuestFilePathBase(),
                                  [this, alive](core::Texture color, core::Texture alpha) {
                                      if (alive.expired()) return;
                                      mapTexture = color;
                                      // Both textures are needed. If either is missing, this stays
                                      // false and CullSections keeps every tile hidden.
                                      mapShown = color && alpha;
                                      for (RawImage* raw : mapImages) GetWQBackgroundImage::Apply(*raw, color, alpha);
                                      // Sets the tiles' visibility for the new textures right away
                                      // instead of waiting for the next update.
                                      CullSections();
                                  });
}

// Recomputes every button from the saved progress and can be run again at any time, as it first
// clears the badge and the glow that an earlier run may have left on.
void UI_LevelSelect::UpdateLevelSelectGroup() {
    GameVars_Bingo& b = GameVars::bingo;
    const int32_t n = b.GetNumBingos();
    const std::string toUnlock = Tr("loctxt_to_unlock");
    bool badgeShown = false;
    auto& items = levelGroup.GetItems();
    for (size_t i = 0; i < items.size(); ++i) {
        auto* button = static_cast<UI_LevelSelectButton*>(items[i]);
        const int level = static_cast<int>(i);
        button->index = level;
        if (button->numberText) button->numberText->text = std::to_string(level + 1);
        const int32_t cost = b.GetBingosToUnlockLevel(level);
        // Reaching the cost exactly is enough: with a cost of 10, 9 bingos leave the level locked
        // and 10 open it.
        button->SetLocked(n < cost);
        button->SetDauberIndex(GameVars_Bingo::GetDauberForLevelIndex(level - 1, level));
        button->SetCompletedPrizeActive(IsLevelComplete(level), HasLevelBonusBeenTaken(level));
        UI_Selectable_Base::SetText(button->unlockText, std::to_string(n) + "/" + std::to_string(cost) + " " + toUnlock);
        UI_Selectable_Base::SetGOActive(button->numToUnlockGO, false);
        UI_Selectable_Base::SetGOActive(button->glowGO, false);
        // Only the first locked level in level order shows its cost; the locked ones after it keep
        // their badge hidden.
        if (button->locked && !badgeShown) {
            UI_Selectable_Base::SetGOActive(button->numToUnlockGO, true);
            badgeShown = true;
        }
    }
    // Done after the loop, which has turned all the glows off. If the lookup finds no button for
    // that index, no level glows.
    if (UI_LevelSelectButton* current = LevelButton(b.GetHighestUnlockedLevel()))
        UI_Selectable_Base::SetGOActive(current->glowGO, true);
}

UI_LevelSelectButton* UI_LevelSelect::LevelButton(int levelIndex) const {
    // The cast is unchecked and relies on InitScreen putting nothing but level buttons into the
    // group.
    return static_cast<UI_LevelSelectButton*>(levelGroup.GetItem(levelIndex));
}

// Completion is worked out, not stored: with 4 as the highest unlocked index, levels 0 to 3 are
// complete and 4 is not.
bool UI_LevelSelect::IsLevelComplete(int levelIndex) { return levelIndex < GameVars::bingo.GetHighestUnlockedLevel(); }

bool UI_LevelSelect::HasLevelBonusBeenTaken(int levelIndex) { return GameVars::bingo.HasLevelBonusBeenTaken(levelIndex); }

void UI_LevelSelect::SetTakenPrize(int levelIndex) { GameVars::bingo.SetTakenPrize(levelIndex); }

// Keeps the position in GameVars, where the next InitScreen picks it up. It must run before the
// scene changes, and handlers that also save call it before the save.
void UI_LevelSelect::StoreScrollPosition() {
    if (scrollRect) GameVars::bingo.SetLevelSelectMapPosition(scrollRect->verticalNormalizedPosition());
}

// A waiting prize comes before everything else: that tap opens the chests and does not start the
// level. Otherwise a locked level ignores the tap, and an open one becomes the current level and
// leads on to the powerups scene or the wheel.
void UI_LevelSelect::LevelPressed(core::GameObject* go) {
    auto* button = go ? go->getComponent<UI_LevelSelectButton>() : nullptr;
    if (!button) return;
    GameVars_Bingo& b = GameVars::bingo;
    if (button->prizeIsAvailable) {
        // Nothing is saved here: the chest overlay saves as chests open.
        SetTakenPrize(button->index);
        button->SetCompletedPrizeActive(true, true);
        // Sets the count to 3 whatever it was before, and does so before the overlay is
        // initialised.
        b.saveState.numKeys = 3;
        if (treasuresOverlay) treasuresOverlay->InitFromController();
        return;
    }
    if (button->locked) return;
    b.SetLastHighestLevelUnlocked(b.GetHighestUnlockedLevel());
    StoreScrollPosition();
    b.currentLevelIndex = button->index;
    // Level and dauber are set before LocalSaveAll, so the save is made with the new choice in
    // place.
    b.currentDauber = GameVars_Bingo::GetMaxDauberForLevelIndex(button->index);
    SaveData::LocalSaveAll();
    ScreenNavigation::WheelIfDueElse(SceneNames::kPowerups);
}

// Stores the position while questPathIndex still names the quest being left, then changes the path
// and loads this same scene again. The fresh InitScreen then picks the titles, costs and pictures
// of the new quest.
void UI_LevelSelect::SwitchQuest(int questPath) {
    StoreScrollPosition();
    GameVars::bingo.saveState.questPathIndex = questPath;
    ScreenNavigation::Go(SceneNames::kLevelSelect);
}

void UI_LevelSelect::Quest1Pressed(core::GameObject*) { SwitchQuest(0); }

void UI_LevelSelect::Quest2Pressed(core::GameObject*) { SwitchQuest(1); }

void UI_LevelSelect::GalleryPressed(core::GameObject*) {
    StoreScrollPosition();
    // The gallery button's own component saves and opens the gallery once
    // the gallery is part of the game; until then the map does it.
    SaveData::LocalSaveAll();
    ScreenNavigation::Go(SceneNames::kGallery);
}

void UI_LevelSelect::DaubersPressed(core::GameObject*) {
    StoreScrollPosition();
    ScreenNavigation::Go(SceneNames::kDaubers);
}

void UI_LevelSelect::LandSelectionPressed(core::GameObject*) {
    // This route does not store the scroll position, so the one remembered earlier stays as it
    // was.
    SaveData::LocalSaveAll();
    ScreenNavigation::Go(SceneNames::kLandSelection);
}

// Enables the tiles that overlap the screen vertically. Both comparisons are strict, so a tile
// that only touches an edge counts as outside: on a screen from 0 to 1920, one ending at y 0 is
// hidden and one starting at 1900 is drawn.
void UI_LevelSelect::CullSections() {
    const core::Rect screen = screenRect();
    for (RawImage* raw : mapImages) {
        const core::Rect r = raw->gameObject().getComponent<RectTransform>()->worldRect();
        const bool inView = r.y < screen.y + screen.h && r.y + r.h > screen.y;
        // Only the tile's picture is switched, not its game object, so the level buttons under it
        // stay active and get their own band check in update.
        raw->setEnabled(mapShown && inView);
    }
}

void UI_LevelSelect::update(float dt) {
    UI_Screen_Base::update(dt);
    // Applied once and then cleared; otherwise each frame would pull the map back and the player
    // could not scroll.
    if (pendingScrollPosition_ && scrollRect) {
        scrollRect->setVerticalNormalizedPosition(*pendingScrollPosition_);
        pendingScrollPosition_.reset();
    }
    const core::Rect screen = screenRect();
    // With a screen from 0 to 1920 the band runs from -192 to 2112, so buttons are dealt with
    // slightly before they scroll into view.
    const float minY = screen.y - kCullBandMargin * screen.h;
    const float maxY = screen.y + (1.f + kCullBandMargin) * screen.h;
    for (UI_Selectable_Base* item : levelGroup.GetItems())
        static_cast<UI_LevelSelectButton*>(item)->UpdateFromController(minY, maxY);
    // Comes after the stored position has been applied, so that the tiles are tested where they
    // now stand.
    CullSections();
    UpdateControllerSelection();

    // The F key opens the popup whether or not all levels are complete, and R below recomputes the
    // buttons from the current progress.
    if (core::input().keyPressed(SDLK_f) && questCompletePopup) questCompletePopup->PopupFromController();
    if (core::input().keyPressed(SDLK_r)) UpdateLevelSelectGroup();
}
