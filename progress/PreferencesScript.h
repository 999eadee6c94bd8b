#pragma once
// PreferencesScript: the control preferences shown on the options screen.
// Process-wide values, not part of the save file. Save() stores them as the
// one stored setting "PreferencesScript" = "<sfxVolume>#<sensitivity>#<method>"
// (defaults: "1#0.5#Tilt") in the settings file beside the save. Nothing in
// the game reads the setting back.
#include <array>
#include <cstdint>
#include <string>

class PreferencesScript {
public:
    enum class ControlMethod : int32_t { Tilt = 0, Joypad = 1 };

    static inline float sfxVolume = 1.0f;
    static inline float sensitivity = 0.5f;
    static inline ControlMethod controlMethod = ControlMethod::Tilt;
    static inline std::array<float, 4> inputCalibrationQuaternion = {0.f, 0.f, 0.f, 1.f};  // x, y, z, w; kept only

    static constexpr const char* key = "PreferencesScript";

    // The stored text, e.g. "1#0.5#Tilt".
    static std::string ValueText();
    // Writes the setting; other settings in the file are kept. False (and an
    // error log line) when the file could not be written.
    static bool Save();
    // Reads the stored setting back (start-up), so the sound and controls
    // screen keeps its values across runs. A missing setting keeps the
    // defaults; a value out of 0 ... 1 loads as the nearest valid one and an
    // unknown method as Tilt, each with a log line.
    static void Load();
    // "<save folder>/Settings.txt": one "key=value" line per stored setting.
    static std::string SettingsFileName();
};
