#pragma once
// Localization_Entry: one row of the string table, a key and its text in
// each of the thirteen languages. Plain value; the database owns the rows.
#include <string>

#include "util/Localization_Language.h"

struct Localization_Entry {
    std::string id;  // the key, "loctxt_..."
    std::string english;
    std::string french;
    std::string german;
    std::string spanish;
    std::string russian;
    std::string bulgarian;
    std::string danish;
    std::string hungarian;
    std::string dutch;
    std::string portuguese;
    std::string czech;
    std::string italian;
    std::string korean;

    // The text of `language`; "[NOT FOUND]" for anything that is not one of
    // the thirteen (Max included), so a bad value shows up on screen.
    const std::string& GetString(Localization_Language language) const;
    // Debug form: "[id]  english  ".
    std::string ToString() const;
};
