/*
 * Reads and rewrites one switch in a settings file that also holds other lines. Save starts from
 * the file's present contents rather than from what Load saw, so other lines changed in between
 * survive.
 */
#include "progress/AssistSettings.h"

#include <sstream>

#include "core/Files.h"
#include "core/Log.h"
#include "progress/PreferencesScript.h"
#include "progress/SaveData.h"

void AssistSettings::Load() {
    autoDaub = false;
    const auto text = core::files::readText(PreferencesScript::SettingsFileName());
    if (!text) return;
    const std::string prefix = std::string(kAutoDaubKey) + "=";
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
        // A file with CRLF line ends leaves '\r' after getline, and "1\r" would not equal "1".
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Searching from position 0 tests the line's start; the "=" in the prefix keeps longer
        // keys from matching.
        if (line.rfind(prefix, 0) != 0) continue;
        const std::string value = line.substr(prefix.size());
        if (value == "1") autoDaub = true;
        else if (value != "0") core::logError("settings file: " + prefix + value + " is not 0 or 1; auto-daub is off");
    }
}

bool AssistSettings::Save() {
    const std::string name = PreferencesScript::SettingsFileName();
    const std::string prefix = std::string(kAutoDaubKey) + "=";
    std::string out;
    if (auto old = core::files::readText(name)) {
        std::istringstream in(*old);
        // Old lines of this key are left out, so the one appended below is the only one; empty
        // lines go too.
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line.rfind(prefix, 0) != 0) out += line + "\n";
    }
    out += prefix + (autoDaub ? "1" : "0") + "\n";
    core::files::createDirectories(SaveData::GetSaveFilePathName());
    if (!core::files::writeTextAtomic(name, out)) {
        core::logError("could not store the assist settings in " + name);
        return false;
    }
    return true;
}
