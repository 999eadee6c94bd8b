/*
 * Lays out the screen where powerups are picked before a round, and runs its way in and out. Build
 * creates the tree and stores pointers to its parts; InitScreen then needs those pointers to wire
 * the buttons, check the powerup data and hand each slot the same shuffled pool. Pressing Play
 * starts a small state machine in playStep_, which update advances until the picks are copied to
 * GameVars::bingo.levelPowerups and the round scene starts. Once playStep_ has left -1, both Play
 * and Back are ignored.
 */
#include "screens/UI_Powerups.h"

#include "audio_anim/SoundTable.h"
#include "core/Device.h"
#include "core/Input.h"
#include "core/Log.h"
#include "core/ui/Canvas.h"
#include "core/ui/UiBuild.h"
#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"
#include "progress/SaveData.h"
#include "screens/BannerAdHolder.h"
#include "screens/CoinCounter.h"
#include "screens/PowerupSelected.h"
#include "screens/MenuLook.h"
#include "screens/TextStyle.h"
#include "screens/UI_LuckyCharm.h"
#include "services/ZvAnalytics.h"
#include "ui/Pop_Scene_HelpButton.h"
#include "ui/ButtonAnimator.h"
#include "ui/GlobalUIController.h"
#include "ui/MenuScene.h"
#include "ui/SceneNames.h"
#include "ui/UIHelper.h"
#include "util/ZvUtils.h"

using namespace core::ui;
using TextStyle::Fitted;
using TextStyle::Outline;
using TextStyle::Shadowed;

