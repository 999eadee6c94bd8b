// The round's added scenes: "Hud" and "RequiredLevelStuff".
#include "core/GameObject.h"
#include "core/gfx/ParticleBurst.h"
#include "core/ui/CanvasGroup.h"
#include "core/ui/UiBuild.h"
#include "localization/LocalizationDatabase.h"
#include "round/GameControllerScript.h"
#include "round/HUDControllerScript.h"
#include "round/HUD_Bingo.h"
#include "round/IngameStatCards.h"
#include "round/LevelScenes.h"
#include "round/RoundArt.h"
#include "round/RoundLayout.h"
#include "ui/LevelLoader.h"
#include "ui/UI_Animator.h"

namespace LevelScenes {
namespace {
namespace ui = core::ui;

constexpr int kHudOrder = 10;
// Above kHudOrder, so the stars of a burst are drawn over the tally cards they fly out of.
constexpr int kBurstOrder = 12;

// An element centred at `centre` (design pixels from the screen's top-left).
ui::Place At(core::Vec2 centre, core::Vec2 size) { return {{0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size}; }

// The text is looked up once, while the scene is being built, and stored in the label as a plain
// string.
std::string Tr(const char* key) { return LocalizationDatabase::TranslateString(key); }

// ---- tally cards ------------------------------------------------------------------
struct TallyArt {
    const char* name;
    const char* card;
    const char* icon;
    core::Color burst;
};
// A row's index is also its slot in RoundLayout::kTallies and its place in cards.cards and
// cards.statSprites. Moving a row therefore changes where the card stands and which index reaches
// it.
constexpr TallyArt kTallies[4] = {
    {"statCard_bingos", "sprites/round/tally_bingos.svg", "sprites/round/bingo_mark.svg", core::Color{1.f, 0.79f, 0.24f, 1}},
    {"statCard_keys", "sprites/round/tally_keys.svg", "sprites/round/key.svg", core::Color{1.f, 0.86f, 0.45f, 1}},
    {"statCard_coins", "sprites/round/tally_coins.svg", "sprites/round/coin.svg", core::Color{1.f, 0.75f, 0.2f, 1}},
    {"statCard_puzzle", "sprites/round/tally_puzzle.svg", "sprites/round/puzzle.svg", core::Color{0.6f, 0.85f, 1.f, 1}},
};

// Builds one card with its icon, amount and burst, and also appends the icon to cards.statSprites.
// Calls have to run in index order, once per card, or the sprites stop matching cards.cards.
IngameStatCard& BuildTally(core::GameObject& parent, const TallyArt& art, int i, IngameStatCards& cards) {
    auto& bg = ui::build::image(parent, art.name, art.card, At(RoundLayout::kTallies[i], {300, 130}));
    bg.raycastTarget = false;
    core::GameObject& go = bg.gameObject();
    // The children below are placed in the card's own 300 by 130 space and take this scale from
    // it.
    go.setLocalScale(RoundLayout::kTallyScale);
    auto& card = go.addComponent<IngameStatCard>();
    card.iconSR = &ui::build::image(go, "iconSR", art.icon, ui::Place::topLeft({22, 18}, {80, 80}));
    card.iconSR->raycastTarget = false;
    // Ink on the card's pale box: white there read at 1.4:1.
    card.amountText = &ui::build::text(go, "amountText", "0", 64, ui::Place::topLeft({108, 28}, {170, 64}),
                                       RoundArt::kInk, ui::TextAnchor::MiddleCenter);

    auto& burstGo = go.addChild("particles");
    // The icon's centre measured from the card's centre: the icon spans 80 from (22, 18), so its
    // middle is (62, 58), and taking away (150, 65) leaves (-88, -7). Move the two together.
    burstGo.setLocalPosition({-88, -7});
    auto& burst = burstGo.addComponent<core::ParticleBurst>();
    burst.drawInScreenSpace = true;
    burst.sortingOrder = kBurstOrder;
    // Rasterised larger than the biggest start size of 38, so a star is scaled down and stays
    // sharp.
    burst.texture = RoundArt::LoadSprite("sprites/ui/star.svg", 48, 48);
    burst.burstCount = 14;
    burst.lifetime = {0.45f, 0.75f};
    burst.speed = {260, 520};
    burst.gravity = {0, 700};
    burst.startSize = {22, 38};
    burst.startColor = art.burst;
    burst.sizeOverLife = core::AnimationCurve::linear({{0.f, 1.f}, {1.f, 0.2f}});
    // Alpha holds at 1 for the first 60% of a star's life, then falls to 0. A star that lives 0.75
    // s starts to fade at 0.45 s.
    burst.colorOverLife = core::Gradient({{core::Color::white(), 0.f}}, {{1.f, 0.f}, {1.f, 0.6f}, {0.f, 1.f}});
    card.particles = &burst;
    cards.statSprites.push_back(RoundArt::LoadSprite(art.icon, 80, 80));
    return card;
}

// ---- call-speed panel ---------------------------------------------------------------
void BuildCallSpeedPanel(core::GameObject& hud, HUD_Bingo& hudBingo) {
    // In the left column over the tallies (all 0 this early): balls are
    // called while it shows, so it must leave every card cell in view.
    auto& panel = ui::build::element(hud, "callSpeedGO", At(RoundLayout::kCallSpeedPanel, {360, 200}));
    // One group for the whole panel: both animators below drive its alpha, so the plate, title and
    // stars fade as one.
    auto& group = panel.addComponent<ui::CanvasGroup>();
    group.blocksRaycasts = false;
    auto& plate = ui::build::image(panel, "plate", "sprites/round/speed_panel.svg", ui::Place::fill());
    plate.raycastTarget = false;
    auto& title = ui::build::text(panel, "title", Tr("loctxt_call_speed"), 42, ui::Place::top(22, {310, 64}));
    // Translations differ in length; a long one gets smaller instead of leaving the 310 wide box.
    title.shrinkToFit = true;
    std::vector<ui::Image*> pips;
    for (int i = 0; i < 5; ++i) {
        // Stars start at x = 46, 102, 158, 214 and 270, leaving gaps of 6; the last ends at 320
        // inside the 360 wide panel.
        auto& pip = ui::build::image(panel, "speed_" + std::to_string(i), "sprites/ui/star_empty.svg",
                                     ui::Place::topLeft({46.f + 56.f * static_cast<float>(i), 104}, {50, 50}));
        pip.raycastTarget = false;
        pips.push_back(&pip);
    }
    hudBingo.callSpeedGO = &panel;
    // Stars up to the chosen speed (-1 slowest shows one, 3 fastest five).
    hudBingo.showCallSpeed = [pips](int32_t index) {
        const ui::Sprite on = ui::build::sprite("sprites/ui/star.svg", {50, 50});
        const ui::Sprite off = ui::build::sprite("sprites/ui/star_empty.svg", {50, 50});
        for (size_t i = 0; i < pips.size(); ++i) pips[i]->sprite = static_cast<int32_t>(i) <= index + 1 ? on : off;
    };

    auto& on = panel.addComponent<UI_Animator>();
    on.id = "callSpeed_on";
    on.usingCanvas = true;
    on.canvasGroup = &group;
    on.canvasGroupCurve = core::AnimationCurve::linear({{0.f, 0.f}, {0.4f, 1.f}, {1.f, 1.f}});
    on.usingScale = true;
    on.scaleIsAdditive = false;
    // Grows past full size to 1.08, dips to 0.98 and settles at 1, which is where the closing
    // curve starts, so the change from one to the other has no jump.
    on.scaleCurve = core::AnimationCurve::smooth({{0.f, 0.6f}, {0.45f, 1.08f}, {0.7f, 0.98f}, {1.f, 1.f}});
    auto& off = panel.addComponent<UI_Animator>();
    off.id = "callSpeed_off";
    off.usingCanvas = true;
    off.canvasGroup = &group;
    // Fully faded at 60% of the time, so the end of the shrink is not seen.
    off.canvasGroupCurve = core::AnimationCurve::linear({{0.f, 1.f}, {0.6f, 0.f}, {1.f, 0.f}});
    off.usingScale = true;
    off.scaleIsAdditive = false;
    off.scaleCurve = core::AnimationCurve::smooth({{0.f, 1.f}, {1.f, 0.7f}});
    hudBingo.animator_On = &on;
    hudBingo.animator_Off = &off;
    // Built hidden; HUD_Bingo holds the panel and both animators through the pointers set above.
    panel.setActive(false);
}

}  // namespace

HUDControllerScript& BuildHudScene(core::Scene& scene) {
    auto& hudGo = ui::build::canvas(scene, "HUD", kHudOrder);
    auto& hud = hudGo.addComponent<HUDControllerScript>();

    // At the foot of the left column with either card count.
    const core::Vec2 button{RoundLayout::kButtonSize, RoundLayout::kButtonSize};
    ui::Button& pause = ui::build::button(hudGo, "buttonPause", "sprites/round/pause_button.svg",
                                          At(RoundLayout::kPauseButton, button));
    hud.buttonPause = &pause;

    // Fills the canvas, so the tally positions, which count from the parent's top-left corner, are
    // still screen positions.
    auto& cardsGo = ui::build::element(hudGo, "statCards", ui::Place::fill());
    auto& cards = cardsGo.addComponent<IngameStatCards>();
    for (int i = 0; i < 4; ++i) cards.cards.push_back(&BuildTally(cardsGo, kTallies[i], i, cards));

    // On a child of its own and not on the panel, so hiding the panel does not switch this
    // component off.
    auto& hudBingo = hudGo.addChild("hud_bingo").addComponent<HUD_Bingo>();
    BuildCallSpeedPanel(hudGo, hudBingo);
    hud.hud_bingo = &hudBingo;
    return hud;
}

// Three separate root objects with one component each; nothing is wired between them here.
void BuildRequiredLevelStuff(core::Scene& scene) {
    scene.createRoot("GameControllerScript").addComponent<GameControllerScript>();
    scene.createRoot("LevelRunner").addComponent<LevelRunner>();
    scene.createRoot("MobileOnPause").addComponent<MobileOnPauseScript>();
}

}  // namespace LevelScenes
