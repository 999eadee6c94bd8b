#pragma once
// SaveData: the save file's names and the two whole-game entry points,
// save everything and reset everything. Stateless.
//
// The one save file is "<persistent data>/SaveGame/GameVars_1.txt".
#include <cstdint>
#include <string>

class SaveData {
public:
    // The save folder: the persistent data folder + "/SaveGame".
    static std::string GetSaveFilePathName();
    static std::string GetSaveFullName(const std::string& chunkName, int32_t saveFileVersion);
    static std::string GetLoadFullName(const std::string& chunkName, int32_t loadFileVersion);

    // Saves now, holding the engine time scale at 0 during the write and
    // putting the previous one back afterwards. False when the write failed
    // (the previous save is then untouched).
    static bool LocalSaveAll();
    // New game: resets the game variables and saves the reset at once, over
    // a save file that could not be read too (the player chose to start over).
    static bool ResetEverything();
};
