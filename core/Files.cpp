#include "core/Files.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "core/Log.h"

namespace fs = std::filesystem;

namespace core::files {
namespace {

std::string stripSlash(std::string s) {
    while (s.size() > 1 && (s.back() == '/' || s.back() == '\\')) s.pop_back();
    return s;
}

// A shipped build keeps its folders beside the executable; a developer build
// (build/bingo) finds them in the source tree it was built from.
std::string findShippedFolder(const char* name) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && fs::is_directory(exe.parent_path() / name, ec)) return (exe.parent_path() / name).string();
#ifdef BINGO_SOURCE_DIR
    return std::string(BINGO_SOURCE_DIR) + "/" + name;
#else
    return name;
#endif
}

struct Roots {
    std::string persistent;
    std::string content;
    std::string resources;
};

Roots& roots() {
    static Roots r;
    return r;
}

}  // namespace

const std::string& persistentDataPath() {
    auto& r = roots();
    if (r.persistent.empty()) {
        char* pref = SDL_GetPrefPath("Brightleaf", "BingoQuest");
        r.persistent = pref ? stripSlash(pref) : std::string(".");
        SDL_free(pref);
    }
    return r.persistent;
}

void setPersistentDataPath(const std::string& dir) {
    roots().persistent = stripSlash(dir);
    createDirectories(roots().persistent);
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
    return fs::is_directory(path, ec);
}

std::optional<std::string> readText(const std::string& path) {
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
    return true;
}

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
