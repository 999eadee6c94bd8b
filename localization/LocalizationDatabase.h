#pragma once
// LocalizationDatabase: the string table every shown text goes through.
//
// Texts that contain "loctxt_" are keys and are replaced by their row's text
// in a language; every other text passes through untouched. The table is the
// built-in resource "LocalizationDatabase", a tab-separated sheet exported
// from the translators' spreadsheet, read once on first use and kept for the
// whole process (GetAsset). Other instances exist only in tests and tools.
#include <string>
#include <string_view>
#include <vector>

#include "localization/Localization_Entry.h"
#include "util/Localization_Language.h"

namespace core {
class GameObject;
}

class LocalizationDatabase {
public:
    static constexpr const char* kResourceName = "LocalizationDatabase";
    static constexpr int kSheetColumns = 15;

    std::string copiedFromSheets;  // the sheet text the rows are read from
    int numColumns = kSheetColumns;  // cells every row must have
    std::vector<Localization_Entry> localizedStrings;  // rows in sheet order

    // The process-wide table, loaded from the built-in resources on first call.
    static LocalizationDatabase& GetAsset();

    // Translation into the current language / into `language`, through
    // GetAsset(). `go`, the object asking, does not change the answer.
    static std::string TranslateString(std::string_view text, const core::GameObject* go = nullptr);
    static std::string TranslateString(std::string_view text, Localization_Language language,
                                       const core::GameObject* go = nullptr);

    // The lookup itself, on this table: a text without "loctxt_" is returned
    // as it is without touching the rows; a key gives the first row with
    // exactly that id; an unknown key is returned as it is.
    std::string Translate(std::string_view text, Localization_Language language) const;

    // Rebuilds localizedStrings from copiedFromSheets. A row with the wrong
    // number of cells is logged and skipped; reading goes on.
    void ReadStrings();
    // Marks the asset changed for an authoring tool; the game has none.
    void DoSetDirty() {}

    // Plugs this table into the lower layers that show texts but cannot
    // include it (powerup names); start-up calls it once.
    static void InstallTranslationHooks();

    // A table read from sheet text.
    static LocalizationDatabase FromSheet(std::string sheet, int numColumns = kSheetColumns);
};
