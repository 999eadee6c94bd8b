/*
 * Builds and runs an overlay of six chests that are opened with keys. Build makes the hidden tree
 * and lets Setup wire its buttons; InitFromController shows it, shuffles the prizes over the
 * chests and checks the prize table. A tap goes through ButtonPressed, which has the chest pay its
 * prize, takes a key from GameVars::bingo.saveState and saves. That shared key count also steers
 * the key label, the close button and the restart after the sixth chest, so update reads it afresh
 * each frame. The clips reach their targets by child name, which ties the clip functions to
 * BuildChest.
 */
#include "screens/UI_TreasuresOverlay.h"

#include <array>

#include "audio_anim/AnimController.h"
#include "audio_anim/SoundTable.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "core/anim/Animation.h"
#include "core/anim/AnimationClip.h"
#include "core/gfx/ParticleBurst.h"
#include "core/ui/Button.h"
#include "core/ui/Canvas.h"
#include "core/ui/UiBuild.h"
#include "localization/LocalizationDatabase.h"
#include "localization/Localization_Plural.h"
#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"
#include "progress/SaveData.h"
#include "screens/UI_LevelOver.h"
#include "screens/UI_Treasures_ChestItem.h"
#include "screens/MenuLook.h"
#include "ui/ButtonAnimator.h"
#include "ui/MenuScene.h"
#include "ui/UIHelper.h"
#include "ui/UI_Animator.h"
#include "util/ZvUtils.h"

using namespace core::ui;

