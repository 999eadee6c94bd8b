/*
 * Drives the meter from the round's ball counts and keeps no progress of its own. Once per ball
 * call, AdvanceTime works out which powerup is charging and which segment to light, or shows the
 * remaining balls when no powerup is left. ShouldReleasePowerup does the same arithmetic to tell
 * whether this call completes a charge. Both must run before numBallsRemaining is lowered for the
 * call. UpdateFromController handles the displays outside play.
 */
#include "round/BingoPowerupHolder.h"

#include <cmath>
#include <string>

#include "core/GameObject.h"
#include "localization/LocalizationDatabase.h"
#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"
#include "round/BingoRoundBase.h"
#include "round/RoundArt.h"

void BingoPowerupHolder::InitSegments() {
    for (size_t i = 0; i < segmentSprites.size(); ++i)
        if (segmentSprites[i]) segmentSprites[i]->InitFromController(static_cast<int>(i));
}

int32_t BingoPowerupHolder::CalledSoFar() const {
    const BingoRoundBase* round = BingoRoundBase::Inst();
    return round ? round->numBallsStartedWith - round->numBallsRemaining : 0;
}

void BingoPowerupHolder::ShowAreas(bool balls, bool powerups, bool levelOver) {
    if (ballsAreaGO) ballsAreaGO->setActive(balls);
    if (powerupsAreaGO) powerupsAreaGO->setActive(powerups);
    if (levelOverAreaGO) levelOverAreaGO->setActive(levelOver);
}

void BingoPowerupHolder::AdvanceTime() {
    const BingoRoundBase* round = BingoRoundBase::Inst();
    if (!round || round->state == BingoRoundBase::State::EndOfLevel) return;
    const std::vector<int32_t>& chosen = GameVars::bingo.levelPowerups;
    const int32_t c = CalledSoFar();
    const int32_t n = PerPowerup();
    // With three powerups of seven calls, c from 0 to 20 charges them and c = 21 switches to the
    // ball count.
    if (c >= 0 && c < static_cast<int32_t>(chosen.size()) * n) {
        ShowAreas(false, true, false);
        const int32_t s = c % n;
        // A new powerup starts with all its segments reset, before its first one is lit.
        if (s == 0) InitSegments();
        if (static_cast<size_t>(s) < segmentSprites.size() && segmentSprites[static_cast<size_t>(s)])
            segmentSprites[static_cast<size_t>(s)]->StartFade();
        const PowerupDatabaseItem* item =
            GlobalDatabase::GetAsset().powerupDatabase.GetItem(chosen[static_cast<size_t>(c / n)]);
        if (powerupSprite && item) powerupSprite->texture = RoundArt::LoadSprite(item->GetGameBoardSprite(), 160, 160);
    } else {
        ShowAreas(true, false, false);
        // The ball being called is still counted in numBallsRemaining, hence the 1 taken off.
        if (numBallsRemainingText) numBallsRemainingText->text = std::to_string(round->numBallsRemaining - 1);
    }
}

// True on the last call of a charge: with n = 7, c = 6 releases index 0 and c = 13 index 1. The
// index is a position in levelPowerups and is written even when the result is false, so use it
// only on true.
bool BingoPowerupHolder::ShouldReleasePowerup(int32_t& powerupIndex) const {
    const int32_t c = CalledSoFar();
    const int32_t n = PerPowerup();
    powerupIndex = c / n;
    return c >= 0 && powerupIndex < static_cast<int32_t>(GameVars::bingo.levelPowerups.size()) && (c % n) + 1 == n;
}

// Does nothing during play, where AdvanceTime chooses the area.
void BingoPowerupHolder::UpdateFromController() {
    const BingoRoundBase* round = BingoRoundBase::Inst();
    if (!round) return;
    if (round->state == BingoRoundBase::State::Countdown) {
        ShowAreas(false, false, false);
    } else if (round->state == BingoRoundBase::State::EndOfLevel) {
        ShowAreas(false, false, true);
        if (levelOverText) {
            const int seconds = static_cast<int>(round->levelEndTimer);  // truncated: 3.9 s left shows 3
            levelOverText->text = GameOverText(seconds);
        }
    }
}

std::string BingoPowerupHolder::GameOverText(int seconds) {
    // The table's text places the number and the unit ("3 s", "3 сек.", "3초").
    std::string text = LocalizationDatabase::TranslateString("loctxt_game_over_in_seconds");
    const size_t at = text.find("{0}");
    // A translation without the placeholder still shows the time, added at the end.
    if (at == std::string::npos) return text + " " + std::to_string(seconds);
    return text.replace(at, 3, std::to_string(seconds));
}

void BingoPowerupHolder::OnTap() {
    BingoRoundBase* round = BingoRoundBase::Inst();
    // Acts only while the goal is still running, so further taps cannot set back a round already
    // completing.
    if (round && round->state == BingoRoundBase::State::EndOfLevel && round->goalState == BingoRoundBase::kGoalRunning)
        round->goalState = BingoRoundBase::kGoalCompleteNext;
}

void BingoPowerupHolder::AlignSegs() {
    constexpr float kDegToRad = 3.14159265358979f / 180.f;
    float a = 0.f;
    for (PowerupHolderSegment* seg : segmentSprites) {
        if (!seg) continue;
        core::GameObject& go = seg->gameObject();
        // Angles run clockwise from 3 o'clock on the y-down screen.
        const float rad = (a + angOffset) * kDegToRad;
        go.setLocalPosition({segsRadius * std::cos(rad), segsRadius * std::sin(rad)});
        // One seventh of a turn, plus the adjustment. Null segments are skipped before this step
        // and leave no gap.
        a += angAddBodge + 51.42857f;
        go.setLocalRotation(a);
        go.setLocalScale({scale, scale});
    }
}
