/*
 * Runs the daily prize wheel, from deciding whether it comes before the requested screen to paying
 * the prize and moving on. InitScreen loads the prize table through InitWheel, sets the buttons to
 * match and uses up the day. SpinPressed then starts the wheel, and update carries it through full
 * speed and slowing down to a stop, where WheelStopped reads the face under the pointer, pays and
 * saves. The parts share angle, vel, state and currentSegment, and InitWheel has to run before
 * Reset because Reset takes its idle speed from the table.
 */
#include "screens/UI_WheelOfFortune.h"

#include <algorithm>
#include <cmath>

#include "audio_anim/AnimController.h"
#include "audio_anim/AudioPlayerGroup.h"
#include "audio_anim/SoundTable.h"
#include "core/Device.h"
#include "core/Engine.h"
#include "core/Input.h"
#include "core/Log.h"
#include "core/ui/UiBuild.h"
#include "localization/LocalizationDatabase.h"
#include "progress/GameVars.h"
#include "progress/SaveData.h"
#include "screens/CoinCounter.h"
#include "screens/FineMesh.h"
#include "screens/PrizeBurst.h"
#include "screens/RayRotate.h"
#include "screens/MenuLook.h"
#include "screens/TextStyle.h"
#include "screens/WheelWinAnimation.h"
#include "services/ZvAnalytics.h"
#include "ui/Pop_Scene_HelpButton.h"
#include "ui/ButtonAnimator.h"
#include "ui/GlobalUIController.h"
#include "ui/MenuScene.h"
#include "ui/UIHelper.h"
#include "util/ZvRandom.h"

using namespace core::ui;
using TextStyle::Fitted;
using TextStyle::Outline;
using TextStyle::Shadowed;

namespace {
// A turn holds 360 / 30 = 12 faces. Build spaces the faces by this angle and SegmentAt divides by
// it, so the picture and the prize agree only while both use the same value.
constexpr float kSegmentDegrees = 30.f;
constexpr float kWheelSize = 900.f;
// Centre of the wheel in the safe area. The rays, hub, pointer and popup are placed from it too,
// so they move along when it changes.
constexpr core::Vec2 kWheelCentre{540, 880};
// Deflection of the pointer when a peg knocks it, and how fast it springs back.
constexpr float kPointerKickDegrees = 24.f;
constexpr float kPointerSpringPerSecond = 12.f;

core::Color Ink() { return core::Color::hex(0x3B2A5A); }

}  // namespace

// ---------------------------------------------------------------- routing

bool UI_WheelOfFortune::IsWheelDue() {
    // The engine is asked for only after hasEngine has confirmed it, and an unregistered wheel
    // scene counts as not due, so the caller goes straight to its own screen.
    const bool registered = core::hasEngine() && core::engine().scenes().isRegistered(SceneNames::kWheelOfFortune);
    return registered && GameVars::bingo.IsDailyBingoNumberAvailable();
}

// Returns true only when the wheel was opened. False covers two cases: nextScreen was started
// directly, or buttons are blocked and nothing was started at all.
bool UI_WheelOfFortune::StartScreenOrWheel(const std::string& nextScreen, float fadeTime) {
    if (!GlobalUIController::canPressButton) return false;
    if (IsWheelDue()) {
        // Kept for QuitPressed, which goes on to this screen once the wheel is done.
        nextScreenName = nextScreen;
        GlobalUIController::StartScreen(SceneNames::kWheelOfFortune, fadeTime, true);
        return true;
    }
    GlobalUIController::StartScreen(nextScreen, fadeTime, true);
    return false;
}

// Finds the face under the pointer for an angle of any size or sign. Half a face is added first
// because face 0 is centred on angle 0: 14 gives 29 / 30, face 0; 15 gives 30 / 30, face 1; 350
// wraps to 5, face 0 again; -20 becomes -5, then 355, face 11.
int UI_WheelOfFortune::SegmentAt(float angleDegrees) {
    float x = std::fmod(angleDegrees + kSegmentDegrees / 2, 360.f);
    if (x < 0) x += 360.f;
    // A tiny negative x can round to exactly 360 when 360 is added, which would give an index one
    // past the end; the clamp catches that.
    return std::clamp(static_cast<int>(std::floor(x / kSegmentDegrees)), 0, kNumSegments - 1);
}