namespace {
constexpr const char* kArt = "sprites/treasures/";
// Draws over every screen canvas of the host scene, under its cover.
constexpr int kSortingOrder = 100;
constexpr core::Vec2 kChestSize{300, 300};
// Chest centres in the safe area, reading order.
constexpr std::array<core::Vec2, UI_TreasuresOverlay::kNumChests> kChestCentres{
    {{250, 790}, {540, 790}, {830, 790}, {250, 1110}, {540, 1110}, {830, 1110}}};
// Prize pictures by TreasureReward value.
constexpr std::array<const char*, 4> kPrizeArt{"prize_none.svg", "prize_treasure.svg", "prize_coins.svg",
                                               "prize_puzzle.svg"};
const core::Color kInk{0x3B / 255.f, 0x2A / 255.f, 0x5A / 255.f, 1};
const core::Color kOutline{0x40 / 255.f, 0x20 / 255.f, 0x8F / 255.f, 1};

std::string Art(const std::string& file) { return kArt + file; }

// Turns a centre into the top-left corner that Place wants by stepping back half the size: the
// first chest's centre {250, 790} with size {300, 300} gives the corner {100, 640}.
core::GameObject& Centred(core::GameObject& parent, const std::string& name, core::Vec2 centre, core::Vec2 size) {
    return build::element(parent, name, Place::topLeft(centre - size * 0.5f, size));
}

// The lid swings up through three frames, the light bursts out behind the
// chest, the prize jumps out of it and its amount fades in.
std::shared_ptr<core::AnimationClip> OpenClip() {
    using core::AnimProperty;
    using core::AnimationCurve;
    std::vector<core::Texture> lid;
    // Listed in play order. The last frame is the same art that BuildChest gives "openFull/chest",
    // so the animation ends on the chest's resting picture.
    for (const char* f : {"chest_open_1.svg", "chest_open_2.svg", "chest_open_3.svg", "chest_open_full.svg"})
        lid.push_back(build::sprite(Art(f), kChestSize).texture);
    auto clip = std::make_shared<core::AnimationClip>(UI_Treasures_ChestItem::kOpenClip);
    clip->frames("openFull/chest", lid, 14.f);
    // Keys are {seconds, value}. The burst stays at scale 0 until 0.2 s while the lid moves,
    // overshoots to 1.2 at 0.42 s and settles at 1 by 0.6 s. X and Y share the curve so the burst
    // stays round.
    const auto pop = AnimationCurve::smooth({{0, 0}, {0.2f, 0}, {0.42f, 1.2f}, {0.6f, 1}});
    clip->curve("openFull/burst", AnimProperty::ScaleX, pop)
        .curve("openFull/burst", AnimProperty::ScaleY, pop)
        .curve("openFull/burst", AnimProperty::Alpha, AnimationCurve::linear({{0.2f, 0}, {0.4f, 1}}))
        .curve("openFull/burst", AnimProperty::Rotation, AnimationCurve::linear({{0, 0}, {3.f, 60}}));
    // Runs slightly behind the burst: the prize peaks at 0.5 s and rests at 0.7 s, and the amount
    // starts to fade in at 0.55 s, once the prize is near its final size.
    const auto prizePop = AnimationCurve::smooth({{0, 0}, {0.22f, 0}, {0.5f, 1.25f}, {0.7f, 1}});
    clip->curve("openFull/prize", AnimProperty::ScaleX, prizePop)
        .curve("openFull/prize", AnimProperty::ScaleY, prizePop)
        .curve("openFull/amount", AnimProperty::Alpha, AnimationCurve::linear({{0, 0}, {0.55f, 0}, {0.75f, 1}}));
    return clip;
}

// The clips of a chest's states, shared by the six chests.
struct ChestClips {
    // Shared pointers, because the ChestClips object is a local of Build while the chests' states
    // go on using the clips after Build has returned.
    std::shared_ptr<core::AnimationClip> rest, rattle, open, shine, empty;
};

ChestClips MakeChestClips() {
    using core::AnimProperty;
    using core::AnimationCurve;
    ChestClips c;
    // A closed chest sits still for a while ...
    c.rest = std::make_shared<core::AnimationClip>("ChestRest");
    // Rotation is held at 0 for the whole 2.2 s, so the clip is a timed pause that also keeps the
    // chest upright.
    c.rest->curve("closed", AnimProperty::Rotation, AnimationCurve::linear({{0, 0}, {2.2f, 0}})).setLength(2.2f);
    // ... or rattles, as if something inside wanted out.
    c.rattle = std::make_shared<core::AnimationClip>("ChestRattle");
    // The shaking is over at 0.5 s with rotation and height back at their rest values; the
    // remaining 1.1 s are stillness, so the clip can be followed by a rest or another rattle
    // without a jump.
    c.rattle->curve("closed", AnimProperty::Rotation,
                    AnimationCurve::smooth({{0, 0}, {0.08f, -5}, {0.18f, 5}, {0.28f, -4}, {0.38f, 3}, {0.5f, 0}, {1.6f, 0}}))
        .curve("closed", AnimProperty::ScaleY, AnimationCurve::smooth({{0, 1}, {0.1f, 1.05f}, {0.3f, 0.98f}, {0.5f, 1}}))
        .setLength(1.6f);
    c.open = OpenClip();
    // An open chest keeps shining: the burst turns on at the same pace and
    // the prize breathes.
    c.shine = std::make_shared<core::AnimationClip>("ChestShine");
    // Takes over where the open clip ends, at 60 degrees, and keeps its speed: 60 degrees in 3 s
    // and 360 degrees in 18 s are both 20 per second. The end at 420 is one full turn past 60, and
    // the prize completes ten breaths of 1.8 s and ends at scale 1, so the loop has no visible
    // seam. A changed length must keep both of these true.
    c.shine->curve("openFull/burst", AnimProperty::Rotation, AnimationCurve::linear({{0, 60}, {18.f, 420}}))
        .scale("openFull/prize", AnimationCurve::smooth({{0, 1}, {0.9f, 1.07f}, {1.8f, 1}, {2.7f, 1.07f}, {3.6f, 1},
                                                         {4.5f, 1.07f}, {5.4f, 1}, {6.3f, 1.07f}, {7.2f, 1},
                                                         {8.1f, 1.07f}, {9.f, 1}, {9.9f, 1.07f}, {10.8f, 1},
                                                         {11.7f, 1.07f}, {12.6f, 1}, {13.5f, 1.07f}, {14.4f, 1},
                                                         {15.3f, 1.07f}, {16.2f, 1}, {17.1f, 1.07f}, {18.f, 1}}))
        .setLength(18.f);
    // An empty chest just pops open.
    c.empty = std::make_shared<core::AnimationClip>("ChestEmptyPop");
    c.empty->scale("openEmpty", AnimationCurve::smooth({{0, 0.9f}, {0.12f, 1.08f}, {0.3f, 1}})).setLength(0.3f);
    return c;
}

// The clip is taken by value and moved into the result, so callers pass a copy of the pointer and
// the shared set in ChestClips keeps its own.
AnimControllerAnimation ChestAnim(std::shared_ptr<core::AnimationClip> clip, float fade,
                                  std::vector<AnimControllerEvent> events = {}) {
    AnimControllerAnimation a;
    a.animationClip = std::move(clip);
    a.crossFadeTime = fade;
    a.events = std::move(events);
    return a;
}

// The state names are the strings that the chest item hands to SetState, so both sides must use
// the same constants. The burst event stores the address of `sparkles`, which therefore has to
// live as long as the controller; BuildChest puts both in the same chest's tree.
std::vector<AnimControllerState> ChestStates(const ChestClips& clips, core::ParticleBurst& sparkles) {
    using PlayMode = AnimControllerState::PlayMode;
    AnimControllerState closed;
    closed.name = UI_Treasures_ChestItem::kClosedState;
    closed.playMode = PlayMode::LoopWithRestart;
    closed.multiClipMode = AnimControllerState::MultiClipMode::Random;
    // Six chests at slightly different paces never rattle in step.
    closed.speedRange = {0.8f, 1.25f};
    // The rest clip is listed twice to weight the random choice: with an even pick among the three
    // entries, a chest rattles about one time in three.
    closed.animations = {ChestAnim(clips.rest, 0), ChestAnim(clips.rest, 0), ChestAnim(clips.rattle, 0)};

    AnimControllerEvent burst;
    burst.eventType = AnimControllerEvent::EventType::PlayParticles;
    burst.eventTime = 0.42f;  // as the prize jumps out
    burst.particles = &sparkles;
    AnimControllerState open;
    open.name = UI_Treasures_ChestItem::kOpenState;
    open.playMode = PlayMode::Once;
    // Must match the name of the shine state below; this link is how a chest gets there, as
    // SetOpen does not ask for that state itself.
    open.nextState = "Shine";
    open.animations = {ChestAnim(clips.open, 0, {burst})};

    AnimControllerState shine;
    shine.name = "Shine";
    shine.playMode = PlayMode::Loop;
    shine.animations = {ChestAnim(clips.shine, 0)};

    AnimControllerState empty;
    empty.name = UI_Treasures_ChestItem::kEmptyState;
    empty.playMode = PlayMode::TakeSettingFromClip;
    empty.animations = {ChestAnim(clips.empty, 0)};
    return {closed, open, shine, empty};
}

core::ParticleBurst& ChestSparkles(core::GameObject& parent) {
    auto& go = build::element(parent, "sparkles", Place::at({0.5f, 0.35f}, {10, 10}));
    auto& b = go.addComponent<core::ParticleBurst>();
    b.drawInScreenSpace = true;
    // One above the overlay's own order, 101 against 100, so the sparkles are not covered by the
    // panel and the chests.
    b.sortingOrder = kSortingOrder + 1;
    b.texture = build::sprite("sprites/decor/sparkle.svg", {64, 64}).texture;
    b.burstCount = 20;
    b.lifetime = {0.7f, 1.1f};
    b.speed = {420, 820};
    b.direction = -90;
    b.spread = 160;
    b.gravity = {0, 1100};
    b.drag = 1.2f;
    b.startSize = {26, 50};
    b.startColor = core::Color::hex(0xFFF3B0);
    b.sizeOverLife = core::AnimationCurve::smooth({{0, 0.4f}, {0.15f, 1}, {1, 0.2f}});
    // The alpha keys are {alpha, time}, the reverse of the curve keys above. A sparkle stays
    // opaque for the first 60% of its life and then fades out: with a lifetime of 1 s, the fade
    // runs from 0.6 s to 1 s.
    b.colorOverLife = core::Gradient({{core::Color::white(), 0.f}}, {{1.f, 0.f}, {1.f, 0.6f}, {0.f, 1.f}});
    return b;
}

// `number` counts from 1 to kNumChests and picks kChestCentres[number - 1] without a range check.
// The child names "closed", "openEmpty" and "openFull" with its "burst", "chest", "prize" and
// "amount" are the paths the clips animate; renaming one here means renaming it there too.
UI_Treasures_ChestItem& BuildChest(core::GameObject& parent, int number, const ChestClips& clips,
                                   const std::vector<Sprite>& prizes, const Sprite& treasure) {
    auto& go = Centred(parent, "Chest_" + std::to_string(number), kChestCentres[static_cast<size_t>(number - 1)], kChestSize);
    // An invisible face takes the taps for the whole chest.
    auto& face = go.addComponent<Image>();
    face.color = core::Color(1, 1, 1, 0);
    auto& button = go.addComponent<Button>();
    button.transition = Selectable::Transition::None;
    go.addComponent<ButtonAnimator>();

    auto& chest = go.addComponent<UI_Treasures_ChestItem>();
    chest.openButton = &button;
    chest.closedGO = &build::image(go, "closed", Art("chest_closed.svg"), Place::at({0.5f, 0.5f}, kChestSize)).gameObject();
    chest.openEmptyGO = &build::image(go, "openEmpty", Art("chest_open_empty.svg"), Place::at({0.5f, 0.5f}, kChestSize)).gameObject();
    auto& full = build::element(go, "openFull", Place::fill());
    chest.openHasTreasureGO = &full;
    // Added before the chest picture so that it is drawn behind it. At 440 wide it reaches 70 past
    // each side of the 300 wide chest.
    build::image(full, "burst", Art("chest_burst.svg"), Place::at({0.5f, 0.42f}, {440, 440}));
    build::image(full, "chest", Art("chest_open_full.svg"), Place::at({0.5f, 0.5f}, kChestSize));
    chest.treasureIconImage = &build::image(full, "prize", Art(kPrizeArt[0]), Place::at({0.5f, 0.3f}, {150, 150}));
    auto& amount = build::text(full, "amount", "", 50, Place::at({0.5f, 0.8f}, {290, 70}));
    amount.effect = TextEffect::Outline;
    amount.effectColor = kOutline;
    amount.effectDistance = {3, 3};
    // The text can be a number or the translated word for a treasure, whose length depends on the
    // language, so it may shrink to size 24 to stay inside its 290 wide box.
    amount.shrinkToFit = true;
    amount.resizeTextMinSize = 24;
    chest.treasureAmountText = &amount;
    // Must keep the order of kPrizeArt, because SetOpen uses the TreasureReward value as the index
    // into it.
    chest.rewardSprites = prizes;
    chest.treasureSprite = treasure;

    // A child of "openFull", so it is hidden along with it. SetOpen shows "openFull" before it
    // starts the open state, and the burst event finds its target active.
    auto& sparkles = ChestSparkles(full);

    auto& anim = go.addComponent<core::Animation>();
    // SetOpen plays this clip directly when a chest has no controller; ClampForever then holds the
    // last pose, with the prize out.
    anim.addClip(clips.open);
    anim.setWrapMode(core::WrapMode::ClampForever);
    chest.openAnim = &anim;
    auto& states = go.addComponent<AnimController>();
    states.anim = &anim;
    states.states = ChestStates(clips, sparkles);
    chest.animController = &states;
    // Comes last because it sets the controller's state and shows or hides the three pictures,
    // which must be assigned by now.
    chest.SetOpen(false, nullptr);
    return chest;
}
}  // namespace

