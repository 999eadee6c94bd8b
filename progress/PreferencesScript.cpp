#include "progress/PreferencesScript.h"

#include <charconv>

#include "progress/SettingsFile.h"

namespace {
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
