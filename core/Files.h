#pragma once
// Files: the three places the game reads and writes.
//
//  - the persistent data folder (save file, settings): read/write, SDL's pref
//    path by default, --data-dir overrides it;
//  - the read-only content folder "assets/" (pictures, sounds, fonts, texts),
//    read asynchronously through ContentLoader (core/ContentLoader.h);
//  - built-in resources "resources/" looked up by name (data assets such as
//    "GlobalDatabase", the string table sheet).
//
// All functions are plain and thread-safe except the setters, which run once
// at start-up before any worker thread exists.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace core::files {

// Persistent data folder, without a trailing slash. Created on first use.
const std::string& persistentDataPath();
void setPersistentDataPath(const std::string& dir);

// Where the shipped folders ("assets", "resources") are looked for, first
// match wins:
//   <exe>/../share/<shareName>/<name>   an installed game (any prefix)
//   <exe dir>/<name>                    a folder copied beside the binary
//   <sourceDir>/<name>                  a developer build, only while the
//                                       binary is inside binaryDir
// A candidate that exists but is not a folder is refused with a line in
// `refused` and the search goes on.
struct FolderSearch {
    std::filesystem::path executable;
    std::string shareName;  // empty: no installed layout
    std::string sourceDir, binaryDir;
};
struct FolderChoice {
    std::string path;  // empty: none found
    std::vector<std::string> refused;
};
FolderChoice chooseShippedFolder(const FolderSearch& search, const std::string& name);

// Folder of the read-only content ("assets"), without a trailing slash.
const std::string& contentRoot();
void setContentRoot(const std::string& dir);

// Folder for files the game can always make again (pictures rasterised from
// vector art), without a trailing slash; created on first write. A developer
// build keeps it in its build tree (shared by every run of that build);
// otherwise it is the per-user cache folder ($XDG_CACHE_HOME or ~/.cache),
// or "cache" in the persistent data folder when neither exists.
const std::string& cacheRoot();
void setCacheRoot(const std::string& dir);

// Folder of built-in resources ("resources"), without a trailing slash.
const std::string& resourcesRoot();
void setResourcesRoot(const std::string& dir);

bool exists(const std::string& path);
bool createDirectories(const std::string& path);
std::optional<std::string> readText(const std::string& path);

// Why files cannot be kept in `dir` (created when missing): it is a file,
// lies under a file, or cannot be written. Empty when it is usable. The
// check writes and removes one small probe file.
std::string folderProblem(const std::string& dir);
// folderProblem() of the persistent data folder, worked out once per
// folder. Empty while the folder is usable.
const std::string& persistentDataProblem();

// Writes through a temporary file in the same folder, flushes and renames it
// over `path`, so a crash or a full disk never leaves a half-written file.
// On failure the old file is untouched and false is returned.
bool writeTextAtomic(const std::string& path, const std::string& text);

// Built-in resource by name: tries "<resources>/<name>", then with ".json" and
// ".txt" appended. std::nullopt when none exists.
std::optional<std::string> loadResourceText(const std::string& name);

// Full path of a content file ("Sets/Set1/menu.jpg" -> "<assets>/Sets/Set1/menu.jpg").
std::string contentPath(const std::string& relative);

}  // namespace core::files
