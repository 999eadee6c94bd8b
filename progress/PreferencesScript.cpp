#include "progress/PreferencesScript.h"

#include <charconv>
#include <sstream>

#include "core/Files.h"
#include "core/Log.h"
#include "progress/SaveData.h"

namespace {
std::string shortDecimal(float v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}
}  // namespace

std::string PreferencesScript::SettingsFileName() { return SaveData::GetSaveFilePathName() + "/Settings.txt"; }

std::string PreferencesScript::ValueText() {
    const char* method = controlMethod == ControlMethod::Joypad ? "Joypad" : "Tilt";
    return shortDecimal(sfxVolume) + "#" + shortDecimal(sensitivity) + "#" + method;
}

bool PreferencesScript::Save() {
    const std::string name = SettingsFileName();
    const std::string prefix = std::string(key) + "=";
    std::string out;
    if (auto old = core::files::readText(name)) {
        std::istringstream in(*old);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.rfind(prefix, 0) != 0) out += line + "\n";
        }
    }
    out += prefix + ValueText() + "\n";
    core::files::createDirectories(SaveData::GetSaveFilePathName());
    if (!core::files::writeTextAtomic(name, out)) {
        core::logError("could not store the control preferences in " + name);
        return false;
    }
    return true;
}
