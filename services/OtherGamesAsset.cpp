/*
 * Keeps a catalogue of links to other games, filled from a JSON resource or from pasted
 * spreadsheet text. GetAsset loads the resource once through FromJson, which reads rows one by one
 * and drops the refused ones, so one bad row does not cost the catalogue. ImportFromSheets instead
 * rebuilds buttonLinks from tab-separated cells, with the same check on store ids. The lookups and
 * the platform lists read buttonLinks, while test rows stay apart until CopyTestLinks puts them in
 * its place.
 */
#include "services/OtherGamesAsset.h"

#include <algorithm>
#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/Files.h"
#include "core/Log.h"
#include "services/ZvLinks.h"

namespace {

struct GroupName {
    const char* name;
    uint32_t bit;
};
constexpr std::array kGroups{GroupName{"Arcade", OtherGamesAsset::Arcade},     GroupName{"Puzzle", OtherGamesAsset::Puzzle},
                             GroupName{"Strategy", OtherGamesAsset::Strategy}, GroupName{"Racing", OtherGamesAsset::Racing},
                             GroupName{"Zombies", OtherGamesAsset::Zombies},   GroupName{"Biblical", OtherGamesAsset::Biblical},
                             GroupName{"Wordsearch", OtherGamesAsset::Wordsearch}};

// Changes only A to Z and leaves other bytes alone, so UTF-8 names stay intact whatever the
// locale.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return s;
}

std::optional<OtherGamesAsset>& Slot() {
    static std::optional<OtherGamesAsset> asset;
    return asset;
}
// Kept apart from Slot, because an empty slot may also mean that loading was tried and failed.
bool& Loaded() {
    static bool loaded = false;
    return loaded;
}

// A missing key and a value of another type both read as empty text.
std::string Text(const nlohmann::json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Accepts a ready bit mask or a list of names: ["Arcade", "Racing"] gives Arcade | Racing. A
// negative number or a single string gives 0.
uint32_t Groups(const nlohmann::json& j) {
    const auto it = j.find("groups");
    if (it == j.end()) return OtherGamesAsset::None;
    if (it->is_number_unsigned()) return it->get<uint32_t>();
    uint32_t mask = 0;
    if (it->is_array())
        for (const auto& g : *it)
            if (g.is_string()) mask |= OtherGamesAsset::GroupByName(g.get<std::string>());
    return mask;
}

using Link = OtherGamesAsset::OtherGamesButtonLink;

// The text fields of a row and of the catalogue, under their keys in the file.
constexpr std::array<std::pair<const char*, std::string Link::*>, 9> kRowTexts{{
    {"id", &Link::id},
    {"displayText", &Link::displayText},
    {"image", &Link::image},
    {"imageOverlay", &Link::imageOverlay},
    {"id_googlePlay", &Link::id_googlePlay},
    {"id_amazon", &Link::id_amazon},
    {"id_ios", &Link::id_ios},
    {"id_pc", &Link::id_pc},
    {"id_firetv", &Link::id_firetv},
}};
// Pairs each key with a member pointer, so FromJson fills these fields in one loop; a new link
// needs its entry here to be read.
constexpr std::array<std::pair<const char*, std::string OtherGamesAsset::*>, 5> kCatalogueTexts{{
    {"link_googlePlay", &OtherGamesAsset::link_googlePlay},
    {"link_amazon", &OtherGamesAsset::link_amazon},
    {"link_ios", &OtherGamesAsset::link_ios},
    {"link_pc", &OtherGamesAsset::link_pc},
    {"link_firetv", &OtherGamesAsset::link_firetv},
}};

// The first of a row's store ids that could leave its link; nullptr when
// all are plain. Both ways of reading rows refuse such a row.
const std::string* UnsafeStoreId(const Link& r) {
    for (const std::string* id : {&r.id_googlePlay, &r.id_amazon, &r.id_ios, &r.id_pc, &r.id_firetv})
        if (!OtherGamesAsset::IsSafeStoreId(*id)) return id;
    return nullptr;
}

// One row; nullopt (logged) when one of its store ids could leave its link.
std::optional<Link> Row(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    Link r;
    for (const auto& [key, field] : kRowTexts) r.*field = Text(j, key);
    r.groups = Groups(j);
    // A row that does not mention "active" counts as active.
    r.active = j.value("active", true);
    if (const std::string* id = UnsafeStoreId(r)) {
        core::logError("OtherGamesAsset: row \"" + r.id + "\" has a store id that is not a plain id: \"" + *id + "\"");
        return std::nullopt;
    }
    return r;
}

std::vector<OtherGamesAsset::OtherGamesButtonLink> Rows(const nlohmann::json& j, const char* key) {
    std::vector<OtherGamesAsset::OtherGamesButtonLink> out;
    const auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return out;
    for (const auto& row : *it)
        if (auto r = Row(row)) out.push_back(std::move(*r));
    return out;
}

}  // namespace

// The match is exact, case included: "puzzle" gives None.
uint32_t OtherGamesAsset::GroupByName(const std::string& name) {
    for (const auto& g : kGroups)
        if (name == g.name) return g.bit;
    return None;
}