// ---------------------------------------------------------------- screen

void UI_WheelOfFortune::InitScreen() {
    InitScreenBase();
    // Comes first because tableLoaded, set in here, decides below which buttons and texts are
    // shown.
    InitWheel();
    UIHelper::AddButton(buttonSpin, [this](core::GameObject*) { SpinPressed(); });
    UIHelper::AddButton(buttonVideo, [this](core::GameObject*) { VideoPressed(); });
    UIHelper::AddButton(buttonQuit, [this](core::GameObject*) { QuitPressed(); });
    UIHelper::AddButton(buttonBack, [this](core::GameObject*) {
        if (state == 1 || state == 2) return;  // the prize is paid before the player can go
        // Leaving after a win or without a table writes the save here. Leaving before a spin, with
        // a table loaded, does not.
        if (state == 3 || !tableLoaded) SaveData::LocalSaveAll();
        GlobalUIController::PopScreen(0.3f);
    });
    if (popupWinInfoGO) popupWinInfoGO->setActive(false);
    SetSpinActive(tableLoaded);
    if (buttonVideo) buttonVideo->gameObject().setActive(false);
    // Without a prize table there is nothing to spin: say so and let the player go on.
    if (buttonQuit) buttonQuit->gameObject().setActive(!tableLoaded);
    if (unavailableText && unavailableText->gameObject().parent())
        unavailableText->gameObject().parent()->setActive(!tableLoaded);
    if (infoText) infoText->gameObject().setActive(tableLoaded);
    Reset();
    numSpinsDone = 0;
    ZvAnalytics::LogScreen(gameObject().name());
    // The day is used up on opening. A clock set back must not move the
    // stored day back as well, or the real day would offer a second spin.
    auto& last = GameVars::bingo.saveState.dailyBingoNumberLastDay;
    // With day 100 stored, a clock set back to 98 leaves 100 in place, while a clock at 101 moves
    // it on to 101.
    last = std::max(last, GameVars_Bingo::GetUTCDayIndex());
}

// Copies the prize table into the wheel's own fields and dresses the faces. The lists are emptied
// first so that a second call doesn't append to the old prizes.
void UI_WheelOfFortune::InitWheel() {
    const auto& table = WheelPrizeTable::GetAsset();
    tableLoaded = table.has_value();
    segRewards.clear();
    segRewardAmts.clear();
    segColors.clear();
    segValues.clear();
    // Without a table the faces are left blank in one colour and the lists stay empty.
    // CalculateSegment and the glow in update check the list sizes for this case.
    if (!table) {
        if (wheelGO) wheelGO->setActive(true);
        for (int k = 0; k < kNumSegments; ++k) {
            if (segTexts[k]) segTexts[k]->text.clear();
            if (segImages[k]) segImages[k]->setEnabled(false);
            if (segBackImages[k]) segBackImages[k]->color = core::Color::hex(0xB8A8E0);
        }
        return;
    }
    typeSprites = table->typeSprites;
    preStartVel = table->preStartVel;
    startVel = table->startVel;
    spinTime = table->spinTime;
    spinRandomTime = table->spinRandomTime;
    decel = table->decel;
    minVel = table->minVel;
    // The order of the table's segments is the order of the faces. The next loop reads one entry
    // for each face, so the table must hold at least kNumSegments of them.
    for (const auto& s : table->segments) {
        segRewards.push_back(s.kind);
        segRewardAmts.push_back(s.amount);
        segColors.push_back(s.color);
    }
    for (int k = 0; k < kNumSegments; ++k) {
        segValues.push_back(segRewardAmts[k]);
        if (segBackImages[k]) segBackImages[k]->color = segColors[k];
        if (segTexts[k]) segTexts[k]->text = std::to_string(segRewardAmts[k]);
        if (segImages[k]) {
            // The kind's numeric value is the index, so the table's pictures must be listed in the
            // order of RewardType.
            segImages[k]->sprite = build::sprite(typeSprites[static_cast<size_t>(segRewards[k])], {96, 96});
            segImages[k]->setEnabled(true);
        }
    }
}