namespace {
constexpr float kSlotW = 300, kSlotH = 380;
constexpr float kSlotTop = 470;
// Less half of kSlotW, these centres put the left edges at 40, 390 and 740, which leaves 50
// between neighbouring slots.
constexpr float kSlotCentresX[UI_Powerups::kNumSlots] = {190, 540, 890};
const core::Color kInk = core::Color::hex(0x3B2A5A);



// Builds the tree of slot i and fills in the PowerupSelected pointers to its parts. The slot
// starts with the blank face showing, since the spinning and the chosen faces are switched off at
// the end of their blocks.
PowerupSelected& BuildSlot(core::GameObject& parent, int i) {
    const std::string n = std::to_string(i + 1);
    // The extra 300 of height holds what stands below the window. The lowest part, the info label,
    // begins 168 below it and is 110 tall, so it ends at 278.
    auto& slot = build::element(parent, "Slot_" + n,
                                Place::topLeft({kSlotCentresX[i] - kSlotW / 2, kSlotTop}, {kSlotW, kSlotH + 300}));
    auto& s = slot.addComponent<PowerupSelected>();

    // The reel window is the slot's button: a tap anywhere on it spins.
    auto& window = build::button(slot, "PowerupSlot_" + n, "sprites/prizes/reel_slot.svg",
                                 Place::topLeft({0, 0}, {kSlotW, kSlotH}));
    window.gameObject().addComponent<ButtonAnimator>();
    // A slot the player cannot afford keeps its colours: the red price badge says why.
    window.transition = Selectable::Transition::None;
    s.button = s.buttonSelect = &window;
    core::GameObject& w = window.gameObject();
    // The spinning reel and the chosen powerup share this inset, so one takes the place of the
    // other exactly inside the window's border.
    const Place face = Place::fill(40, 38, 40, 54);

    auto& blank = build::image(w, "blankGO", "sprites/prizes/reel_blank.svg", Place::at({0.5f, 0.47f}, {170, 170}));
    blank.raycastTarget = false;
    s.blankGO = &blank.gameObject();

    auto& blur = build::element(w, "blurGO", face);
    // The mask clips the reel pictures to the face; without it they would be drawn over the
    // window's border and beyond.
    blur.addComponent<RectMask>();
    s.blurGO = &blur;
    auto& inner = build::element(blur, "blurInnerGO", Place::at({0.5f, 0.5f}, {190, 190}));
    s.blurInnerGO = &inner;
    s.blurOffset = 150;
    s.blurHolderOffset = -150;
    s.blurAlpha = 0.6f;
    // Slots 0, 1 and 2 get 1.3, 1.55 and 1.8.
    s.blurTime = 1.3f + 0.25f * static_cast<float>(i);  // the reels stop one after another
    // The three pictures fill the same rectangle here and show the same placeholder sprite; the
    // pointers in blurImages let the slot change them later.
    for (int j = 0; j < 3; ++j) {
        auto& img = build::image(inner, "blurImage", "sprites/round/powerup_extra_key.svg", Place::fill());
        img.raycastTarget = false;
        s.blurImages.push_back(&img);
    }
    blur.setActive(false);

    auto& chosen = build::element(w, "powerupGO", face);
    s.powerupGO = &chosen;
    s.iconImage = &build::image(chosen, "iconImage", "sprites/round/powerup_extra_key.svg",
                                Place::top(14, {190, 190}));
    s.iconImage->raycastTarget = false;
    s.powerupName = &Fitted(build::text(chosen, "powerupName", "", 34, Place::top(206, {210, 80}), kInk), 20);
    s.powerupName->horizontalOverflow = HorizontalWrapMode::Overflow;
    chosen.setActive(false);

    // Spin markers, the price badge and the instruction under the window.
    for (int j = 0; j < 3; ++j) {
        // The markers start at x = 72, 124 and 176, each 48 wide with a gap of 4. Their number
        // matches the limit of 3 that InitScreen puts on maxSwaps, so a change to one needs a
        // change to the other.
        auto& m = build::image(slot, "remaining_" + std::to_string(j + 1), "sprites/prizes/swap_marker.svg",
                               Place::topLeft({kSlotW / 2 - 78 + 52.f * static_cast<float>(j), kSlotH + 6}, {48, 48}));
        m.raycastTarget = false;
        s.remainingImages.push_back(&m);
    }
    auto& buy = build::image(slot, "buyGO", "sprites/prizes/price_badge.svg", Place::top(kSlotH + 62, {260, 96}));
    buy.raycastTarget = false;
    s.buyGO = &buy.gameObject();
    // This badge covers the whole price badge and is its child, so hiding buyGO hides it too. The
    // price text is created after it and therefore draws on top of both.
    auto& broke = build::image(buy.gameObject(), "notEnoughCashGO", "sprites/prizes/no_coins_badge.svg", Place::fill());
    broke.raycastTarget = false;
    s.notEnoughCashGO = &broke.gameObject();
    s.powerupPriceText = &build::text(buy.gameObject(), "powerupPriceText", "0", 46, Place::fill(92, 4, 18, 14));
    Outline(*s.powerupPriceText, core::Color(0.1f, 0.3f, 0.12f, 0.6f), 2);
    // Dark ink: the label stands on the pale hills, where white would fade.
    s.buyInfoText = &Fitted(build::text(slot, "buyInfoText", "", 34, Place::top(kSlotH + 168, {kSlotW + 30, 110}),
                                        MenuLook::kInk), 20);
    s.buyInfoText->horizontalOverflow = HorizontalWrapMode::Wrap;
    return s;
}

// Builds the charm panel with the parts for both of its states in place. The glowing charm and the
// treasure button overlap on the left, and the two texts have the same rectangle on the right, so
// UI_LuckyCharm has to show one set at a time. Nothing is switched off here.
UI_LuckyCharm& BuildLuckyCharm(core::GameObject& parent) {
    auto& plate = build::image(parent, "UI_LuckyCharm", "sprites/prizes/charm_panel.svg", Place::top(1150, {960, 260}));
    plate.raycastTarget = false;
    core::GameObject& p = plate.gameObject();
    auto& c = p.addComponent<UI_LuckyCharm>();
    auto& title = Fitted(build::text(p, "title", "loctxt_lucky_charm", 44,
                                     Place::topLeft({270, 28}, {640, 60}), core::Color::hex(0x1E8A34),
                                     TextAnchor::MiddleLeft), 26);
    (void)title;

    auto& active = build::element(p, "charmActiveGO", Place::topLeft({20, 10}, {240, 240}));
    build::image(active, "glow", "sprites/prizes/charm_glow.svg", Place::fill()).raycastTarget = false;
    build::image(active, "charm", "sprites/round/lucky_charm.svg", Place::at({0.5f, 0.5f}, {160, 160}))
        .raycastTarget = false;
    c.charmActiveGO = &active;

    auto& use = build::button(p, "useTreasureButton", "sprites/ui/button_round.svg",
                              Place::topLeft({55, 40}, {170, 170}));
    use.gameObject().addComponent<ButtonAnimator>();
    c.useTreasureButton = &use;
    c.useTreasureImage = &build::image(use.gameObject(), "useTreasureImage", "sprites/treasures/prize_treasure.svg",
                                       Place::at({0.5f, 0.46f}, {120, 120}));
    // The picture lies on top of the button, so it must not take part in hit tests; taps then land
    // on the button itself.
    c.useTreasureImage->raycastTarget = false;
    c.treasureCountText = &build::text(use.gameObject(), "treasureCount", "x1", 36,
                                       Place::at({0.85f, 0.9f}, {90, 50}));
    Outline(*c.treasureCountText, core::Color::hex(0x40208F), 3);

    auto& info = Fitted(build::text(p, "infoTextGO", "loctxt_charm_use_info", 34,
                                    Place::topLeft({270, 92}, {650, 130}), kInk, TextAnchor::MiddleLeft), 20);
    info.horizontalOverflow = HorizontalWrapMode::Wrap;
    c.infoTextGO = &info.gameObject();
    auto& activeText = Fitted(build::text(p, "activeTextGO", "loctxt_charm_active", 34,
                                          Place::topLeft({270, 92}, {650, 130}), core::Color::hex(0x1E8A34),
                                          TextAnchor::MiddleLeft), 20);
    activeText.horizontalOverflow = HorizontalWrapMode::Wrap;
    c.activeTextGO = &activeText.gameObject();
    return c;
}
}  // namespace

