#include "localization/LocalizationDatabase.h"

#include <array>
#include <optional>

#include "core/Files.h"
#include "core/Log.h"
#include "progress/GameVars.h"
#include "progress/PowerupDatabase.h"

namespace {

constexpr std::string_view kKeyMarker = "loctxt_";

// Field filled from each sheet column; column 13 holds translators' notes
// and is not read. The order is the spreadsheet's, not the enumeration's.
constexpr std::array<std::string Localization_Entry::*, LocalizationDatabase::kSheetColumns> kColumns = {
    &Localization_Entry::id,        &Localization_Entry::english,   &Localization_Entry::italian,
    &Localization_Entry::czech,     &Localization_Entry::spanish,   &Localization_Entry::german,
    &Localization_Entry::french,    &Localization_Entry::russian,   &Localization_Entry::bulgarian,
    &Localization_Entry::danish,    &Localization_Entry::hungarian, &Localization_Entry::dutch,
    &Localization_Entry::portuguese, nullptr,                       &Localization_Entry::korean,
};

// Any CR or LF ends a row. A CR LF pair is one break, but longer runs keep
// their empty rows: after turning CRs into LFs, each pair of LFs becomes one
// in a single left-to-right pass.
std::string normaliseBreaks(std::string_view text) {
    std::string lf(text);
    for (char& c : lf)
        if (c == '\r') c = '\n';
    std::string out;
    out.reserve(lf.size());
    for (size_t i = 0; i < lf.size(); ++i) {
        out += lf[i];
        if (lf[i] == '\n' && i + 1 < lf.size() && lf[i + 1] == '\n') ++i;
    }
    return out;
}

// Splits at every `sep`, keeping empty pieces (so "a\t\tb" has three cells).
std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == sep) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

Localization_Entry entryFromCells(const std::vector<std::string_view>& cells) {
    Localization_Entry e;
    for (size_t col = 0; col < kColumns.size() && col < cells.size(); ++col)
        if (kColumns[col]) e.*kColumns[col] = std::string(cells[col]);
    return e;
}

LocalizationDatabase loadAsset() {
    std::optional<std::string> sheet = core::files::loadResourceText(LocalizationDatabase::kResourceName);
    if (!sheet) {
        core::logError(std::string("string table \"") + LocalizationDatabase::kResourceName +
                       "\" is missing; keys will show as they are");
        return {};
    }
    return LocalizationDatabase::FromSheet(std::move(*sheet));
}

}  // namespace

LocalizationDatabase& LocalizationDatabase::GetAsset() {
    static LocalizationDatabase asset = loadAsset();
    return asset;
}

void LocalizationDatabase::InstallTranslationHooks() {
    PowerupDatabaseItem::translate = [](const std::string& key) { return TranslateString(key); };
}

std::string LocalizationDatabase::TranslateString(std::string_view text, const core::GameObject* /*go*/) {
    return TranslateString(text, GameVars::GetCurrentLanguage());
}

std::string LocalizationDatabase::TranslateString(std::string_view text, Localization_Language language,
                                                  const core::GameObject* /*go*/) {
    // Ordinary texts are the common case and some screens translate every
    // frame: decide on the marker before touching the table.
    if (text.find(kKeyMarker) == std::string_view::npos) return std::string(text);
    return GetAsset().Translate(text, language);
}

std::string LocalizationDatabase::Translate(std::string_view text, Localization_Language language) const {
    if (text.find(kKeyMarker) == std::string_view::npos) return std::string(text);
    for (const Localization_Entry& e : localizedStrings)
        if (e.id == text) return e.GetString(language);
    return std::string(text);
}

void LocalizationDatabase::ReadStrings() {
    const std::string text = normaliseBreaks(copiedFromSheets);
    const std::vector<std::string_view> rows = split(text, '\n');
    core::logTrace(" num lines " + std::to_string(rows.size()));

    localizedStrings.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::vector<std::string_view> cells = split(rows[i], '\t');
        core::logTrace("line split " + std::to_string(cells.size()));
        if (static_cast<int>(cells.size()) != numColumns) {
            core::logError("wrong column size on line " + std::to_string(i));
            continue;
        }
        localizedStrings.push_back(entryFromCells(cells));
    }
}

LocalizationDatabase LocalizationDatabase::FromSheet(std::string sheet, int numColumns) {
    LocalizationDatabase db;
    db.copiedFromSheets = std::move(sheet);
    db.numColumns = numColumns;
    db.ReadStrings();
    return db;
}