// Letters, digits, dot, underscore and hyphen pass, so an id cannot bring a slash, a question mark
// or a space into a link. Empty text passes too, which lets a row leave out stores it is not in.
bool OtherGamesAsset::IsSafeStoreId(const std::string& id) {
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

// A short label for lists, such as "puzzle_x [GOOG](a.b) [IOS]". An inactive row shows just the
// mark and its id.
std::string OtherGamesAsset::OtherGamesButtonLink::ToString() const {
    if (!active) return "[X] " + id;
    std::string s = id;
    if (!id_googlePlay.empty()) s += " [GOOG](" + id_googlePlay + ")";
    if (!id_amazon.empty()) s += " [AMAZ]";
    if (!id_ios.empty()) s += " [IOS]";
    if (!id_firetv.empty()) s += " [FIRETV]";
    return s;
}

std::optional<OtherGamesAsset> OtherGamesAsset::FromJson(const std::string& text) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        core::logError("OtherGamesAsset: not a JSON object");
        return std::nullopt;
    }
    OtherGamesAsset a;
    a.version = j.value("version", 0);
    a.buttonLinks = Rows(j, "buttonLinks");
    a.testButtonLinks = Rows(j, "testButtonLinks");
    for (const auto& [key, field] : kCatalogueTexts) a.*field = Text(j, key);
    return a;
}

const OtherGamesAsset* OtherGamesAsset::GetAsset() {
    if (!Loaded()) {
        // Set before loading, so a missing or malformed resource is tried and logged once.
        Loaded() = true;
        if (const auto text = core::files::loadResourceText(kResourceName)) Slot() = FromJson(*text);
        else core::logDebug(std::string("no ") + kResourceName + " in this build");
    }
    // Points into the slot itself, so a later SetAsset changes or ends what the caller holds.
    return Slot() ? &*Slot() : nullptr;
}

void OtherGamesAsset::SetAsset(std::optional<OtherGamesAsset> asset) {
    // Marks the load as done, so an empty asset makes GetAsset return nullptr instead of reading
    // the resource.
    Loaded() = true;
    Slot() = std::move(asset);
}

std::vector<OtherGamesAsset::OtherGamesButtonLink> OtherGamesAsset::GetPlatformList() const {
    return GetPlatformList(ZvLinks::IsIOS());
}

// Returns copies in catalogue order, leaving out inactive rows and rows without an id for the
// chosen store.
std::vector<OtherGamesAsset::OtherGamesButtonLink> OtherGamesAsset::GetPlatformList(bool iOS) const {
    std::vector<OtherGamesButtonLink> out;
    for (const auto& r : buttonLinks)
        if (r.active && !(iOS ? r.id_ios : r.id_googlePlay).empty()) out.push_back(r);
    return out;
}

// The first match wins when ids repeat, and inactive rows are found too. The pointer goes into
// buttonLinks, so it must not be kept across an import or CopyTestLinks.
const OtherGamesAsset::OtherGamesButtonLink* OtherGamesAsset::GetOtherGamesLinkByID(const std::string& id) const {
    for (const auto& r : buttonLinks)
        if (r.id == id) return &r;
    return nullptr;
}

void OtherGamesAsset::ImportFromSheets() {
    std::string text = importStringFromSheets;
    // Line ends in either order become one tab, lone ones too.
    std::string flat;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // Skips the second half of a mixed pair only: "\r\n" gives one tab, while "\n\n" gives
            // two and so an empty cell.
            if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c) ++i;
            flat += '\t';
        } else {
            flat += c;
        }
    }
    import_SplitStrings.clear();
    size_t start = 0;
    for (;;) {
        const size_t tab = flat.find('\t', start);
        // Empty cells are kept, since the position alone tells which column a cell belongs to:
        // "a\t\tb" gives "a", "" and "b".
        import_SplitStrings.push_back(flat.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    constexpr int kCells = 5;
    // Whole division drops an unfinished last row. Two full rows with a final line end make 11
    // cells, which is still 2 rows.
    import_numRows = static_cast<int>(import_SplitStrings.size()) / kCells;
    auto cell = [&](int row, int field) -> std::string {
        const size_t k = static_cast<size_t>(row) * kCells + static_cast<size_t>(field);
        // Row 1, field 2 is cell 7. A field index outside 0 to 4 reads as empty instead of
        // reaching into a neighbouring row.
        return field >= 0 && field < kCells && k < import_SplitStrings.size() ? import_SplitStrings[k] : std::string();
    };
    // The import replaces the list rather than adding to it; empty text makes no full row and
    // leaves the list empty.
    buttonLinks.clear();
    for (int row = 0; row < import_numRows; ++row) {
        orig_type = cell(row, fieldIndex_type);
        orig_name = cell(row, fieldIndex_name);
        orig_googleplay = cell(row, fieldIndex_googleplay);
        orig_underground = cell(row, fieldIndex_underground);
        orig_firetv = cell(row, fieldIndex_firetv);
        // Type "Puzzle" and name "Word Game" give "puzzle_word game"; spaces are kept.
        orig_id = Lower(orig_type) + "_" + Lower(orig_name);
        OtherGamesButtonLink r;
        r.id = orig_id;
        // Looks up the type as written, not in lower case, because the group names are
        // case-sensitive.
        r.groups = GroupByName(orig_type);
        r.displayText = orig_name;
        r.id_googlePlay = orig_googleplay;
        r.id_amazon = orig_underground;
        r.id_firetv = orig_firetv;
        // A refused row is logged with its number counted from 1, and the import goes on with the
        // next.
        if (!UnsafeStoreId(r)) buttonLinks.push_back(std::move(r));
        else core::logError("OtherGamesAsset import: row " + std::to_string(row + 1) + " has a store id that is not a plain id");
    }
}

// Copies the test rows, so later changes to buttonLinks leave testButtonLinks as it was.
void OtherGamesAsset::CopyTestLinks() { buttonLinks = testButtonLinks; }

void OtherGamesAsset::SetAllActive(bool active) {
    for (auto& r : buttonLinks) r.active = active;
}

void OtherGamesAsset::StripPackagePrefix() {
    const std::string prefix = kPackagePrefix;
    // Matches at the start only: an id with the prefix further in, or without it, is unchanged.
    for (auto& r : buttonLinks)
        if (r.id_googlePlay.rfind(prefix, 0) == 0) r.id_googlePlay.erase(0, prefix.size());
}
