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
#include "round/RoundLayoutSlot.h"
#include "ui/LevelLoader.h"
#include "ui/UI_Animator.h"

namespace LevelScenes {
namespace {
namespace ui = core::ui;

constexpr int kHudOrder = 10;
constexpr int kBurstOrder = 12;

// An element centred at `centre` (design pixels from the screen's top-left).
ui::Place At(core::Vec2 centre, core::Vec2 size) { return {{0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size}; }

std::string Tr(const char* key) { return LocalizationDatabase::TranslateString(key); }

void AddSlot(core::GameObject& go, core::Vec2 two, core::Vec2 four, float scaleTwo = 1.f, float scaleFour = 1.f) {
    auto& slot = go.addComponent<RoundLayoutSlot>();
    slot.positions[0] = two;
    slot.positions[1] = four;
    slot.scales[0] = scaleTwo;
    slot.scales[1] = scaleFour;
}

// ---- tally cards ------------------------------------------------------------------
struct TallyArt {
    const char* name;
    const char* card;
    const char* icon;
    core::Color burst;
};
constexpr TallyArt kTallies[4] = {
    {"statCard_bingos", "sprites/round/tally_bingos.svg", "sprites/round/bingo_mark.svg", core::Color{1.f, 0.79f, 0.24f, 1}},
    {"statCard_keys", "sprites/round/tally_keys.svg", "sprites/round/key.svg", core::Color{1.f, 0.86f, 0.45f, 1}},
    {"statCard_coins", "sprites/round/tally_coins.svg", "sprites/round/coin.svg", core::Color{1.f, 0.75f, 0.2f, 1}},
    {"statCard_puzzle", "sprites/round/tally_puzzle.svg", "sprites/round/puzzle.svg", core::Color{0.6f, 0.85f, 1.f, 1}},
};
constexpr core::Vec2 kTallyTwo[4] = {{205, 1340}, {205, 1474}, {205, 1608}, {205, 1742}};
constexpr core::Vec2 kTallyFour[4] = {{298, 1832}, {508, 1832}, {718, 1832}, {928, 1832}};

IngameStatCard& BuildTally(core::GameObject& parent, const TallyArt& art, int i, IngameStatCards& cards) {
    auto& bg = ui::build::image(parent, art.name, art.card, At(kTallyTwo[i], {300, 130}));
    bg.raycastTarget = false;
    core::GameObject& go = bg.gameObject();
    AddSlot(go, kTallyTwo[i], kTallyFour[i], 0.95f, 0.66f);
    auto& card = go.addComponent<IngameStatCard>();
    card.iconSR = &ui::build::image(go, "iconSR", art.icon, ui::Place::topLeft({22, 18}, {80, 80}));
    card.iconSR->raycastTarget = false;
    card.amountText = &ui::build::text(go, "amountText", "0", 60, ui::Place::topLeft({108, 30}, {170, 64}),
                                       core::Color::white(), ui::TextAnchor::MiddleCenter);
    card.amountText->effect = ui::TextEffect::Shadow;
    card.amountText->effectColor = RoundArt::kBrandDeep.withAlpha(0.8f);
    card.amountText->effectDistance = {0, 3};

    auto& burstGo = go.addChild("particles");
    burstGo.setLocalPosition({-88, -7});
    auto& burst = burstGo.addComponent<core::ParticleBurst>();
    burst.drawInScreenSpace = true;
    burst.sortingOrder = kBurstOrder;
    burst.texture = RoundArt::LoadSprite("sprites/ui/star.svg", 48, 48);
    burst.burstCount = 14;
    burst.lifetime = {0.45f, 0.75f};
    burst.speed = {260, 520};
    burst.gravity = {0, 700};
    burst.startSize = {22, 38};
    burst.startColor = art.burst;
    burst.sizeOverLife = core::AnimationCurve::linear({{0.f, 1.f}, {1.f, 0.2f}});
    burst.colorOverLife = core::Gradient({{core::Color::white(), 0.f}}, {{1.f, 0.f}, {1.f, 0.6f}, {0.f, 1.f}});
    card.particles = &burst;
    cards.statSprites.push_back(RoundArt::LoadSprite(art.icon, 80, 80));
    return card;
}

// ---- call-speed panel ---------------------------------------------------------------
void BuildCallSpeedPanel(core::GameObject& hud, HUD_Bingo& hudBingo) {
    // Over the card column in the two-card layout, clear of "Level 5/80" in
    // the left column; across the middle with four cards.
    auto& panel = ui::build::element(hud, "callSpeedGO", At({540, 1245}, {640, 180}));
    AddSlot(panel, {733, 1245}, {540, 1245});
    auto& group = panel.addComponent<ui::CanvasGroup>();
    group.blocksRaycasts = false;
    auto& ribbon = ui::build::image(panel, "ribbon", "sprites/ui/panel_header.svg", ui::Place::fill());
    ribbon.raycastTarget = false;
    ui::build::text(panel, "title", Tr("loctxt_call_speed"), 50, ui::Place::top(34, {600, 60}));
    std::vector<ui::Image*> pips;
    for (int i = 0; i < 5; ++i) {
        auto& pip = ui::build::image(panel, "speed_" + std::to_string(i), "sprites/ui/star_empty.svg",
                                     ui::Place::topLeft({170.f + 62.f * static_cast<float>(i), 96}, {52, 52}));
        pip.raycastTarget = false;
        pips.push_back(&pip);
    }
    hudBingo.callSpeedGO = &panel;
    // Stars up to the chosen speed (-1 slowest shows one, 3 fastest five).
    hudBingo.showCallSpeed = [pips](int32_t index) {
        const ui::Sprite on = ui::build::sprite("sprites/ui/star.svg", {52, 52});
        const ui::Sprite off = ui::build::sprite("sprites/ui/star_empty.svg", {52, 52});
        for (size_t i = 0; i < pips.size(); ++i) pips[i]->sprite = static_cast<int32_t>(i) <= index + 1 ? on : off;
    };

    auto& on = panel.addComponent<UI_Animator>();
    on.id = "callSpeed_on";
    on.usingCanvas = true;
    on.canvasGroup = &group;
    on.canvasGroupCurve = core::AnimationCurve::linear({{0.f, 0.f}, {0.4f, 1.f}, {1.f, 1.f}});
    on.usingScale = true;
    on.scaleIsAdditive = false;
    on.scaleCurve = core::AnimationCurve::smooth({{0.f, 0.6f}, {0.45f, 1.08f}, {0.7f, 0.98f}, {1.f, 1.f}});
    auto& off = panel.addComponent<UI_Animator>();
    off.id = "callSpeed_off";
    off.usingCanvas = true;
    off.canvasGroup = &group;
    off.canvasGroupCurve = core::AnimationCurve::linear({{0.f, 1.f}, {0.6f, 0.f}, {1.f, 0.f}});
    off.usingScale = true;
    off.scaleIsAdditive = false;
    off.scaleCurve = core::AnimationCurve::smooth({{0.f, 1.f}, {1.f, 0.7f}});
    hudBingo.animator_On = &on;
    hudBingo.animator_Off = &off;
    panel.setActive(false);
}

}  // namespace

HUDControllerScript& BuildHudScene(core::Scene& scene) {
    auto& hudGo = ui::build::canvas(scene, "HUD", kHudOrder);
    auto& hud = hudGo.addComponent<HUDControllerScript>();

    ui::Button& pause = ui::build::button(hudGo, "buttonPause", "sprites/round/pause_button.svg", At({1018, 74}, {108, 108}));
    AddSlot(pause.gameObject(), {1018, 74}, {84, 1832});
    hud.buttonPause = &pause;

    auto& cardsGo = ui::build::element(hudGo, "statCards", ui::Place::fill());
    auto& cards = cardsGo.addComponent<IngameStatCards>();
    for (int i = 0; i < 4; ++i) cards.cards.push_back(&BuildTally(cardsGo, kTallies[i], i, cards));

    auto& hudBingo = hudGo.addChild("hud_bingo").addComponent<HUD_Bingo>();
    BuildCallSpeedPanel(hudGo, hudBingo);
    hud.hud_bingo = &hudBingo;
    return hud;
}

void BuildRequiredLevelStuff(core::Scene& scene) {
    scene.createRoot("GameControllerScript").addComponent<GameControllerScript>();
    scene.createRoot("LevelRunner").addComponent<LevelRunner>();
}

}  // namespace LevelScenes
