/*
 * Works out where the game's folders are and does its plain file reading and writing. Each root
 * folder is resolved on first request, kept in one shared Roots object and returned by reference;
 * a setter called earlier wins over the search. Shipped folders are found relative to the running
 * binary, while the save and cache folders come from SDL and the environment. Filesystem queries
 * use the error_code forms, so a failure comes back as a value and not as an exception.
 */
#include "core/Files.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <vector>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <fcntl.h>
#include <unistd.h>

#include "core/Log.h"

namespace fs = std::filesystem;

namespace core::files {
namespace {

// The size check keeps a lone "/" intact, so "/data//" becomes "/data" but the root folder does
// not turn into an empty string.
std::string stripSlash(std::string s) {
    while (s.size() > 1 && (s.back() == '/' || s.back() == '\\')) s.pop_back();
    return s;
}

// Reads Linux's link to the running binary. An empty path means the link could not be read.
fs::path ownExecutable() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe;
}

// Compares whole path components, not characters, so "/build2/bin" is not inside "/build". A
// folder written as "/build/" ends in an empty component, which the second test accepts as a
// match. Only the text is compared; symbolic links are not followed.
bool isInside(const fs::path& inner, const fs::path& outer) {
    const fs::path a = inner.lexically_normal(), b = outer.lexically_normal();
    auto [ai, bi] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return bi == b.end() || (std::next(bi) == b.end() && bi->empty());
}

// When no candidate fits, the bare name is returned, which makes later paths relative to the
// working directory.
std::string findShippedFolder(const char* name) {
    FolderSearch search;
    search.executable = ownExecutable();
#ifdef BINGO_SHARE_NAME
    search.shareName = BINGO_SHARE_NAME;
#endif
#if defined(BINGO_SOURCE_DIR) && defined(BINGO_BINARY_DIR)
    search.sourceDir = BINGO_SOURCE_DIR;
    search.binaryDir = BINGO_BINARY_DIR;
#endif
    FolderChoice choice = chooseShippedFolder(search, name);
    for (const std::string& line : choice.refused) logError(line);
    if (choice.path.empty()) {
        logError(std::string("no ") + name + " folder found for " + search.executable.string());
        return name;
    }
    return choice.path;
}

// An empty path means "not resolved yet". The problem text is optional because an empty string
// there is a real answer: checked and usable.
struct Roots {
    std::string persistent;
    std::optional<std::string> persistentProblem;
    std::string content;
    std::string resources;
    std::string cache;
};

// The getters hand out references into this object, so a later setter also changes the text seen
// through a reference obtained before.
Roots& roots() {
    static Roots r;
    return r;
}

}  // namespace

// For "/opt/g/bin/game" and the name "assets", the order is "/opt/g/share/<shareName>/assets",
// then "/opt/g/bin/assets", then the source tree if allowed.
FolderChoice chooseShippedFolder(const FolderSearch& search, const std::string& name) {
    FolderChoice choice;
    std::vector<fs::path> candidates;
    const fs::path exeDir = search.executable.parent_path();
    if (!search.shareName.empty()) candidates.push_back(exeDir.parent_path() / "share" / search.shareName / name);
    candidates.push_back(exeDir / name);
    // The source tree only for a binary that still sits in the build tree it
    // was built in: an installed copy never reads a developer's checkout.
    if (!search.sourceDir.empty() && !search.binaryDir.empty() && isInside(exeDir, search.binaryDir))
        candidates.push_back(fs::path(search.sourceDir) / name);
    for (const fs::path& c : candidates) {
        std::error_code ec;
        const auto st = fs::status(c, ec);
        // A missing candidate is normal and is passed over silently; only something of the wrong
        // type is reported.
        if (ec || st.type() == fs::file_type::not_found) continue;
        if (st.type() != fs::file_type::directory) {
            choice.refused.push_back(c.string() + " is not a folder; not used as the " + name + " folder");
            continue;
        }
        choice.path = c.lexically_normal().string();
        return choice;
    }
    return choice;
}

// The build tree is tried first, then the environment. Values not starting with "/" are ignored,
// which also covers variables that are set but empty. Nothing is created here.
const std::string& cacheRoot() {
    auto& r = roots();
    if (r.cache.empty()) {
#ifdef BINGO_BINARY_DIR
        if (isInside(ownExecutable().parent_path(), BINGO_BINARY_DIR)) r.cache = std::string(BINGO_BINARY_DIR) + "/cache";
#endif
    }
    if (r.cache.empty()) {
        const char* xdg = std::getenv("XDG_CACHE_HOME");
        const char* home = std::getenv("HOME");
        if (xdg && *xdg == '/') r.cache = stripSlash(xdg) + "/bingo-quest";
        else if (home && *home == '/') r.cache = stripSlash(home) + "/.cache/bingo-quest";
        else r.cache = persistentDataPath() + "/cache";
    }
    return r.cache;
}

void setCacheRoot(const std::string& dir) { roots().cache = stripSlash(dir); }