UI_TreasuresOverlay& UI_TreasuresOverlay::Build(core::Scene& scene) {
    const MenuScene::Frame frame =
        MenuScene::BeginInSceneOverlay(scene, {.rootName = kRootName, .sortingOrder = kSortingOrder, .dimAlpha = 0.6f});
    auto& root = frame.root;
    auto& overlay = root.addComponent<UI_TreasuresOverlay>();
    auto& safe = frame.safeArea;

    build::image(safe, "board", "sprites/ui/panel.svg", Place::topLeft({80, 360}, {920, 1240}));
    MenuLook::RibbonTitle(safe, "loctxt_treasure_chests", {160, 290});
    auto& hint = build::text(safe, "hint", "loctxt_tap_a_chest", 46, Place::topLeft({140, 500}, {800, 90}), kInk);
    hint.shrinkToFit = true;
    hint.resizeTextMinSize = 24;

    // The sprites are made once, at the size of the prize image, and handed to each of the six
    // chests.
    std::vector<Sprite> prizes;
    for (const char* f : kPrizeArt) prizes.push_back(build::sprite(Art(f), {150, 150}));
    const Sprite treasure = build::sprite(GlobalDatabase::GetAsset().treasureSprite, {150, 150});
    const ChestClips clips = MakeChestClips();
    auto& chests = build::element(safe, "chests", Place::fill());
    for (int i = 1; i <= kNumChests; ++i) overlay.chestItems.push_back(&BuildChest(chests, i, clips, prizes, treasure));

    auto& plate = build::image(safe, "keysPlate", Art("keys_plate.svg"), Place::topLeft({190, 1290}, {700, 130}));
    build::image(plate.gameObject(), "keyIcon", "sprites/round/key.svg", Place::topLeft({30, 8}, {110, 110}));
    auto& keys = build::text(plate.gameObject(), "keysLeftText", "", 54, Place::fill(150, 10, 40, 20), kInk,
                             TextAnchor::MiddleCenter);
    keys.shrinkToFit = true;
    keys.resizeTextMinSize = 26;
    overlay.keysLeftText = &keys;

    overlay.closeButton = &build::button(safe, "closeButton", "sprites/ui/button_green.svg",
                                         Place::topLeft({330, 1436}, {420, 150}), "loctxt_close", 54);
    overlay.closeButton->gameObject().addComponent<ButtonAnimator>();
    if (auto* label = overlay.closeButton->gameObject().findDescendant("label"))
        if (auto* t = label->getComponent<Text>()) {
            t->shrinkToFit = true;
            t->resizeTextMinSize = 28;
        }
    overlay.controllerBackButtonGO = &overlay.closeButton->gameObject();
    overlay.audioGroup = SoundTable::BuildGroup(root.addChild("audioGroup"), "treasures");
    // Late enough, although the chests were built and closed earlier: closing a chest plays no
    // sound.
    for (auto* c : overlay.chestItems) c->audioGroup = overlay.audioGroup;

    overlay.Setup();  // now, not on first activation: the root starts hidden
    return overlay;
}