// Returns the first fault found, so a later one stays unreported until the earlier one is gone. A
// price of 0 is accepted, and a single negative price rejects the whole list.
std::string UI_Powerups::CheckContent(size_t tableEntries, size_t poolSize, const std::vector<int32_t>& costs) {
    if (tableEntries < static_cast<size_t>(kReelEntries))
        return "the powerup table has " + std::to_string(tableEntries) + " entries, the reel needs " +
               std::to_string(kReelEntries);
    if (poolSize == 0) return "no powerup has a weight above 0";
    if (costs.empty()) return "the quest path has no powerup prices";
    for (int32_t c : costs)
        if (c < 0) return "a powerup price is below 0 (" + std::to_string(c) + ")";
    return {};
}

// The order counts: the pool and the prices are fetched first, then checked, and the slots are set
// up last from the results. The Play and Back buttons are wired before the check and do not depend
// on it.
void UI_Powerups::InitScreen() {
    InitScreenBase();
    UIHelper::AddButton(buttonPlay, [this](core::GameObject* go) { PlayPressed(go); });
    UIHelper::AddButton(buttonBack, [this](core::GameObject*) { BackPressed(); });
    powerupSelection = GameVars::bingo.InitPowerupSelection();
    powerupCosts = GameVars::bingo.GameplaySettings().powerupCosts;
    const std::string fault = CheckContent(GlobalDatabase::GetAsset().powerupDatabase.items.size(),
                                           powerupSelection.size(), powerupCosts);
    slotsAvailable = fault.empty();
    if (!slotsAvailable) core::logError("UI_Powerups: powerups are off for this visit: " + fault);
    // The shuffle comes before the loop, so the slots are all given the pool in one and the same
    // order.
    ZvUtils::Shuffle(powerupSelection, 2000);
    for (size_t i = 0; i < powerupIcons.size(); ++i) {
        // Two prices give two spins and five still give three. An empty list gives 0, and
        // CheckContent has then already closed the slots.
        PowerupSelected* slot = powerupIcons[i];
        // One spin per price: a shorter cost list allows fewer spins.
        slot->maxSwaps = std::min<int32_t>(3, static_cast<int32_t>(powerupCosts.size()));
        // Slots are initialised even when they are about to be closed; SetUnavailable follows, so
        // that the set-up cannot undo it.
        slot->InitFromController(static_cast<int32_t>(i), *this, powerupSelection);
        if (!slotsAvailable) slot->SetUnavailable();
    }
    ZvAnalytics::LogScreen(gameObject().name());
}

// Just marks the start; the work is done in PlayStep on later updates, because a reel may still be
// turning. The test at the top makes a second press harmless, as a restart from step 0 would
// repeat the wait.
void UI_Powerups::PlayPressed(core::GameObject*) {
    if (playStep_ >= 0) return;
    if (buttonPlay) buttonPlay->interactable = false;
    playStep_ = 0;
}

