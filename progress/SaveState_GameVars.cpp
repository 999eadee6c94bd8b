#include "progress/SaveState_GameVars.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <variant>
#include <vector>

#include "core/Log.h"

namespace {

using Record = SaveState_GameVars;
using json = nlohmann::json;

// One entry per saved field, in file order; both writing and reading walk
// this table, so the two can never disagree about names or order.
using FieldPtr = std::variant<int32_t Record::*, float Record::*, bool Record::*, Localization_Language Record::*,
                              SerializableIntArray Record::*, SerializableBoolArray Record::*>;
struct Field {
    const char* name;
    FieldPtr ptr;
};

const std::vector<Field>& fields() {
    static const std::vector<Field> table = {
        {"imageHasBeenViewed", &Record::imageHasBeenViewed},
        {"levelBonusesHaveBeenTaken", &Record::levelBonusesHaveBeenTaken},
        {"currentImageRevealedItems", &Record::currentImageRevealedItems},
        {"currentImageBeingRevealed", &Record::currentImageBeingRevealed},
        {"numBingos", &Record::numBingos},
        {"lastHighestLevelUnlocked", &Record::lastHighestLevelUnlocked},
        {"levelSelectMapPosition", &Record::levelSelectMapPosition},
        {"imageHasBeenViewed_path2", &Record::imageHasBeenViewed_path2},
        {"levelBonusesHaveBeenTaken_path2", &Record::levelBonusesHaveBeenTaken_path2},
        {"currentImageRevealedItems_path2", &Record::currentImageRevealedItems_path2},
        {"currentImageBeingRevealed_path2", &Record::currentImageBeingRevealed_path2},
        {"numBingos_path2", &Record::numBingos_path2},
        {"lastHighestLevelUnlocked_path2", &Record::lastHighestLevelUnlocked_path2},
        {"levelSelectMapPosition_path2", &Record::levelSelectMapPosition_path2},
        {"imageHasBeenViewed_path3", &Record::imageHasBeenViewed_path3},
        {"levelBonusesHaveBeenTaken_path3", &Record::levelBonusesHaveBeenTaken_path3},
        {"currentImageRevealedItems_path3", &Record::currentImageRevealedItems_path3},
        {"currentImageBeingRevealed_path3", &Record::currentImageBeingRevealed_path3},
        {"numBingos_path3", &Record::numBingos_path3},
        {"lastHighestLevelUnlocked_path3", &Record::lastHighestLevelUnlocked_path3},
        {"levelSelectMapPosition_path3", &Record::levelSelectMapPosition_path3},
        {"imageHasBeenViewed_path4", &Record::imageHasBeenViewed_path4},
        {"levelBonusesHaveBeenTaken_path4", &Record::levelBonusesHaveBeenTaken_path4},
        {"currentImageRevealedItems_path4", &Record::currentImageRevealedItems_path4},
        {"currentImageBeingRevealed_path4", &Record::currentImageBeingRevealed_path4},
        {"numBingos_path4", &Record::numBingos_path4},
        {"lastHighestLevelUnlocked_path4", &Record::lastHighestLevelUnlocked_path4},
        {"levelSelectMapPosition_path4", &Record::levelSelectMapPosition_path4},
        {"landTokens", &Record::landTokens},
        {"maxLandUnlocked", &Record::maxLandUnlocked},
        {"numPuzzlePiecesOwned", &Record::numPuzzlePiecesOwned},
        {"numTreasureOwned", &Record::numTreasureOwned},
        {"numKeys", &Record::numKeys},
        {"numLuckyCharmsOwned", &Record::numLuckyCharmsOwned},
        {"dailyBingoNumberLastDay", &Record::dailyBingoNumberLastDay},
        {"currentCallSpeedIndex", &Record::currentCallSpeedIndex},
        {"hasShownGameComplete", &Record::hasShownGameComplete},
        {"hasShownFirstTimeHelp", &Record::hasShownFirstTimeHelp},
        {"hasShownIngameHelp", &Record::hasShownIngameHelp},
        {"cash", &Record::cash},
        {"sfxVolume", &Record::sfxVolume},
        {"musicVolume", &Record::musicVolume},
        {"voVolume", &Record::voVolume},
        {"beenRated", &Record::beenRated},
        {"numRatingStarts", &Record::numRatingStarts},
        {"currentLanguage", &Record::currentLanguage},
        {"statsLevels", &Record::statsLevels},
        {"zoneIndex", &Record::zoneIndex},
        {"questPathIndex", &Record::questPathIndex},
        {"questSetIndex", &Record::questSetIndex},
    };
    return table;
}

// ---- writing ---------------------------------------------------------------

void appendInt(std::string& out, int32_t v) {
    char buf[16];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, res.ptr);
}

