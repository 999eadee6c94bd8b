/*
 * Builds the save paths and wraps GameVars saving and resetting.
 */
#include "progress/SaveData.h"

#include "core/Files.h"
#include "progress/GameVars.h"

std::string SaveData::GetSaveFilePathName() { return core::files::persistentDataPath() + "/SaveGame"; }

std::string SaveData::GetSaveFullName(const std::string& chunkName, int32_t saveFileVersion) {
    return GetSaveFilePathName() + "/" + chunkName + "_" + std::to_string(saveFileVersion) + ".txt";
}

// Must build the same name as GetSaveFullName, or a written save would not be found.
std::string SaveData::GetLoadFullName(const std::string& chunkName, int32_t loadFileVersion) {
    return GetSaveFilePathName() + "/" + chunkName + "_" + std::to_string(loadFileVersion) + ".txt";
}

bool SaveData::LocalSaveAll() {
    auto& hooks = GameVars::timeHooks;
    // Either hook may be unset; without a getter the previous scale is taken as 1.
    const float previous = hooks.getTimeScale ? hooks.getTimeScale() : 1.f;
    if (hooks.setTimeScale) hooks.setTimeScale(0.f);
    const bool ok = GameVars::LocalSave();
    if (hooks.setTimeScale) hooks.setTimeScale(previous);
    return ok;
}

bool SaveData::ResetEverything() {
    GameVars::DoReset();
    // Must come before the save, which it permits to replace an unreadable file.
    GameVars::bingo.AllowSaveOverUnreadable();
    return LocalSaveAll();
}
