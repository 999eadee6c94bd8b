/*
 * Converts the control preferences to and from one text setting, which SettingsFile stores under
 * `key`. Save joins the three values with '#'; Load splits them again and checks each one by
 * itself, so one bad part does not cost the others. The values are process-wide statics, so Load
 * changes them for all readers at once.
 */
#include "progress/PreferencesScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "core/Log.h"

#include "progress/SettingsFile.h"

namespace {
// std::to_chars ignores the locale, so the decimal sign stays a point and UnitValue can read it
// back. It gives the shortest exact text: 1.0f becomes "1".
std::string shortDecimal(float v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}
}  // namespace

std::string PreferencesScript::SettingsFileName() { return SettingsFile::FileName(); }

std::string PreferencesScript::ValueText() {
    const char* method = controlMethod == ControlMethod::Joypad ? "Joypad" : "Tilt";
    return shortDecimal(sfxVolume) + "#" + shortDecimal(sensitivity) + "#" + method;
}

bool PreferencesScript::Save() { return SettingsFile::Write(key, ValueText()); }

namespace {
// The number in `text`, clamped to 0 ... 1; `fallback` when it is no number.
float UnitValue(const std::string& text, const char* what, float fallback) {
    float v = 0;
    const char* end = text.data() + text.size();
    const auto res = std::from_chars(text.data(), end, v);
    // The whole text must be used up, so "0.5x" is refused. The finite check is needed because
    // from_chars accepts "nan" and "inf".
    if (res.ec != std::errc() || res.ptr != end || !std::isfinite(v)) {
        core::logError(std::string("settings file: ") + what + " \"" + text + "\" is no number; keeping " + shortDecimal(fallback));
        return fallback;
    }
    const float clamped = std::clamp(v, 0.f, 1.f);
    if (clamped != v)
        core::logError(std::string("settings file: ") + what + " " + text + " is outside 0 ... 1; using " + shortDecimal(clamped));
    return clamped;
}
}  // namespace

void PreferencesScript::Load() {
    const auto stored = SettingsFile::Read(key);
    if (!stored) return;
    std::vector<std::string> parts;
    // Splits at each '#', keeping empty parts: "1#0.5#Tilt" gives three, "1#0.5#Tilt#" gives four
    // and is refused below.
    for (size_t start = 0;;) {
        const size_t hash = stored->find('#', start);
        parts.push_back(stored->substr(start, hash == std::string::npos ? std::string::npos : hash - start));
        if (hash == std::string::npos) break;
        start = hash + 1;
    }
    if (parts.size() != 3) {
        core::logError("settings file: " + std::string(key) + " \"" + *stored + "\" is not volume#sensitivity#method; keeping the defaults");
        return;
    }
    // The current value is the fallback for a part that is no number.
    sfxVolume = UnitValue(parts[0], "sound volume", sfxVolume);
    sensitivity = UnitValue(parts[1], "sensitivity", sensitivity);
    if (parts[2] == "Joypad") {
        controlMethod = ControlMethod::Joypad;
    } else {
        if (parts[2] != "Tilt") core::logError("settings file: control method \"" + parts[2] + "\" is unknown; using Tilt");
        controlMethod = ControlMethod::Tilt;
    }
}
