#pragma once
// Brackenloom::AndroidTools: the static calls into the maker's Android
// plug-in for data shared between its apps. No screen of the game calls
// them; they are kept so the plug-in can be attached on Android.
//
// The calls go to an installed SharedDataPlugin. Without one (the desktop
// build) every call reports "not available": loads give a null JSON value
// and the calls with a result answer false. Nothing is logged about the
// arguments, since the login call carries a password hash.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Brackenloom {

// The plug-in side: one method per call of the Android entry class.
class SharedDataPlugin {
public:
    virtual ~SharedDataPlugin() = default;
    virtual std::string sharedDataLoad() = 0;
    virtual void sharedDataSave(const std::string& dataJSON) = 0;
    virtual void sharedLoginSave(const std::string& username, const std::string& passwordHash) = 0;
    virtual bool unlockWallpaper(const std::string& artset, const std::string& wallpaperID) = 0;
    virtual bool resetWallpapers(const std::string& artset, const std::string& initArray) = 0;
};

class AndroidTools {
public:
    // Installs the plug-in (Android start-up); nullptr removes it.
    static void SetPlugin(std::unique_ptr<SharedDataPlugin> plugin);
    static bool IsAvailable();

    // The plug-in's text parsed as JSON; null when not available or not JSON.
    static nlohmann::json sharedDataLoad();
    static void sharedDataSave(const nlohmann::json& dataJSON);
    static void sharedLoginSave(const std::string& username, const std::string& passwordHash);
    static bool unlockWallpaper(const std::string& artset, const std::string& wallpaperID);
    // `initArray` holds wallpaper ids; passed on as a JSON array of strings.
    static bool resetWallpapers(const std::string& artset, const std::vector<std::string>& initArray);
};

}  // namespace Brackenloom
