#pragma once
// The thirteen languages of the game's texts. Stored in the save file as its
// integer value, so the order never changes.
#include <cstdint>

enum class Localization_Language : int32_t {
    English = 0,
    French = 1,
    German = 2,
    Spanish = 3,
    Russian = 4,
    Bulgarian = 5,
    Danish = 6,
    Hungarian = 7,
    Dutch = 8,
    Portuguese = 9,
    Czech = 10,
    Italian = 11,
    Korean = 12,
    Max = 13,  // count of languages, not a language
};
