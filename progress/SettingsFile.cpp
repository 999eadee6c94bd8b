/*
 * Looks settings up and stores them by going through the whole text file on each call. Nothing is
 * cached, so a read sees whatever the last successful write left on disk. A write rebuilds the
 * text without the key's old line and puts the new one at the end.
 */
#include "progress/SettingsFile.h"

#include <sstream>

#include "core/Files.h"
#include "core/Log.h"
#include "progress/SaveData.h"

namespace SettingsFile {

std::string FileName() { return SaveData::GetSaveFilePathName() + "/Settings.txt"; }

std::optional<std::string> Read(const std::string& key) {
    auto text = core::files::readText(FileName());
    if (!text) return std::nullopt;
    const std::string prefix = key + "=";
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();  // a file saved with CR LF
        // The prefix includes the equals sign, so the key "sfx" does not match a line
        // "sfxVolume=1". The first match wins, and its value may itself contain "=".
        if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
    }
    return std::nullopt;
}

bool Write(const std::string& key, const std::string& value) {
    const std::string name = FileName();
    const std::string prefix = key + "=";
    std::string out;
    if (auto old = core::files::readText(name)) {
        std::istringstream in(*old);
        // Leaves out every line of this key, duplicates included, and drops empty lines.
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line.rfind(prefix, 0) != 0) out += line + "\n";
    }
    out += prefix + value + "\n";
    // An unusable data folder was told once at start-up.
    if (!core::files::persistentDataProblem().empty()) return false;
    core::files::createDirectories(SaveData::GetSaveFilePathName());
    if (!core::files::writeTextAtomic(name, out)) {
        core::logError("could not store the setting " + key + " in " + name);
        return false;
    }
    return true;
}

}  // namespace SettingsFile
