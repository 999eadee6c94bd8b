#pragma once
// GameVars: the process-wide game variables. Everything here is static and
// lives from first use to the end of the process; `bingo` owns the saved
// record (GameVars::bingo.saveState).
//
// Two engine facilities are reached through hooks, because the engine
// layers that own them are plugged in at start-up:
//
//  - mixerVolumeHook(param, dB): called by SetMixerVolumes() for the mixer
//    parameters "Volume_VO", "Volume_SFX" and "Volume_Music", in that order.
//    The audio layer installs it; without it the volumes are only kept in
//    the saved record.
//  - timeHooks: read and write the engine time scale and the fixed step.
//    The engine clock installs them; the defaults just store the values
//    (timeHooks.storedTimeScale / storedFixedDeltaTime), so the rules and
//    tests work before any engine exists. SaveData::LocalSaveAll() holds
//    the time scale at 0 through these hooks while it writes.
#include <cstdint>
#include <functional>
#include <string>

#include "util/Localization_Language.h"
#include "progress/GameVars_Bingo.h"

class GameVars {
public:
    static inline float timeScale_normal = 1.0f;
    static inline float fixedDeltaTime_normal = 0.02f;
    static inline std::string advertisingID;
    static inline bool hasComeFromUI = false;
    static inline GameVars_Bingo bingo;
    static constexpr int32_t initialCash = 100;

    struct TimeHooks {
        std::function<float()> getTimeScale;
        std::function<void(float)> setTimeScale;
        std::function<void(float)> setFixedDeltaTime;
    };
    static inline std::function<void(const char* param, float dB)> mixerVolumeHook;
    static TimeHooks timeHooks;
    // What the default time hooks store.
    static inline float storedTimeScale = 1.0f;
    static inline float storedFixedDeltaTime = 0.02f;
    // Puts the default (storing) time hooks back.
    static void ResetTimeHooks();
    // Points the time hooks at the engine clock (core::time()); start-up
    // and whole-round tests call it.
    static void ConnectEngineClock();

    static void DoReset();
    static void LoadLocal();
    static bool LocalSave();
    static void InitOnce();

    static int32_t GetCash() { return bingo.saveState.cash; }
    static void AddCash(int32_t amt);
    // No lower bound: the screen that spends checks the balance first.
    static void SpendCash(int32_t amt);

    static Localization_Language GetCurrentLanguage() { return bingo.saveState.currentLanguage; }
    static void SetCurrentLanguage(Localization_Language l) { bingo.saveState.currentLanguage = l; }

    // Sends the three saved volumes to the mixer (see mixerVolumeHook).
    static void SetMixerVolumes();
    // 20 * log10(v) above 0.01, else -80 (silence).
    static float VolumeToDecibels(float v);
    // Back to normal play speed: time scale and fixed step of normal play.
    static void SetTimeScale();
};