// Shortest text that reads back as the same float; whole values keep a ".0"
// so the file shows which fields are fractional. JSON has no NaN or infinity:
// such a value (never produced by the game) is written as 0.0.
void appendFloat(std::string& out, float v) {
    if (!std::isfinite(v)) {
        out += "0.0";
        return;
    }
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    const std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
    out += text;
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void appendBool(std::string& out, bool v) { out += v ? "true" : "false"; }

template <class T, class Append>
void appendList(std::string& out, const SerializableArray<T>& a, Append append) {
    out += "{\"list\":[";
    for (size_t i = 0; i < a.list.size(); ++i) {
        if (i) out += ',';
        append(out, a.list[i]);
    }
    out += "],\"def\":";
    append(out, a.def);
    out += '}';
}

struct Writer {
    const Record& r;
    std::string& out;
    void operator()(int32_t Record::*p) const { appendInt(out, r.*p); }
    void operator()(float Record::*p) const { appendFloat(out, r.*p); }
    void operator()(bool Record::*p) const { appendBool(out, r.*p); }
    void operator()(Localization_Language Record::*p) const { appendInt(out, static_cast<int32_t>(r.*p)); }
    void operator()(SerializableIntArray Record::*p) const { appendList(out, r.*p, appendInt); }
    void operator()(SerializableBoolArray Record::*p) const { appendList(out, r.*p, appendBool); }
};

// ---- reading ---------------------------------------------------------------

bool readInt(const json& v, int32_t& out) {
    if (!v.is_number_integer()) return false;
    if (v.is_number_unsigned()) {
        const auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
        out = static_cast<int32_t>(u);
        return true;
    }
    const auto i = v.get<int64_t>();
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(i);
    return true;
}

bool readFloat(const json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

bool readBool(const json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

// A list is read whole or not at all, so a bad element never leaves half a
// list behind. Missing "list" or "def" keys keep their current values.
template <class T, class Read>
bool readList(const json& v, SerializableArray<T>& a, Read read) {
    if (!v.is_object()) return false;
    std::vector<T> list = a.list;
    T def = a.def;
    if (auto it = v.find("list"); it != v.end()) {
        if (!it->is_array()) return false;
        list.clear();
        list.reserve(it->size());
        for (const auto& e : *it) {
            T item{};
            if (!read(e, item)) return false;
            list.push_back(item);
        }
    }
    if (auto it = v.find("def"); it != v.end() && !read(*it, def)) return false;
    a.list = std::move(list);
    a.def = def;
    return true;
}

struct Reader {
    Record& r;
    const json& v;
    bool operator()(int32_t Record::*p) const { return readInt(v, r.*p); }
    bool operator()(float Record::*p) const { return readFloat(v, r.*p); }
    bool operator()(bool Record::*p) const { return readBool(v, r.*p); }
    bool operator()(Localization_Language Record::*p) const {
        int32_t i = 0;
        if (!readInt(v, i) || i < 0 || i >= static_cast<int32_t>(Localization_Language::Max)) return false;
        r.*p = static_cast<Localization_Language>(i);
        return true;
    }
    bool operator()(SerializableIntArray Record::*p) const { return readList(v, r.*p, readInt); }
    bool operator()(SerializableBoolArray Record::*p) const { return readList(v, r.*p, readBool); }
};

}  // namespace

std::string SaveState_GameVars::ToJson() const {
    std::string out;
    out.reserve(2048);
    out += '{';
    bool first = true;
    for (const Field& f : fields()) {
        if (!first) out += ',';
        first = false;
        out += '"';
        out += f.name;
        out += "\":";
        std::visit(Writer{*this, out}, f.ptr);
    }
    out += '}';
    return out;
}

bool SaveState_GameVars::FromJson(std::string_view j) {
    const json doc = json::parse(j.begin(), j.end(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        core::logError("save data is not a JSON object");
        return false;
    }
    bool ok = true;
    for (const Field& f : fields()) {
        auto it = doc.find(f.name);
        if (it == doc.end()) continue;
        if (!std::visit(Reader{*this, *it}, f.ptr)) {
            core::logError(std::string("save data field has the wrong type: ") + f.name);
            ok = false;
        }
    }
    return ok;
}