UI_TreasuresOverlay* UI_TreasuresOverlay::Inst() {
    if (!instance_ && core::hasEngine()) instance_ = core::engine().scenes().findComponent<UI_TreasuresOverlay>();
    return instance_;
}

// Needs chestItems and closeButton to be filled in, so Build calls it at its end.
// InitFromController calls it again, and the wired_ flag turns that into a no-op instead of a
// second wiring.
void UI_TreasuresOverlay::Setup() {
    if (wired_) return;
    wired_ = true;
    texts_.Remember(gameObject());
    instance_ = this;
    gameObject().setActive(false);
    gameObject().setLocalPosition({0, 0});
    for (size_t i = 0; i < chestItems.size(); ++i) {
        // The position in chestItems becomes the chest's slot in treasureIndexList, and it also
        // selects the chest's opening sound.
        chestItems[i]->index = static_cast<int>(i);
        UIHelper::AddButton(chestItems[i]->openButton, [this](core::GameObject* go) { ButtonPressed(go); }, false);
    }
    if (closeButton) UIHelper::AddButton(closeButton, [this](core::GameObject*) { CloseButtonPressed(); });
}

void UI_TreasuresOverlay::onDestroy() {
    // A newer overlay may have taken over the cache in its Setup; the check keeps the older one's
    // destruction from clearing that pointer.
    if (instance_ == this) instance_ = nullptr;
}

