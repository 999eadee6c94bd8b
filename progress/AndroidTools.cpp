/*
 * Forwards static calls to one process-wide plug-in, answering null or false when none is
 * installed. JSON crosses to the plug-in as text, dumped on the way out and parsed on the way in.
 */
#include "progress/AndroidTools.h"

#include "core/Log.h"

namespace Brackenloom {
namespace {
// Built on first use, so no static initialisation order matters. The reference lets SetPlugin
// replace the owner, which destroys the previous plug-in.
std::unique_ptr<SharedDataPlugin>& plugin() {
    static std::unique_ptr<SharedDataPlugin> p;
    return p;
}
}  // namespace

void AndroidTools::SetPlugin(std::unique_ptr<SharedDataPlugin> p) { plugin() = std::move(p); }
bool AndroidTools::IsAvailable() { return plugin() != nullptr; }

nlohmann::json AndroidTools::sharedDataLoad() {
    if (!plugin()) return nullptr;
    const std::string text = plugin()->sharedDataLoad();
    // The last argument turns exceptions off: malformed text gives a discarded value, turned into
    // null below.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        core::logError("shared data from the plug-in is not JSON");
        return nullptr;
    }
    return j;
}

void AndroidTools::sharedDataSave(const nlohmann::json& dataJSON) {
    if (plugin()) plugin()->sharedDataSave(dataJSON.dump());
}

void AndroidTools::sharedLoginSave(const std::string& username, const std::string& passwordHash) {
    if (plugin()) plugin()->sharedLoginSave(username, passwordHash);
}

bool AndroidTools::unlockWallpaper(const std::string& artset, const std::string& wallpaperID) {
    return plugin() ? plugin()->unlockWallpaper(artset, wallpaperID) : false;
}

bool AndroidTools::resetWallpapers(const std::string& artset, const std::vector<std::string>& initArray) {
    return plugin() ? plugin()->resetWallpapers(artset, nlohmann::json(initArray).dump()) : false;
}

}  // namespace Brackenloom
