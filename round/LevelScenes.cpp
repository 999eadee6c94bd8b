#include "round/LevelScenes.h"

#include <cmath>

#include "audio_anim/SoundTable.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Renderer.h"
#include "localization/LocalizationDatabase.h"
#include "progress/GameVars.h"
#include "round/AllNumbersBox.h"
#include "round/BallsHolderBuilder.h"
#include "round/BingoCardBuilder.h"
#include "round/CountdownNumber.h"
#include "round/DaubBurst.h"
#include "round/LevelController_Bingo.h"
#include "round/NumbersBoardBuilder.h"
#include "round/PowerupMeterBuilder.h"
#include "round/RoundArt.h"
#include "round/RoundLayoutSlot.h"
#include "round/AutoDaubAssist.h"
#include "round/RoundTestHook.h"
#include "round/SpriteLabel.h"
#include "ui/LevelLoader.h"
#include "ui/TransitionCover.h"

namespace LevelScenes {
namespace {

// ---- the two layouts of a 1080 x 1920 portrait screen ----------------------------
// Two cards: the rack across the top, the tall board, the meter and the
// level facts in a left column, the two cards stacked on the right.
// Four cards: rack and meter on top, the wide board under them, the cards
// in a 2 x 2 grid, the level facts and tallies along the bottom.
struct Layout {
    core::Vec2 rack;
    float rackScale;
    core::Vec2 meter;
    float meterScale;
    core::Vec2 levelText;
    core::Vec2 luckyCharm;
    // The meter's end-phase count, in the meter's own units: the small
    // four-card meter grows it back to a readable size, nudged in from the
    // screen's edge.
    core::Vec2 endText;
    float endTextScale;
};
constexpr Layout kLayouts[2] = {
    {{112, 150}, 0.96f, {205, 1035}, 0.95f, {205, 1232}, {335, 1232}, {0, 0}, 1.f},
    {{88, 130}, 0.76f, {958, 140}, 0.62f, {292, 1662}, {600, 1662}, {-60, 0}, 1.35f},
};
constexpr core::Vec2 kBoardTall{205, 575};
constexpr core::Vec2 kBoardWide{540, 352};
constexpr float kBoardWideScale = 1.0f;
constexpr core::Vec2 kTwoCards[2] = {{733, 660}, {733, 1432}};
constexpr float kTwoCardScale = 0.82f;
constexpr core::Vec2 kFourCards[4] = {{283, 754}, {797, 754}, {283, 1346}, {797, 1346}};
constexpr float kFourCardScale = 0.625f;

constexpr int kBackgroundOrder = -100;
constexpr int kTextOrder = 5;
constexpr int kCountdownOrder = 900;

// A plain white, partly see-through texture for tinted full-screen washes:
// at full strength the cards still show under it.
core::Texture WashTexture() {
    if (!core::hasEngine()) return {};
    auto* r = core::engine().system<core::Renderer>();
    if (!r || !r->ok()) return {};
    return r->solidTexture(4, 4, core::Color::white().withAlpha(190.f / 255.f), "round/wash");
}

// Picks the land's background picture once the round knows its land.
class RoundBackground : public core::Component {
public:
    core::SpriteRenderer* picture = nullptr;
    void start() override {
        if (!picture) return;
        const bool secondLand = GameVars::bingo.saveState.questSetIndex == 1;
        picture->texture = RoundArt::LoadSprite(
            secondLand ? "sprites/backgrounds/round_bg_land2.svg" : "sprites/backgrounds/round_bg_land1.svg", 1080, 1920);
    }
};

core::AnimationCurve PopInCurve() {
    return core::AnimationCurve::smooth({{0.f, 0.f}, {0.45f, 1.25f}, {0.75f, 0.92f}, {1.f, 1.f}});
}

// The face's strokes are fine for a number this size, so the countdown
// thickens them: copies of the text on a small ring make it heavy, the same
// on a larger ring in a deep purple draws its drop shadow. The text sits a
// little low of its line box so the digits' own middle lands on the badge's.
void AddCountdownText(core::GameObject& numberGo, const std::string& text, int fontSize) {
    constexpr int kCopies = 12;
    const float size = static_cast<float>(fontSize);
    const float heavy = size * 0.028f, shadowDrop = size * 0.05f;
    const core::Vec2 centre{0, size * 0.05f};
    auto ring = [&](const std::string& name, float radius, core::Vec2 at, core::Color color, int order) {
        for (int k = 0; k <= kCopies; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / kCopies;
            const core::Vec2 offset = k == kCopies ? core::Vec2{} : core::Vec2{std::cos(a), std::sin(a)} * radius;
            auto& label = RoundArt::AddLabel(numberGo, name + std::to_string(k), text, fontSize, color, order);
            label.maxWidth = 215.f;
            label.gameObject().setLocalPosition(at + offset);
        }
    };
    ring("numberShadow", heavy * 1.6f, centre + core::Vec2{0, shadowDrop}, RoundArt::kBrandDeep.withAlpha(0.55f),
         kCountdownOrder + 2);
    ring("number", heavy, centre, RoundArt::kBrand, kCountdownOrder + 3);
}

void BuildCountdown(core::GameObject& root, LevelController_Bingo& round) {
    auto& layer = root.addChild("pregameCountdownGO");
    layer.setLocalPosition({540, 960});
    auto& wash = layer.addChild("pregameCountdownBackgroundSR");
    auto& washSr = wash.addComponent<core::SpriteRenderer>();
    washSr.texture = WashTexture();
    washSr.size = {1080, 1920};
    washSr.color = core::Color::hex(0x1A0B3A).withAlpha(0.f);
    washSr.sortingOrder = kCountdownOrder;
    round.pregameCountdownBackgroundSR = &washSr;

    auto& ready = RoundArt::AddLabel(layer, "getReadyText", LocalizationDatabase::TranslateString("loctxt_get_ready"),
                                     84, RoundArt::kGold, kCountdownOrder + 3);
    ready.shadowColor = RoundArt::kBrandDeep.withAlpha(0.9f);
    ready.shadowOffset = {0, 6};
    ready.gameObject().setLocalPosition({0, -330});

    const char* texts[4] = {"loctxt_go", "1", "2", "3"};
    for (int i = 0; i < 4; ++i) {
        auto& numberGo = layer.addChild("countdown_" + std::to_string(i));
        auto& number = numberGo.addComponent<CountdownNumber>();
        number.scaleCurve = PopInCurve();
        number.spriteRenderer =
            &RoundArt::AddSprite(numberGo, "badge", "sprites/round/countdown_badge.svg", {300, 300}, kCountdownOrder + 1);
        const std::string text = i == 0 ? LocalizationDatabase::TranslateString(texts[0]) : texts[i];
        AddCountdownText(numberGo, text, i == 0 ? 100 : 176);
        numberGo.setActive(false);
        round.pregameCountdownSpriteGOs.push_back(&number);
    }
    layer.setActive(false);
    round.pregameCountdownGO = &layer;
}

}  // namespace

void BuildRoundScene(core::Scene& scene) {
    // The loader first: it adds the HUD and the support scene before the
    // round sets itself up.
    auto& loaderGo = scene.createRoot("LevelLoader");
    loaderGo.addComponent<LevelLoader>().fadeOverlay = &TransitionCover::Build(scene);

    auto& camGo = scene.createRoot("Main Camera");
    camGo.setLocalPosition({540, 960});
    auto& cam = camGo.addComponent<core::Camera>();
    cam.backgroundColor = RoundArt::kBrandDeep;

    auto& roundGo = scene.createRoot("LevelController_Bingo");
    auto& round = roundGo.addComponent<LevelController_Bingo>();
    round.cameraGO = &cam;
    round.audioGroup = SoundTable::BuildGroup(roundGo.addChild("audioGroup"), "round");
    round.keyParticleSystem = [] { return BuildDaubBurst(); };
    round.backgroundImagePosA = 930.f;
    round.backgroundImagePosB = 990.f;

    // Background: a world picture a little taller than the screen, so its
    // random height never shows an edge.
    auto& bgGo = scene.createRoot("backgroundImageTransform");
    auto& bgSr = bgGo.addComponent<core::SpriteRenderer>();
    bgSr.size = {1140, 2026};
    bgSr.sortingOrder = kBackgroundOrder;
    bgGo.addComponent<RoundBackground>().picture = &bgSr;
    RoundArt::AddSprite(bgGo, "vignette", "sprites/backgrounds/vignette.svg", {1140, 2026}, kBackgroundOrder + 1);
    round.backgroundImageTransform = &bgGo;

    auto& pieces = scene.createRoot("roundPieces");
    BingoBallsHolder& rack = BuildBallsHolder(pieces, kLayouts[0].rack, 1.f);
    {
        auto& slot = rack.gameObject().addComponent<RoundLayoutSlot>();
        for (int i = 0; i < 2; ++i) {
            slot.positions[i] = kLayouts[i].rack;
            slot.scales[i] = kLayouts[i].rackScale;
        }
    }
    round.ballsHolder = &rack;
    BingoPowerupHolder& meter = BuildPowerupMeter(pieces, kLayouts[0].meter, 1.f);
    {
        auto& slot = meter.gameObject().addComponent<RoundLayoutSlot>();
        for (int i = 0; i < 2; ++i) {
            slot.positions[i] = kLayouts[i].meter;
            slot.scales[i] = kLayouts[i].meterScale;
        }
    }
    if (meter.levelOverAreaGO) {
        auto& slot = meter.levelOverAreaGO->addComponent<RoundLayoutSlot>();
        for (int i = 0; i < 2; ++i) {
            slot.positions[i] = kLayouts[i].endText;
            slot.scales[i] = kLayouts[i].endTextScale;
        }
    }
    round.powerupHolder = &meter;
    round.allNumbersBox1 = &BuildNumbersBoard(pieces, "allNumbersBox1", 0, kBoardTall, 1.f);
    round.allNumbersBox2 = &BuildNumbersBoard(pieces, "allNumbersBox2", 1, kBoardWide, kBoardWideScale);

    auto& holder2 = pieces.addChild("bingoCardHolder2");
    for (int i = 0; i < 2; ++i)
        round.bingoCards2.push_back(&BuildBingoCard(holder2, "bingoCard_" + std::to_string(i), kTwoCards[i], kTwoCardScale));
    auto& holder4 = pieces.addChild("bingoCardHolder4_all");
    for (int i = 0; i < 4; ++i)
        round.bingoCards4_all.push_back(
            &BuildBingoCard(holder4, "bingoCard4_" + std::to_string(i), kFourCards[i], kFourCardScale));
    round.bingoCardHolder2 = &holder2;
    round.bingoCardHolder4_all = &holder4;

    // Level facts: "Level 5/80" and the lucky-charm badge, placed per layout.
    auto& info = scene.createRoot("levelInfo");
    auto& levelA = RoundArt::AddLabel(info, "levelInfoTextA", "", 54, core::Color::white(), kTextOrder);
    levelA.shadowColor = RoundArt::kBrandDeep.withAlpha(0.9f);
    levelA.shadowOffset = {0, 4};
    levelA.maxWidth = 300.f;
    {
        auto& slot = levelA.gameObject().addComponent<RoundLayoutSlot>();
        slot.positions[0] = kLayouts[0].levelText;
        slot.positions[1] = kLayouts[1].levelText;
    }
    round.levelInfoTextA = &levelA;
    auto& charm = info.addChild("luckyCharmGO");
    RoundArt::AddSprite(charm, "badge", "sprites/round/lucky_charm.svg", {92, 92}, kTextOrder);
    {
        auto& slot = charm.addComponent<RoundLayoutSlot>();
        slot.positions[0] = kLayouts[0].luckyCharm;
        slot.positions[1] = kLayouts[1].luckyCharm;
    }
    charm.setActive(false);
    round.luckyCharmGO = &charm;

    BuildCountdown(scene.createRoot("countdown"), round);
    scene.createRoot("autoDaubAssist").addComponent<AutoDaubAssist>();
    if (core::hasEngine() && core::engine().headless()) scene.createRoot("roundTestHook").addComponent<RoundTestHook>();
}

// The developer start of a four-card round (automation scripts start scenes
// by name only).
void BuildRoundScene4Cards(core::Scene& scene) {
    BuildRoundScene(scene);
    if (auto* round = scene.findComponent<LevelController_Bingo>()) round->quickStart_questPathIndex = 1;
}


}  // namespace LevelScenes