// Makes the wheel ready for a spin: state 0, turning at the idle speed. The angle is kept, so the
// wheel carries on from where it stands, and the spin count isn't touched.
void UI_WheelOfFortune::Reset() {
    state = 0;
    vel = preStartVel;
    if (popupGO) popupGO->setActive(false);
    SetSpinActive(tableLoaded);
}

void UI_WheelOfFortune::SetSpinActive(bool active) {
    if (buttonSpin) buttonSpin->gameObject().setActive(active);
}

// Without a table the segment still follows the angle, but value and type keep what they last
// held.
void UI_WheelOfFortune::CalculateSegment() {
    currentSegment = SegmentAt(angle);
    if (currentSegment < static_cast<int>(segValues.size())) {
        currentSegmentValue = segValues[static_cast<size_t>(currentSegment)];
        currentSegmentType = segRewards[static_cast<size_t>(currentSegment)];
    }
}

void UI_WheelOfFortune::SpinPressed() {
    // Only a resting wheel can be started, so a second press during a spin or after a win does
    // nothing.
    if (!tableLoaded || state != 0) return;
    if (buttonVideo) buttonVideo->gameObject().setActive(false);
    if (buttonQuit) buttonQuit->gameObject().setActive(false);
    state = 1;
    // No prize is picked here. The random extra time changes how long the wheel runs at full speed
    // and with it the angle it stops at; WheelStopped then reads the prize from that angle.
    timer = spinTime + ZvRandom::RandBetweenFloat(0, spinRandomTime);
    vel = startVel;
    SetSpinActive(false);
    if (buttonBack) buttonBack->gameObject().setActive(false);
    ++numSpinsDone;
    if (audioGroup) audioGroup->Play("SpinStart");
}

void UI_WheelOfFortune::WheelStopped() {
    // update has moved the angle since it last worked out the segment, so it is worked out again
    // here; otherwise the prize could be that of the face before.
    CalculateSegment();
    const std::string amount = std::to_string(currentSegmentValue);
    if (popupGO) popupGO->setActive(true);
    // The popup pops in, confetti and coins fly, then it celebrates.
    if (popupAnim) popupAnim->SetState(WheelWinAnimation::kWin);
    if (popupAmtText) popupAmtText->text = "x" + amount;
    if (popupImage)
        popupImage->sprite = build::sprite(typeSprites[static_cast<size_t>(currentSegmentType)], {260, 260});
    if (popupTitleText) popupTitleText->text = LocalizationDatabase::TranslateString("loctxt_congrats");
    if (popupWinInfoGO) popupWinInfoGO->setActive(true);
    if (audioGroup) audioGroup->Play("Win");
    // The burst is fired directly only when there is no popup animation; Build hands the burst to
    // that animation.
    if (burst && !popupAnim) burst->Play();
    // Zero starts the glow of the winning face in update; a negative value means that it is off.
    winPulse_ = 0;
    // Paid before the save below, so that the prize and the used-up day are written together.
    Pay();
    SaveData::LocalSaveAll();
    ZvAnalytics::LogEvent("WheelOfFortune", "Earned", amount);
    SetSpinActive(false);
    if (numSpinsDone >= 2 && buttonVideo) buttonVideo->gameObject().setActive(false);
    if (buttonQuit) buttonQuit->gameObject().setActive(true);
    if (buttonBack) buttonBack->gameObject().setActive(true);
}