// Checks just the first six entries, since later ones are not dealt. A fixed prize of 5 to 5
// passes; 10 to 5 or a negative minimum is refused. ButtonPressed and SetOpen rely on this and do
// not test the entries again.
bool UI_TreasuresOverlay::PrizeTableUsable(const std::vector<TreasureRewardItem>& prizes) {
    if (prizes.size() < static_cast<size_t>(kNumChests)) {
        core::logError("treasure chests: the prize table holds " + std::to_string(prizes.size()) +
                       " prizes but the six chests need six; the chests stay shut and no key is spent");
        return false;
    }
    for (int i = 0; i < kNumChests; ++i) {
        const auto& p = prizes[static_cast<size_t>(i)];
        const auto type = static_cast<int>(p.type);
        if (type < static_cast<int>(TreasureReward::None) || type > static_cast<int>(TreasureReward::PuzzlePieces) ||
            p.minValue < 0 || p.maxValue < p.minValue) {
            core::logError("treasure chests: prize " + std::to_string(i) + " (kind " + std::to_string(type) + ", " +
                           std::to_string(p.minValue) + " to " + std::to_string(p.maxValue) +
                           ") is not a prize; the chests stay shut and no key is spent");
            return false;
        }
    }
    return true;
}

void UI_TreasuresOverlay::InitFromController() {
    Setup();
    // Drops a restart still waiting from an earlier round, which would otherwise reshuffle the
    // chests in the middle of the new one.
    stopAllTasks();
    resetPending_ = false;
    // Has to follow Setup, whose first run hides the root.
    gameObject().setActive(true);
    texts_.Translate();
    for (size_t i = 0; i < chestItems.size(); ++i) {
        chestItems[i]->index = static_cast<int>(i);
        chestItems[i]->SetOpen(false, nullptr);
    }
    treasureIndexList.clear();
    // The list starts as 0 to 5 and the shuffle only reorders it, so each prize sits in exactly
    // one chest. With {3, 0, 5, 1, 4, 2}, the first chest pays prize 3 and the second pays prize
    // 0.
    for (int i = 0; i < kNumChests; ++i) treasureIndexList.push_back(i);
    ZvUtils::Shuffle(treasureIndexList, kShuffleSwaps);
    chestsReady_ = PrizeTableUsable(GlobalDatabase::GetAsset().bingoGlobalDatabase.treasureRewards);
    UI_Animator::StartAllRecursive(gameObject());
    if (closeButton) closeButton->gameObject().setActive(false);
    numChestsOpen = 0;
    // Runs after chestsReady_ is set, because it reads it. Opened with no keys or with a refused
    // table, the overlay shows the button at once.
    UpdateCloseButton();
    if (keysLeftText) keysLeftText->text = KeysText(GameVars::bingo.saveState.numKeys);
}

