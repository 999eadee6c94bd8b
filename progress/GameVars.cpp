/*
 * Coin, volume and time-scale operations over the shared static game state. The record lives in
 * `bingo`; the mixer and the clock are reached through hooks that can be swapped at run time.
 * DoReset and LoadLocal finish by sending the volumes to the mixer, so it follows the record after
 * either one.
 */
#include "progress/GameVars.h"

#include "core/Time.h"

#include <cmath>

#include "progress/GlobalStat.h"
#include "util/Saturating.h"

namespace {
GameVars::TimeHooks defaultTimeHooks() {
    return {
        [] { return GameVars::storedTimeScale; },
        [](float s) { GameVars::storedTimeScale = s; },
        [](float dt) { GameVars::storedFixedDeltaTime = dt; },
    };
}
}  // namespace

GameVars::TimeHooks GameVars::timeHooks = defaultTimeHooks();

void GameVars::ResetTimeHooks() { timeHooks = defaultTimeHooks(); }

void GameVars::ConnectEngineClock() {
    timeHooks.getTimeScale = [] { return core::time().timeScale; };
    timeHooks.setTimeScale = [](float s) { core::time().timeScale = s; };
    timeHooks.setFixedDeltaTime = [](float dt) { core::time().fixedDeltaTime = dt; };
}

void GameVars::DoReset() {
    bingo.InitForGame();
    SetMixerVolumes();
}

void GameVars::LoadLocal() {
    bingo.LoadLocal();
    SetMixerVolumes();
}

bool GameVars::LocalSave() { return bingo.SaveLocal(); }

// Reset comes first: LoadLocal leaves the record untouched when there is no save file, and the
// reset values then stand.
void GameVars::InitOnce() {
    DoReset();
    LoadLocal();
}

void GameVars::AddCash(int32_t amt) {
    bingo.saveState.cash = saturating::add(bingo.saveState.cash, amt);
    bingo.AddStat(GlobalStat::CoinsWon, amt);
}

void GameVars::SpendCash(int32_t amt) {
    bingo.saveState.cash = saturating::sub(bingo.saveState.cash, amt);
    bingo.AddStat(GlobalStat::CoinsSpent, amt);
}

// Half volume gives about -6 dB. The cut-off keeps log10 away from 0, where it is minus infinity.
float GameVars::VolumeToDecibels(float v) { return v > 0.01f ? 20.f * std::log10(v) : -80.f; }

void GameVars::SetMixerVolumes() {
    if (!mixerVolumeHook) return;
    const SaveState_GameVars& s = bingo.saveState;
    mixerVolumeHook("Volume_VO", VolumeToDecibels(s.voVolume));
    mixerVolumeHook("Volume_SFX", VolumeToDecibels(s.sfxVolume));
    mixerVolumeHook("Volume_Music", VolumeToDecibels(s.musicVolume));
}

void GameVars::SetTimeScale() {
    // Calling an empty std::function throws, hence the test.
    if (timeHooks.setTimeScale) timeHooks.setTimeScale(timeScale_normal);
    if (timeHooks.setFixedDeltaTime) timeHooks.setFixedDeltaTime(fixedDeltaTime_normal);
}