// Adds the current segment's prize to the record in memory and leaves saving to the caller. It
// adds again on each call, so it must run once for each stop.
void UI_WheelOfFortune::Pay() {
    auto& save = GameVars::bingo.saveState;
    switch (currentSegmentType) {
        case RewardType::Cash:
            GameVars::AddCash(currentSegmentValue);
            ZvAnalytics::GainCurrency(ZvAnaltyicsCurrency::Coins, "wheel_of_fortune", currentSegmentValue);
            break;
        case RewardType::Treasure:
            save.numTreasureOwned += currentSegmentValue;
            break;
        // Each path gets the full amount, not a share: a prize of 2 adds 2 bingos to both. A path
        // without a slot is skipped.
        case RewardType::Bingo:
            // Both quest paths of the current land.
            for (int32_t path = 0; path < 2; ++path)
                if (ProgressSlot* slot = GameVars_Bingo::SlotOf(save, GameVars_Bingo::SlotIndex(save.questSetIndex, path)))
                    slot->numBingos += currentSegmentValue;
            break;
    }
}

// Goes forward to the stored screen, unlike the back button, which pops to the one before. The
// state check holds it off until the prize is paid.
void UI_WheelOfFortune::QuitPressed() {
    if (state == 1 || state == 2) return;
    SaveData::LocalSaveAll();
    GlobalUIController::StartScreen(nextScreenName, 0.3f, true);
}

// Success makes the wheel ready for another spin; Reset then sets the spin button once more from
// tableLoaded, so without a table it ends up hidden. Failure removes the button for good.
void UI_WheelOfFortune::SuccessOrFailCallback(bool success, const std::string&) {
    if (!buttonSpin) return;
    if (success) {
        SetSpinActive(true);
        Reset();
    } else {
        buttonSpin->gameObject().destroy();
        // The pointer is cleared because SetSpinActive and the check at the top of this method
        // test it for null.
        buttonSpin = nullptr;
    }
}

void UI_WheelOfFortune::DeveloperKeys(float dt) {
    if (!core::device::isDevelopmentBuild()) return;
    auto& in = core::input();
    // One press turns the wheel by a frame's worth at the key's speed.
    const std::pair<SDL_Keycode, float> nudges[] = {{SDLK_z, 10}, {SDLK_x, 20}, {SDLK_c, 40}, {SDLK_v, 80}};
    // At 60 frames a second one press of Z turns the wheel by 10 / 60, about 0.17 degrees, and one
    // of V by about 1.3, fine enough to test the edges of a face.
    for (auto [key, speed] : nudges)
        if (in.keyPressed(key)) angle += speed * dt;
    if (in.keyPressed(SDLK_r) && tableLoaded) {
        SetSpinActive(true);
        Reset();
    }
}

