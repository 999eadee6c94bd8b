// "UI_LevelOver": the results screen's scene. Over the menu picture, a gold
// burst and the title ribbon crown the results panel; in it the reward
// cards (a two-by-two grid, or three over two when the round won land
// tokens), the round's time and the Next button. The house-ad panel sits
// above everything, hidden.
#include <array>
#include <string>

#include "audio_anim/SoundTable.h"
#include "core/anim/AnimationCurve.h"
#include "core/ui/CanvasGroup.h"
#include "core/ui/UiBuild.h"
#include "screens/UI_GameComplete.h"
#include "ui/Pop_Scene_HelpButton.h"
#include "screens/UI_LevelOver.h"
#include "screens/UI_LevelOverHouseAds.h"
#include "screens/UI_LevelOver_StatCard.h"
#include "screens/UI_PicReveal.h"
#include "screens/UI_TreasuresOverlay.h"
#include "ui/ButtonAnimator.h"
#include "ui/MenuScene.h"
#include "ui/SceneNames.h"
#include "ui/UI_Animator.h"
#include "ui/UI_TextCountup.h"
#include "ui/UI_TextCountupHolder.h"

using namespace core::ui;

namespace {
const core::Color kInk = core::Color::hex(0x3B2A5A);
const core::Color kBrandDeep = core::Color::hex(0x40208F);

// Per card type: its tile, icon, caption key and the deep shade that
// outlines its amount.
struct CardLook {
    // The paths are drawn at whatever size build::sprite is given, and the caption is a text key
    // rather than finished text.
    const char* tile;
    const char* icon;
    const char* caption;
    core::Color outline;
};
// Indexed by card type, so the rows must follow the type values of UI_LevelOver_StatCard. A row
// out of place would put another reward's picture and caption over an amount.
const std::array<CardLook, UI_LevelOver_StatCard::TypeCount> kLooks{{
    {"sprites/ui/stat_card_bingos.svg", "sprites/ui/icon_bingo_medal.svg", "loctxt_bingos", core::Color::hex(0x8E1F5C)},
    {"sprites/ui/stat_card_keys.svg", "sprites/round/key.svg", "loctxt_keys", core::Color::hex(0x4A2A99)},
    {"sprites/ui/stat_card_coins.svg", "sprites/round/coin.svg", "loctxt_coins", core::Color::hex(0x8F5F07)},
    {"sprites/ui/stat_card_puzzle.svg", "sprites/round/puzzle.svg", "loctxt_puzzle_pieces", core::Color::hex(0x0F6A8C)},
    {"sprites/ui/stat_card_land.svg", "sprites/round/land_token.svg", "loctxt_land_tokens", core::Color::hex(0x0B6E60)},
}};

// The card tile is drawn 400 x 440; everything on it scales with it.
constexpr core::Vec2 kCardSize{400, 440};

// Pops in: fades up quickly while it grows past its size and settles.
void AddPopIn(UI_Animator& a, CanvasGroup& group) {
    // Both curves share a length of 0.45 s. The alpha is full at key 0.35, before the scale peaks
    // at 1.12 at key 0.55, so the overshoot is seen on a solid card.
    a.usingCanvas = true;
    a.canvasGroup = &group;
    a.canvasGroupCurve = core::AnimationCurve::linear({{0.f, 0.f}, {0.35f, 1.f}, {1.f, 1.f}});
    a.canvasTimeOptions.totalTime = 0.45f;
    a.usingScale = true;
    a.scaleIsAdditive = false;
    a.scaleCurve = core::AnimationCurve::smooth({{0.f, 0.2f}, {0.55f, 1.12f}, {0.8f, 0.96f}, {1.f, 1.f}});
    a.scaleTimeOptions.totalTime = 0.45f;
}

// Builds one reward card and gives its component the parts it drives. The centre is measured from
// the top middle of the layout, and scale multiplies sizes, fonts and outline alike, so one design
// serves both layouts. At 0.72 the tile is 288 by 316.8 and the amount's font is 74, cut down from
// 74.88.
UI_LevelOver_StatCard& Card(core::GameObject& layout, int number, int32_t type, core::Vec2 centre, float scale,
                            AudioPlayerGroup* sounds) {
    const CardLook& look = kLooks[static_cast<size_t>(type)];
    auto& go = build::element(layout, "StatCard_" + std::to_string(number), Place::at({0.5f, 0.f}, kCardSize * scale, centre));
    auto& group = go.addComponent<CanvasGroup>();
    // The card starts invisible, and its animator's fade brings it up.
    group.alpha = 0;
    auto& card = go.addComponent<UI_LevelOver_StatCard>();
    card.tileImage = &build::image(go, "tile", look.tile, Place::fill());
    card.iconImage = &build::image(go, "icon", look.icon, Place::at({0.5f, 150.f / 440.f}, core::Vec2{190, 190} * scale));
    // The card receives the art of all types, not just its own, because StartCards names the type
    // again when the screen comes up.
    for (int32_t t = 0; t < UI_LevelOver_StatCard::TypeCount; ++t) {
        card.tileSprites[static_cast<size_t>(t)] = build::sprite(kLooks[static_cast<size_t>(t)].tile, kCardSize * scale);
        card.iconSprites[static_cast<size_t>(t)] = build::sprite(kLooks[static_cast<size_t>(t)].icon, core::Vec2{190, 190} * scale);
        card.captionKeys[static_cast<size_t>(t)] = kLooks[static_cast<size_t>(t)].caption;
    }
    auto& amount = build::text(go, "amountText", "", static_cast<int>(104 * scale),
                               Place::at({0.5f, 288.f / 440.f}, core::Vec2{360, 110} * scale));
    amount.shrinkToFit = true;
    amount.effect = TextEffect::Outline;
    // Unlike tile, icon and caption, the outline is set for the type given here and has no table
    // on the card. Build and StartCards must therefore both go by kCardOrder, or the colour would
    // belong to another reward.
    amount.effectColor = look.outline;
    amount.effectDistance = {5 * scale, 5 * scale};
    card.amountText = &amount;
    auto& countup = amount.gameObject().addComponent<UI_TextCountup>();
    countup.text = &amount;
    card.amountCountup = &countup;
    auto& caption = build::text(go, "caption", look.caption, static_cast<int>(42 * scale),
                                Place::at({0.5f, 375.f / 440.f}, core::Vec2{310, 60} * scale), kInk);
    caption.shrinkToFit = true;
    caption.resizeTextMinSize = static_cast<int>(24 * scale);
    card.captionText = &caption;
    auto& anim = go.addComponent<UI_Animator>();
    AddPopIn(anim, group);
    card.animator = &anim;
    card.audioGroup = sounds;
    return card;
}

// The round's time, rolled up by a count-up holder after the cards.
void TimeStrip(core::GameObject& panel) {
    // The last of five cards starts 4 x 0.5 = 2 s after the first and pops in for 0.45 s, so the
    // time follows the cards in either layout.
    constexpr float kAfterTheCards = 2.5f;
    auto& strip = build::element(panel, "timeStrip", Place::top(1010, {760, 70}));
    // The line fades in as its figure starts to roll, not before.
    auto& group = strip.addComponent<CanvasGroup>();
    group.alpha = 0;
    auto& fade = strip.addComponent<UI_Animator>();
    fade.usingCanvas = true;
    fade.canvasGroup = &group;
    fade.canvasGroupCurve = core::AnimationCurve::linear({{0.f, 0.f}, {1.f, 1.f}});
    fade.canvasTimeOptions.totalTime = 0.3f;
    fade.delayTime = kAfterTheCards;
    fade.startOnAwake = true;
    // The label ends at 380 of the strip's 760 and is set right, the value begins at 400 and is
    // set left. The gap between them stays 20 wide whatever the length of the translation.
    auto& label = build::text(strip, "timeLabel", "loctxt_round_time", 44, Place::fill(0, 0, 380, 0), kInk,
                              TextAnchor::MiddleRight);
    label.shrinkToFit = true;
    auto& value = build::text(strip, "timeValue", "", 52, Place::fill(400, 0, 0, 0), kBrandDeep, TextAnchor::MiddleLeft);
    auto& c = value.gameObject().addComponent<UI_TextCountup>();
    c.text = &value;
    c.format = UI_TextCountup::Format::TimeFloat;
    c.timeStringFormat = ZvUtils::TimeStringFormat::Format_0_00_0;
    // The source is given by name, so the compiler does not notice a misspelling here.
    c.variable = "levelTime";
    auto& holder = strip.addComponent<UI_TextCountupHolder>();
    holder.textCountups = {&c};
    // The same delay as the fade above; changing just one would let the figure roll unseen or
    // leave the line without its number.
    holder.itemAppearInitialDelay = kAfterTheCards;
    holder.countupAudio = SoundTable::BuildFieldPlayer(strip, "UI_TextCountupHolder.countupAudio");
}

void NextButton(UI_LevelOver& screen, core::GameObject& panel) {
    auto& next = build::button(panel, "buttonNextLevel", "sprites/ui/button_next.svg", Place::top(1100, {560, 170}));
    // The insets leave the label 360 of the button's 560 units, centred 50 to the left of the
    // middle; longer translations shrink to stay inside.
    auto& label = build::text(next.gameObject(), "label", "loctxt_next", 64, Place::fill(50, 0, 150, 22));
    label.shrinkToFit = true;
    label.effect = TextEffect::Shadow;
    label.effectColor = core::Color(0, 0, 0, 0.28f);
    label.effectDistance = {0, 4};
    next.gameObject().addComponent<ButtonAnimator>();
    screen.buttonNextLevel = &next;
    screen.controllerBackButtonGO = &next.gameObject();  // the back key moves on, as Next does
}

// Builds the panel under a root of its own. The component sits on that root because it hides
// itself by switching off its own object, which takes canvas, dim and panel with it.
void HouseAds(core::Scene& scene, UI_LevelOver& screen) {
    auto& root = scene.createRoot("UI_LevelOverHouseAds");
    auto& canvas = root.addChild("Canvas");
    canvas.addComponent<RectTransform>();
    // Below the 180 of the game-complete canvas, which is therefore drawn over this one.
    canvas.addComponent<Canvas>().sortingOrder = 150;
    // The dim takes the taps that miss the panel, so the results screen beneath cannot be pressed
    // through it.
    build::rect(canvas, "dim", Place::fill(), core::Color(0.08f, 0.04f, 0.2f, 0.6f)).raycastTarget = true;
    auto& panel = build::image(canvas, "panel", "sprites/ui/panel.svg", Place::at({0.5f, 0.5f}, {920, 1240}));
    auto& p = panel.gameObject();
    auto& ads = root.addComponent<UI_LevelOverHouseAds>();
    build::text(p, "heading", "loctxt_more_games", 60, Place::top(70, {760, 90}), kBrandDeep);
    ads.adImage = &build::image(p, "adImage", "sprites/ads/house_ad_gardenmatch.svg", Place::top(190, {840, 480}));
    ads.iconImage = &build::image(p, "iconImage", "sprites/ads/house_ad_gardenmatch_icon.svg", Place::top(700, {200, 200}));
    // Left empty because start writes the chosen entry's name here; it also replaces the two
    // pictures above, which are those of the first entry.
    ads.titleText = &build::text(p, "title", "", 58, Place::top(910, {780, 80}), kInk);
    ads.titleText->shrinkToFit = true;
    auto& install = build::button(p, "buttonInstall", "sprites/ui/button_green.svg", Place::top(1010, {420, 150}), "loctxt_install", 52);
    install.gameObject().addComponent<ButtonAnimator>();
    ads.buttonInstall = &install;
    auto& close = build::button(p, "buttonClose", "sprites/ui/close_x.svg", Place::topLeft({790, -30}, {150, 150}));
    close.gameObject().addComponent<ButtonAnimator>();
    ads.buttonClose = &close;
    // The sprites are made at the sizes of the image boxes above, 840 by 480 and 200 by 200, so
    // swapping entries does not stretch them. A new entry should keep to these sizes.
    ads.adDefs = {
        {"gardenmatch", "Garden Match", build::sprite("sprites/ads/house_ad_gardenmatch.svg", {840, 480}),
         build::sprite("sprites/ads/house_ad_gardenmatch_icon.svg", {200, 200}),
         "https://play.google.com/store/apps/details?id=com.bingoquest.gardenmatch",
         "https://apps.apple.com/app/garden-match/id0000000001"},
        {"cozysolitaire", "Cozy Solitaire", build::sprite("sprites/ads/house_ad_cozysolitaire.svg", {840, 480}),
         build::sprite("sprites/ads/house_ad_cozysolitaire_icon.svg", {200, 200}),
         "https://play.google.com/store/apps/details?id=com.bingoquest.cozysolitaire",
         "https://apps.apple.com/app/cozy-solitaire/id0000000002"},
    };
    screen.houseAds = &ads;
}
}  // namespace