// The checks come before the first change, so a refused tap costs no key and counts no chest.
void UI_TreasuresOverlay::ButtonPressed(core::GameObject* go) {
    auto& saved = GameVars::bingo.saveState;
    if (!chestsReady_ || resetPending_ || saved.numKeys <= 0 || !go) return;
    UI_Treasures_ChestItem* chest = go->getComponent<UI_Treasures_ChestItem>();
    if (!chest || chest->isOpen) return;
    const auto slot = static_cast<size_t>(chest->index);
    // A negative index is caught here as well: cast to size_t it becomes a huge number.
    if (slot >= treasureIndexList.size()) return;
    const auto& prizes = GlobalDatabase::GetAsset().bingoGlobalDatabase.treasureRewards;
    ++numChestsOpen;
    // Within the table, since the list holds 0 to 5 and chestsReady_ stands for at least six
    // entries. The prize is paid and the key taken before the save below, so that one save covers
    // both.
    chest->SetOpen(true, &prizes[static_cast<size_t>(treasureIndexList[slot])]);
    --saved.numKeys;
    SaveData::LocalSaveAll();
    // With 8 keys the sixth chest leaves 2, and a new round is scheduled. With 6 keys none is
    // left, so the chests stay open and the close button appears instead.
    if (numChestsOpen >= kNumChests && saved.numKeys > 0) {
        resetPending_ = true;
        startTask(ResetAfterABitCR());
    }
}

core::Task UI_TreasuresOverlay::ResetAfterABitCR() {
    // Leaves time to see the last prize, whose amount is fully visible 0.75 s into the opening.
    co_await core::waitSeconds(kResetDelay);
    InitFromController();
}

void UI_TreasuresOverlay::UpdateCloseButton() {
    if (!closeButton) return;
    // A refused prize table spends no key, so the way out must not wait for
    // the keys to run out.
    const bool show = GameVars::bingo.saveState.numKeys <= 0 || !chestsReady_;
    // Called each frame, so it touches the button only when its visibility has to change.
    if (closeButton->gameObject().activeSelf() != show) closeButton->gameObject().setActive(show);
}

std::string UI_TreasuresOverlay::KeysText(int numKeys) {
    // The wording follows the language's plural rule (Russian and Czech have
    // a form for 2-4).
    return std::to_string(numKeys) + " " + Localization_TranslateCount(kKeysRemainingKey, numKeys);
}

void UI_TreasuresOverlay::update(float dt) {
    UI_Screen_Base::update(dt);
    UpdateCloseButton();
    if (keysLeftText) keysLeftText->text = KeysText(GameVars::bingo.saveState.numKeys);
}

void UI_TreasuresOverlay::CloseButtonPressed() {
    // A second press on an overlay that is already hidden stops here, so onClosed does not run
    // twice for one closing.
    if (!gameObject().activeSelf()) return;
    if (GameVars::bingo.saveState.numKeys > 0 && chestsReady_) return;  // keys first
    // A restart left waiting would call InitFromController and bring the hidden overlay back.
    stopAllTasks();
    gameObject().setActive(false);
    UI_LevelOver::nextState = UI_LevelOver::NextState::None;
    // Called last, so the callback finds the overlay hidden and nextState already cleared.
    if (onClosed) onClosed();
}