void UI_WheelOfFortune::update(float dt) {
    UI_Screen_Base::update(dt);
    DeveloperKeys(dt);
    // State 0 idles, 1 runs at full speed until the timer ends, 2 slows down and 3 stands still.
    // SpinPressed starts 1, the rest follows here, and only Reset leads back to 0.
    switch (state) {
        case 0:
            angle += vel * dt;
            break;
        case 1:
            angle += vel * dt;
            timer -= dt;
            if (timer <= 0) state = 2;
            break;
        case 2:
            angle += vel * dt;
            vel -= decel * dt;
            // The wheel is cut off at minVel instead of creeping towards zero. With a decel of 40
            // and a minVel of 5, a wheel at 85 would slow for about (85 - 5) / 40 = 2 seconds.
            if (vel < minVel) {
                vel = 0;
                // Set before the call so that WheelStopped can't run again on the next frame, and
                // so that the leave buttons it brings back pass their state checks.
                state = 3;
                WheelStopped();
            }
            break;
        default:
            break;
    }
    // Whole turns change nothing on screen; dropping them keeps the angle
    // precise however long the wheel idles.
    if (angle >= 3600.f) angle = std::fmod(angle, 360.f);
    if (wheelGO) wheelGO->setLocalRotation(angle);
    const int before = currentSegment;
    CalculateSegment();
    // An idling wheel makes no sound and leaves the pointer alone. At most one tick is played in a
    // frame, even if more than one peg went by, which at 60 frames a second takes over 30 * 60 =
    // 1800 degrees a second.
    if (state != 0 && currentSegment != before) {
        if (audioGroup) audioGroup->Play("SpinTick");
        ++numTicksPlayed;
        pointerKick_ = 1.f;
    }
    // A slow wheel leans on the pointer longer and knocks it further: the
    // last few pegs are the ones the player watches.
    const float slow = 1.f - std::clamp(vel / 240.f, 0.f, 1.f);
    // slow is 0 from 240 degrees a second upwards and 1 at a standstill, so the spring falls from
    // 12 to 12 * 0.4 = 4.8. The deflection below grows at the same time, from 24 * 0.6 = 14.4
    // degrees to the full 24.
    const float spring = kPointerSpringPerSecond * (1.f - 0.6f * slow);
    // The spring term shrinks with the kick and alone would never quite reach zero; the fixed 0.5
    // a second finishes it, and max stops it at zero. A fresh kick of 1 at full speed drops by 0.2
    // + 0.008 to about 0.79 in one frame at 60 a second.
    pointerKick_ = std::max(0.f, pointerKick_ - pointerKick_ * spring * dt - 0.5f * dt);
    // The wheel turns clockwise, so a peg drags the pointer's tip to the left.
    if (pointerGO) pointerGO->setLocalRotation(kPointerKickDegrees * (0.6f + 0.4f * slow) * pointerKick_);
    // The winning face glows for a moment.
    if (winPulse_ >= 0) {
        winPulse_ += dt;
        // Swings between 1 and 0 and back about every 0.7 seconds (2 pi / 9).
        const float glow = 0.5f + 0.5f * std::cos(winPulse_ * 9.f);
        // The face is mixed with at most 55 percent white, and the mix fades out over three
        // seconds: halfway, at 1.5, the limit is 27.5 percent. The size check skips a wheel
        // without a table.
        if (auto* face = segBackImages[static_cast<size_t>(currentSegment)]; face && currentSegment < static_cast<int>(segColors.size()))
            face->color = core::Color::lerp(segColors[static_cast<size_t>(currentSegment)], core::Color::white(),
                                            0.55f * glow * std::max(0.f, 1.f - winPulse_ / 3.f));
        // By now the fade factor has reached zero, so the line above has already put the face back
        // to its own colour.
        if (winPulse_ > 3.f) winPulse_ = -1;
    }
    // At speed the prizes smear into the faces, sharpening as the wheel slows.
    const float blur = std::clamp(vel / std::max(startVel, 1.f), 0.f, 1.f);
    // At full speed the texts drop to an opacity of 0.35 and the pictures to 0.45; at rest both
    // are back to 1. The divisor above is at least 1, so a start speed of zero can't divide by
    // zero.
    for (int k = 0; k < kNumSegments; ++k) {
        if (segTexts[k]) segTexts[k]->color.a = 1.f - 0.65f * blur;
        if (segImages[k]) segImages[k]->color.a = 1.f - 0.55f * blur;
    }
    // Read anew each frame, so a coin prize shows without Pay having to touch the label.
    if (cashText) cashText->text = std::to_string(GameVars::GetCash());
}

// ---------------------------------------------------------------- scene