// Puts the results panel, both card layouts, the house-ad panel and the three overlays into one
// scene, so Next can open an overlay without loading anything. The sound group comes first because
// the cards and the picture reveal are given it.
void UI_LevelOver::Build(core::Scene& scene) {
    MenuScene::Screen<UI_LevelOver>(scene, {SceneNames::kLevelOver}, [&scene](UI_LevelOver& lo, const MenuScene::Frame& f) {
        lo.audioGroup = SoundTable::BuildGroup(f.root, "results");
        auto& panelGo = build::element(f.safeArea, "panelGO", Place::fill());
        // Glow, panel and ribbon hang under this object, so CloseDownUnderlays clears them away
        // with one call.
        lo.panelGO = &panelGo;
        build::image(panelGo, "glow", "sprites/ui/results_glow.svg", Place::top(40, {1000, 560})).raycastTarget = false;
        auto& panel = build::image(panelGo, "panel", "sprites/ui/results_panel.svg", Place::top(400, {980, 1320})).gameObject();

        auto& four = build::element(panel, "statCardLayout4", Place::fill());
        lo.statCardLayout4 = &four;
        // At scale 0.97 a card is 388 by 426.8. Centres 400 and 443 apart leave gaps of 12 and
        // about 16, and the lower row ends near 971, above the time strip at 1010.
        const core::Vec2 grid[4] = {{-200, 315}, {200, 315}, {-200, 758}, {200, 758}};
        for (int i = 0; i < 4; ++i)
            lo.statCards4.push_back(&Card(four, i + 1, kCardOrder[i], grid[i], 0.97f, lo.audioGroup));

        auto& five = build::element(panel, "statCardLayout5", Place::fill());
        lo.statCardLayout5 = &five;
        // The top cards are 288 wide and 298 apart, reaching 442 to either side in a panel of
        // half-width 490. The lower two are 344 wide and 370 apart, and end near 894.
        const core::Vec2 rows[5] = {{-298, 300}, {0, 300}, {298, 300}, {-185, 705}, {185, 705}};
        const float scales[5] = {0.72f, 0.72f, 0.72f, 0.86f, 0.86f};
        for (int i = 0; i < 5; ++i)
            lo.statCards5.push_back(&Card(five, i + 1, kCardOrder[i], rows[i], scales[i], lo.audioGroup));
        // Hidden so that the two layouts do not lie over one another before StartCards chooses
        // between them.
        five.setActive(false);

        TimeStrip(panel);
        NextButton(lo, panel);

        // The ribbon overlaps the panel's top edge, so it comes after it.
        auto& ribbon = build::image(panelGo, "header", "sprites/ui/panel_header.svg", Place::top(300, {820, 194}));
        // The insets keep the text to 600 of the ribbon's 820 units, and the bottom inset of 30
        // moves it up from the middle.
        auto& title = build::text(ribbon.gameObject(), "title", "loctxt_round_complete", 66, Place::fill(110, 0, 110, 30));
        title.shrinkToFit = true;
        title.effect = TextEffect::Shadow;
        title.effectColor = kBrandDeep.withAlpha(0.6f);
        title.effectDistance = {0, 4};

        HouseAds(scene, lo);
        Pop_Scene_HelpButton::Place(f.safeArea, HelpScreen::LevelOver, Place::topLeft({894, 48}, {150, 150}));

        // HandleOf keeps the overlay's root and a reference to the component, so the overlays must
        // live as long as this screen. The order in which they open is set by NextPressedCR, not
        // by the order here.
        lo.treasuresOverlay = HandleOf(UI_TreasuresOverlay::Build(scene));
        auto& reveal = UI_PicReveal::Build(scene);
        reveal.audioGroup = lo.audioGroup;  // the reveal plays through the results screen's sounds
        lo.picRevealOverlay = HandleOf(reveal);
        lo.gameCompleteOverlay = HandleOf(UI_GameComplete::Build(scene));
    });
}
