#include "round/LevelScenes.h"

#include <cmath>

#include "audio_anim/ScreenShakeScript.h"
#include "audio_anim/SoundTable.h"
#include "audio_anim/SpriteEdgeAligner.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Renderer.h"
#include "core/ui/Clickable.h"
#include "localization/LocalizationDatabase.h"
#include "progress/GameVars.h"
#include "round/AllNumbersBox.h"
#include "round/BallsHolderBuilder.h"
#include "round/BingoCardBuilder.h"
#include "round/CountdownNumber.h"
#include "round/DaubBurst.h"
#include "round/LevelController_Bingo.h"
#include "round/MultiCardScrollController.h"
#include "round/NumbersBoardBuilder.h"
#include "round/PowerupMeterBuilder.h"
#include "round/RoundArt.h"
#include "round/RoundLayout.h"
#include "round/RoundLayoutGuides.h"
#include "round/AutoDaubAssist.h"
#include "round/SpriteLabel.h"
#include "ui/LevelLoader.h"
#include "ui/TransitionCover.h"

namespace LevelScenes {
namespace {

// The layout itself is in RoundLayout.h; both card counts share it.
namespace L = RoundLayout;
// Strongest jolt of a bingo's shake, per second of step (about 18 px).
constexpr float kBingoShake = 900.f;

constexpr int kBackgroundOrder = -100;
constexpr int kTextOrder = 5;
constexpr int kCountdownOrder = 900;
constexpr int kScrollerOrder = 30;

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
        // Rasterised at the size it is drawn: no scaling in every frame.
        picture->texture = RoundArt::LoadSprite(
            secondLand ? "sprites/backgrounds/round_bg_land2.svg" : "sprites/backgrounds/round_bg_land1.svg",
            static_cast<int>(picture->size.x), static_cast<int>(picture->size.y));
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
    // The wash covers the screen from its top-left corner wherever the
    // camera stands, not from where the layer happens to be.
    auto& wash = layer.addChild("pregameCountdownBackgroundSR");
    auto& washEdge = wash.addComponent<SpriteEdgeAligner>();
    washEdge.left = true;
    washEdge.top = true;
    auto& washSr = wash.addComponent<core::SpriteRenderer>();
    washSr.texture = WashTexture();
    washSr.size = {1080, 1920};
    washSr.pivot = {0, 0};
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

// The four-card scroller: a round button at the foot of the left column
// whose arrow points at the pair it brings in, with a glow around it for the
// first seconds of the round.
void BuildCardsScroller(core::GameObject& go, core::GameObject& cardHolder) {
    go.setLocalPosition(L::kCardsScroller);
    auto& scroller = go.addComponent<MultiCardScrollController>();
    scroller.cardHolderGO = &cardHolder;
    scroller.yPositions[0] = L::kScrollerPositions[0];
    scroller.yPositions[1] = L::kScrollerPositions[1];
    auto& button = go.addChild("buttonGO");
    scroller.buttonGO = &button;
    auto& hint = button.addChild("helpInfoGO");
    RoundArt::AddSprite(hint, "glow", "sprites/round/scroller_hint.svg", {220, 220}, kScrollerOrder);
    scroller.helpInfoGO = &hint;
    RoundArt::AddSprite(button, "face", "sprites/round/cards_scroller.svg", {L::kButtonSize, L::kButtonSize},
                        kScrollerOrder + 1);
    // The arrow picture points down its own y axis; on a parent turned a
    // quarter, the controller's vertical flip makes it point right or left.
    auto& turn = button.addChild("arrowTurn");
    turn.setLocalPosition({0, -5});  // the face's centre, above its lip
    turn.setLocalRotation(90.f);
    scroller.arrowSprite = &RoundArt::AddSprite(turn, "arrowSprite", "sprites/round/cards_scroller_arrow.svg",
                                                {L::kButtonSize, L::kButtonSize}, kScrollerOrder + 2);
    auto& tap = go.addComponent<core::ui::Clickable>();
    tap.hitRect = {-L::kButtonSize / 2, -L::kButtonSize / 2, L::kButtonSize, L::kButtonSize};
}

}  // namespace

void BuildRoundScene(core::Scene& scene) {
    // The loader first: it adds the HUD and the support scene before the
    // round sets itself up.
    auto& loaderGo = scene.createRoot("LevelLoader");
    loaderGo.addComponent<LevelLoader>().fadeOverlay = &TransitionCover::Build(scene);

    // The zone's frame over the picture comes as a scene of its own.
    scene.createRoot("Pop_ZoneBackgroundLoaderInGame").addComponent<Pop_ZoneBackgroundLoaderInGame>().zoneBaseName =
        SceneNames::kRoundZoneBase;

    auto& camGo = scene.createRoot("Main Camera");
    camGo.setLocalPosition({540, 960});
    auto& cam = camGo.addComponent<core::Camera>();
    cam.backgroundColor = RoundArt::kBrandDeep;

    auto& roundGo = scene.createRoot("LevelController_Bingo");
    auto& round = roundGo.addComponent<LevelController_Bingo>();
    round.cameraGO = &cam;
    // A bingo jolts the world (cards, rack, meter); the HUD stays still.
    auto& shake = camGo.addComponent<ScreenShakeScript>();
    shake.maxShake = {kBingoShake, kBingoShake, 0};
    shake.maxTime = 0.45f;
    camGo.addComponent<ShakeFollower>().shake = &shake;
    round.cameraShake = &shake;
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
    round.backgroundImageTransform = &bgGo;

    auto& pieces = scene.createRoot("roundPieces");
    BingoBallsHolder& rack = BuildBallsHolder(pieces, L::kRack);
    round.ballsHolder = &rack;
    BingoPowerupHolder& meter = BuildPowerupMeter(pieces, L::kMeter, L::kMeterScale);
    round.powerupHolder = &meter;
    // One board shape for both card counts, so the board is where the player
    // last saw it.
    round.allNumbersBox1 = &BuildNumbersBoard(pieces, "allNumbersBox1", 1, L::kBoard, 1.f);
    round.allNumbersBox2 = &BuildNumbersBoard(pieces, "allNumbersBox2", 1, L::kBoard, 1.f);

    auto& holder2 = pieces.addChild("bingoCardHolder2");
    for (int i = 0; i < 2; ++i)
        round.bingoCards2.push_back(&BuildBingoCard(holder2, "bingoCard_" + std::to_string(i), L::kCards[i], L::kCardScale));
    auto& holder4 = pieces.addChild("bingoCardHolder4_all");
    for (int i = 0; i < 4; ++i) {
        const core::Vec2 at = L::kCards[i % 2] + core::Vec2{i < 2 ? 0.f : L::kSecondPairOffset, 0.f};
        round.bingoCards4_all.push_back(&BuildBingoCard(holder4, "bingoCard4_" + std::to_string(i), at, L::kCardScale));
    }
    for (BingoCard* card : round.bingoCards2) RoundLayoutGuides::Outline(card->gameObject(), BingoCardGeometry::kFrameSize);
    for (BingoCard* card : round.bingoCards4_all) RoundLayoutGuides::Outline(card->gameObject(), BingoCardGeometry::kFrameSize);
    round.bingoCardHolder2 = &holder2;
    round.bingoCardHolder4_all = &holder4;
    BuildCardsScroller(scene.createRoot("multiCardScroller"), holder4);
    RoundLayoutGuides::Build(scene);

    // Level facts: "Level 5/80" on its plate and the lucky-charm badge.
    auto& info = scene.createRoot("levelInfo");
    auto& plate = RoundArt::AddSprite(info, "levelPlate", "sprites/round/level_plate.svg", {340, 92}, kTextOrder - 1);
    plate.gameObject().setLocalPosition(L::kLevelText + core::Vec2{0, 4});
    auto& levelA = RoundArt::AddLabel(info, "levelInfoTextA", "", 46, core::Color::white(), kTextOrder);
    levelA.shadowColor = RoundArt::kBrandDeep.withAlpha(0.9f);
    levelA.shadowOffset = {0, 3};
    levelA.maxWidth = 290.f;
    levelA.gameObject().setLocalPosition(L::kLevelText);
    round.levelInfoTextA = &levelA;
    auto& charm = info.addChild("luckyCharmGO");
    RoundArt::AddSprite(charm, "badge", "sprites/round/lucky_charm.svg", {92, 92}, kTextOrder);
    charm.setLocalPosition(L::kLuckyCharm);
    charm.setActive(false);
    round.luckyCharmGO = &charm;

    BuildCountdown(scene.createRoot("countdown"), round);
    scene.createRoot("autoDaubAssist").addComponent<AutoDaubAssist>();
}

// The developer start of a four-card round (automation scripts start scenes
// by name only).
void BuildRoundScene4Cards(core::Scene& scene) {
    BuildRoundScene(scene);
    if (auto* round = scene.findComponent<LevelController_Bingo>()) round->quickStart_questPathIndex = 1;
}


}  // namespace LevelScenes