// Called from update, one step per frame. Returning from the loop leaves playStep_ at 0, so the
// reels are looked at again in the next frame; one slot in the Picking state is enough to hold up
// the start.
void UI_Powerups::PlayStep() {
    if (playStep_ == 0) {
        for (PowerupSelected* s : powerupIcons)
            if (s->state == PowerupSelected::State::Picking) return;
        playStep_ = 1;  // one more frame, so the last reel shows its pick
        return;
    }
    // Step 2 is final: update stops calling this method, so the round is started once, while
    // IsPlaying stays true until the screen goes.
    playStep_ = 2;
    SaveData::LocalSaveAll();
    GameVars::hasComeFromUI = true;
    auto& chosen = GameVars::bingo.levelPowerups;
    // Clearing first keeps the picks of an earlier round out of this one. A value of -1 means that
    // the slot has no pick and is left out: 4, -1, 2 becomes {4, 2}, so positions in the list do
    // not match slot numbers.
    chosen.clear();
    for (PowerupSelected* s : powerupIcons)
        if (s->pickedPowerup != -1) chosen.push_back(s->pickedPowerup);
    GlobalUIController::StartScreen(SceneNames::kRound, 0.3f, true);
}

void UI_Powerups::BackPressed() {
    // After Play the round is already on its way, and leaving for the map would start a second
    // change of screen.
    if (playStep_ >= 0) return;
    // Back leads to the level map, also when the wheel came in between.
    auto& stack = GlobalUIController::screenStack;
    while (!stack.empty() && stack.back() != SceneNames::kLevelSelect) stack.pop_back();
    // The loop stops at the map's own entry, and this removes that as well, since the map is
    // opened anew below. A stack of home, map, wheel ends as home. If the map is not in the stack,
    // the loop empties it, and the test avoids popping from an empty container.
    if (!stack.empty()) stack.pop_back();
    GlobalUIController::StartScreen(SceneNames::kLevelSelect, 0.3f, false);
}

// PlayStep runs before the cash text is refreshed. The upper bound of 2 is what ends the start
// sequence.
void UI_Powerups::update(float dt) {
    UI_Screen_Base::update(dt);
    if (playStep_ >= 0 && playStep_ < 2) PlayStep();
    // The balance is read again each frame, so coins spent in a slot show without a message from
    // the slot.
    if (cashText) cashText->text = std::to_string(GameVars::GetCash());
    if (luckyCharm && core::device::isDevelopmentBuild() && core::input().letterPressed('t'))
        luckyCharm->DeveloperAddTreasure();
}

// The callback creates the widgets from back to front and records those that the screen needs
// later. InitScreen loops over powerupIcons and calls methods on the entries without a null test,
// so the slots have to be added here first.
void UI_Powerups::Build(core::Scene& scene) {
    MenuScene::Screen<UI_Powerups>(scene, {"UI_Powerups"}, [](UI_Powerups& u, const MenuScene::Frame& f) {
        core::GameObject& root = f.safeArea;
        u.audioGroup = SoundTable::BuildGroup(f.root, "powerups");

        auto& header = build::image(root, "header", "sprites/ui/panel_header.svg", Place::top(40, {760, 180}));
        auto& title = Fitted(build::text(header.gameObject(), "title", "loctxt_choose_powerups", 56,
                                         Place::fill(110, 20, 110, 40)), 30);
        Outline(title, core::Color::hex(0x40208F));
        u.cashText = &CoinCounter::Build(root, Place{{1, 0}, {1, 0}, {1, 0}, {-30, 240}, {260, 84}});
        MenuLook::HintBar(root, "helpBar", "helpText", "loctxt_help_powerups", 38, Place::top(328, {920, 136}), 24);

        // Slots are added from left to right, so the position in powerupIcons is also the index
        // that InitScreen passes to each slot.
        for (int i = 0; i < kNumSlots; ++i) u.powerupIcons.push_back(&BuildSlot(root, i));
        u.luckyCharm = &BuildLuckyCharm(root);

        u.buttonPlay = &build::button(root, "buttonPlay", "sprites/ui/button_green.svg",
                                      Place::bottom(300, {480, 172}), "loctxt_play", 64);
        u.buttonPlay->gameObject().addComponent<ButtonAnimator>();
        BannerAdHolder::Build(root, Place::bottom(36, {1000, 200}));

        auto& back = build::button(root, "buttonBack", "sprites/ui/back_arrow.svg", Place::topLeft({36, 48}, {150, 150}));
        back.gameObject().addComponent<ButtonAnimator>();
        u.buttonBack = &back;
        u.controllerBackButtonGO = &back.gameObject();
        Pop_Scene_HelpButton::Place(root, HelpScreen::Powerups, Place::topLeft({910, 56}, {134, 134}));
    });
}