void UI_WheelOfFortune::Build(core::Scene& scene) {
    MenuScene::Screen<UI_WheelOfFortune>(scene, {"UI_WheelOfFortune"}, [](UI_WheelOfFortune& w,
                                                                           const MenuScene::Frame& f) {
        core::GameObject& root = f.safeArea;
        w.audioGroup = SoundTable::BuildGroup(f.root, "wheel");

        // Title ribbon and the coins the player holds.
        auto& header = build::image(root, "header", "sprites/ui/panel_header.svg", Place::top(40, {760, 180}));
        auto& title = build::text(header.gameObject(), "title", "loctxt_daily_spin", 60, Place::fill(110, 20, 110, 40));
        title.shrinkToFit = true;
        title.resizeTextMinSize = 34;
        Outline(title, core::Color::hex(0x40208F));
        w.cashText = &CoinCounter::Build(root, Place{{1, 0}, {1, 0}, {1, 0}, {-30, 240}, {260, 84}});

        // Sunburst, wheel, pointer.
        auto& rays = build::image(root, "rays", "sprites/prizes/wheel_rays.svg",
                                  Place::at({0, 0}, {1080, 1080}, kWheelCentre));
        rays.raycastTarget = false;
        rays.gameObject().addComponent<FineMesh>();
        rays.gameObject().addComponent<RayRotate>().spinSpeed = 12.f;
        auto& wheel = build::element(root, "wheelGO",
                                     Place::at({0, 0}, {kWheelSize, kWheelSize}, kWheelCentre));
        // update turns this object, and the faces, prizes and rim turn with it as its children.
        // The rays, hub and pointer hang on the root and don't follow.
        w.wheelGO = &wheel;
        auto& back = build::image(wheel, "back", "sprites/prizes/wheel_back.svg", Place::fill());
        back.raycastTarget = false;
        back.gameObject().addComponent<FineMesh>();
        for (int k = 0; k < kNumSegments; ++k) {
            const std::string n = std::to_string(k + 1);
            // Segment k sits 30k degrees anticlockwise, so it meets the
            // pointer when the wheel has turned 30k degrees clockwise.
            auto& seg = build::element(wheel, "Segment_" + n, Place::fill());
            // Face 3 is turned to -90. At an angle of 90 it stands under the pointer, and
            // SegmentAt(90) gives 105 / 30, which is 3 as well. Changing the sign or the spacing
            // here would pay a different face from the one shown.
            seg.setLocalRotation(-kSegmentDegrees * static_cast<float>(k));
            auto& face = build::image(seg, "segBackImage", "sprites/prizes/wheel_segment.svg", Place::fill());
            face.raycastTarget = false;
            face.gameObject().addComponent<FineMesh>();
            w.segBackImages[k] = &face;
            // The segment fills the wheel, so this offset runs from the wheel's centre and the
            // segment's rotation carries the picture round to its face. The coins are a
            // placeholder until InitWheel sets the real prize.
            auto& img = build::image(seg, "segImage", "sprites/prizes/prize_coins.svg",
                                     Place::at({0.5f, 0.5f}, {96, 96}, {0, -300}));
            img.raycastTarget = false;
            img.gameObject().addComponent<FineMesh>().cells = 2;
            w.segImages[k] = &img;
            auto& t = build::text(seg, "segText", "", 50, Place::at({0.5f, 0.5f}, {120, 64}, {0, -208}));
            t.shrinkToFit = true;
            t.resizeTextMinSize = 30;
            Outline(t, core::Color(0.16f, 0.08f, 0.36f, 0.85f), 3);
            w.segTexts[k] = &t;
        }
        auto& rim = build::image(wheel, "rim", "sprites/prizes/wheel_rim.svg", Place::fill());
        rim.raycastTarget = false;
        rim.gameObject().addComponent<FineMesh>();
        build::image(root, "hub", "sprites/prizes/wheel_hub.svg",
                     Place::at({0, 0}, {220, 220}, kWheelCentre + core::Vec2{0, 4}))
            .raycastTarget = false;
        // The pointer swings about its pin at the top.
        auto& pointer = build::image(root, "pointerGO", "sprites/prizes/wheel_pointer.svg",
                                     Place{{0, 0}, {0, 0}, {0.5f, 0.3f}, {kWheelCentre.x, kWheelCentre.y - 432}, {160, 200}});
        pointer.raycastTarget = false;
        w.pointerGO = &pointer.gameObject();

        w.infoText = &MenuLook::HintBar(root, "infoBar", "infoText", "loctxt_help_spinner", 42,
                                        Place::top(kWheelCentre.y + 470, {920, 150}), 26);
        // Shown instead of a spin when the prize table could not be used.
        auto& resting = build::sliced(root, "unavailableGO", "sprites/ui/panel.svg",
                                      Place::at({0.5f, 0}, {820, 300}, {0, kWheelCentre.y}), 90, 0.5f);
        // InitScreen shows and hides this text's parent, so the panel goes with it. The text has
        // to stay a direct child of the panel.
        w.unavailableText = &Fitted(build::text(resting.gameObject(), "unavailableText", "loctxt_wheel_unavailable", 44,
                                                Place::fill(60, 40, 60, 50), Ink()), 26);

        // The prize popup over the wheel.
        auto& popup = build::element(root, "popupGO", Place::at({0.5f, 0}, {760, 720}, {0, kWheelCentre.y}));
        w.popupGO = &popup;
        build::sliced(popup, "panel", "sprites/ui/panel.svg", Place::fill(), 90, 0.5f);
        auto& ph = build::image(popup, "popupHeader", "sprites/ui/panel_header.svg", Place::top(-80, {640, 152}));
        w.popupTitleText = &build::text(ph.gameObject(), "popupTitleText", "loctxt_congrats", 52, Place::fill(90, 16, 90, 34));
        w.popupTitleText->shrinkToFit = true;
        w.popupTitleText->resizeTextMinSize = 30;
        Outline(*w.popupTitleText, core::Color::hex(0x40208F));
        auto& glow = build::image(popup, "popupGlow", "sprites/prizes/wheel_rays.svg",
                                  Place::at({0.5f, 0}, {460, 460}, {0, 260}));
        glow.raycastTarget = false;
        glow.gameObject().addComponent<FineMesh>();
        glow.gameObject().addComponent<RayRotate>().spinSpeed = 40.f;
        w.popupImage = &build::image(popup, "popupImage", "sprites/prizes/prize_coins.svg", Place::top(130, {260, 260}));
        w.popupAmtText = &build::text(popup, "popupAmtText", "x0", 96, Place::top(390, {600, 120}),
                                      core::Color::hex(0xFFC93C));
        Outline(*w.popupAmtText, core::Color::hex(0xB86F16), 4);
        auto& winInfo = build::text(popup, "popupWinInfoGO", "loctxt_wheel_come_back", 38,
                                    Place::top(520, {660, 150}), Ink());
        winInfo.shrinkToFit = true;
        winInfo.resizeTextMinSize = 24;
        w.popupWinInfoGO = &winInfo.gameObject();
        // Built before the popup animation, which takes it as an argument.
        w.burst = &PrizeBurst::Build(popup);
        w.burst->gameObject().getComponent<RectTransform>()->setAnchoredPosition({0, -100});
        w.popupAnim = &WheelWinAnimation::Build(popup, w.burst);

        // Buttons: spin, leave, and the hidden video offer.
        w.buttonSpin = &build::button(root, "buttonSpin", "sprites/ui/button_green.svg",
                                      Place::bottom(140, {480, 172}), "loctxt_spin", 64);
        // Lies exactly where the spin button lies. InitScreen shows one or the other by
        // tableLoaded, and WheelStopped hides spin before it shows this one, so the two don't
        // overlap.
        w.buttonQuit = &build::button(root, "buttonQuit", "sprites/ui/button_blue.svg",
                                      Place::bottom(140, {480, 172}), "loctxt_continue", 56);
        w.buttonVideo = &build::button(root, "buttonVideo", "sprites/ui/button_orange.svg",
                                       Place::bottom(330, {420, 150}), "loctxt_spin", 48);
        for (Button* b : {w.buttonSpin, w.buttonQuit, w.buttonVideo}) {
            b->gameObject().addComponent<ButtonAnimator>();
            if (auto* label = b->gameObject().find("label"))
                if (auto* t = label->getComponent<Text>()) {
                    t->shrinkToFit = true;
                    t->resizeTextMinSize = 28;
                }
        }
        auto& backButton = build::button(root, "buttonBack", "sprites/ui/back_arrow.svg",
                                   Place::topLeft({36, 48}, {150, 150}));
        backButton.gameObject().addComponent<ButtonAnimator>();
        w.buttonBack = &backButton;
        // The same object as buttonBack, so hiding that button during a spin hides this one too.
        w.controllerBackButtonGO = &backButton.gameObject();
        Pop_Scene_HelpButton::Place(root, HelpScreen::Spinner, Place::topLeft({910, 56}, {134, 134}));
    });
}
