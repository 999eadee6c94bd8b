#pragma once
// AssistSettings: the player's assist switches, kept in the settings file
// beside the control preferences (one "key=value" line each), not in the
// save record: clearing the saved game keeps them, and the save file's form
// never changes for them.
//
//   AutoDaub=1   called numbers on the cards are daubed for the player a
//                moment after the call (for players who cannot tap fast)
//
// Process-wide values; the start-up loads them once.
#include <string>

class AssistSettings {
public:
    static constexpr const char* kAutoDaubKey = "AutoDaub";
    // Seconds between a call and the assist's daub of its cells.
    static constexpr float kAutoDaubDelay = 0.9f;

    static inline bool autoDaub = false;

    // Reads the file; a missing file or line keeps the default (off), a
    // value other than 0 or 1 is logged and read as off.
    static void Load();
    // Writes the switches; the file's other lines are kept. False (with an
    // error log line) when the file could not be written.
    static bool Save();
};
