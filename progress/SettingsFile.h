#pragma once
// SettingsFile: the player's settings beside the save,
// "<save folder>/Settings.txt", one "key=value" line per setting. Settings
// are not part of the save record: clearing the save keeps them, and a
// broken settings file costs only the settings.
//
// Each write rewrites the file atomically and keeps every other key.
#include <optional>
#include <string>

namespace SettingsFile {

std::string FileName();
// nullopt when the file or the key is missing.
std::optional<std::string> Read(const std::string& key);
// False (and an error line) when the file could not be written.
bool Write(const std::string& key, const std::string& value);

}  // namespace SettingsFile