const std::string& persistentDataPath() {
    auto& r = roots();
    if (r.persistent.empty()) {
        // SDL allocates this string and the caller must release it, so it is copied before
        // SDL_free. Without a pref path the working directory is used.
        char* pref = SDL_GetPrefPath("Brightleaf", "BingoQuest");
        r.persistent = pref ? stripSlash(pref) : std::string(".");
        SDL_free(pref);
    }
    return r.persistent;
}

void setPersistentDataPath(const std::string& dir) {
    roots().persistent = stripSlash(dir);
    // Forgets the verdict on the previous folder, so the next persistentDataProblem() probes the
    // new one.
    roots().persistentProblem.reset();
    createDirectories(roots().persistent);
}

const std::string& persistentDataProblem() {
    auto& r = roots();
    if (!r.persistentProblem) r.persistentProblem = folderProblem(persistentDataPath());
    return *r.persistentProblem;
}

// Works in three stages: look for a non-folder in the way, try to create the folder, then write a
// probe file. The first stage exists to give a more exact message than a failed creation would.
std::string folderProblem(const std::string& dir) {
    std::error_code ec;
    // Walk up to the nearest part that exists: a file there means the folder
    // can never be made, whatever the permissions.
    for (fs::path p = fs::path(dir); !p.empty(); p = p.parent_path()) {
        const auto st = fs::status(p, ec);
        if (st.type() == fs::file_type::not_found) {
            // The root is its own parent, so without this stop the walk would never end.
            if (p == p.parent_path()) break;
            continue;
        }
        if (st.type() != fs::file_type::directory)
            return p == fs::path(dir) ? "it is not a folder" : "it lies under " + p.string() + ", which is not a folder";
        break;
    }
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir, ec)) return "it cannot be created";
    // Permissions alone do not tell (a read-only mount, an administrator's
    // account): only a real write does.
    const std::string probe = dir + "/.write-check-" + std::to_string(getpid());
    // The process id in the name keeps two running copies from using the same probe.
    const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return std::string("it cannot be written (") + std::strerror(errno) + ")";
    // Creating an empty file can succeed on a full disk, so some bytes have to be written as well.
    const bool wrote = write(fd, "ok", 2) == 2;
    close(fd);
    unlink(probe.c_str());
    return wrote ? std::string() : "it cannot be written (no space left)";
}

const std::string& contentRoot() {
    auto& r = roots();
    if (r.content.empty()) r.content = findShippedFolder("assets");
    return r.content;
}

void setContentRoot(const std::string& dir) { roots().content = stripSlash(dir); }

const std::string& resourcesRoot() {
    auto& r = roots();
    if (r.resources.empty()) r.resources = findShippedFolder("resources");
    return r.resources;
}

void setResourcesRoot(const std::string& dir) { roots().resources = stripSlash(dir); }

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool createDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories() reports false for a folder that already existed, so the result is
    // judged by what is there afterwards.
    return fs::is_directory(path, ec);
}

// An empty file gives an empty string, while nullopt means it could not be opened or read.
std::optional<std::string> readText(const std::string& path) {
    // A folder opens like a file on Linux and then reads as empty text.
    std::error_code ec;
    if (fs::is_directory(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool writeTextAtomic(const std::string& path, const std::string& text) {
    const std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        logError("could not open " + tmp + " for writing");
        return false;
    }
    // Each step stands to the left of "&& ok", so it runs even after an earlier failure and the
    // file is always closed. fflush must precede fsync, because fsync does not see data still in
    // the stdio buffer. Both come before the rename, so the new name never points at text that has
    // not reached the disk.
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = (std::fflush(f) == 0) && ok;
    ok = (fsync(fileno(f)) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) {
        logError("could not write " + tmp);
        std::remove(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        logError("could not replace " + path);
        std::remove(tmp.c_str());
        return false;
    }
    // The rename lives in the folder: until the folder is on the disk too, a
    // power cut can bring the old file back.
    const std::string folder = fs::path(path).parent_path().string();
    // A bare file name has no parent part, so "." is opened. The file is already replaced at this
    // point, so a failed sync is only logged.
    const int dir = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        if (fsync(dir) != 0) logDebug("could not sync the folder of " + path);
        close(dir);
    }
    return true;
}

// The exact name is tried first, then the extensions in the listed order: with both "a.json" and
// "a.tsv" present, "a" loads the JSON file. Folders of that name are skipped. The first regular
// file decides, even if reading it fails.
std::optional<std::string> loadResourceText(const std::string& name) {
    const std::string base = resourcesRoot() + "/" + name;
    for (const char* ext : {"", ".json", ".txt", ".tsv"}) {
        std::error_code ec;
        std::string p = base + ext;
        if (fs::is_regular_file(p, ec)) return readText(p);
    }
    return std::nullopt;
}

std::string contentPath(const std::string& relative) { return contentRoot() + "/" + relative; }

}  // namespace core::files
