/*
 * Converts the saved game variables to and from JSON text. One table, fields(), pairs each key
 * with a pointer to its member; ToJson and Load both walk it, use Resolve to turn an entry into a
 * typed pointer into the record, and let std::visit pick the matching Writer or Reader overload.
 * Load changes the record in place, field by field, so what was read before or after a bad field
 * stays. To save a new member, add it to the table; a new type also needs a place in both variants
 * and an overload in Writer and Reader.
 */
#include "progress/SaveState_GameVars.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <nlohmann/json.hpp>
#include <variant>
#include <vector>

#include "core/Log.h"

namespace {

using Record = SaveState_GameVars;
using json = nlohmann::json;

// One entry per saved field, in file order; both writing and reading walk
// this table, so the two can never disagree about names or order. A field
// is a member of the record or a member of one of its progress slots.
template <class T>
struct SlotMember {
    // Index into Record::slots, counted from 0.
    int slot;
    T ProgressSlot::*member;
};
using FieldPtr = std::variant<int32_t Record::*, float Record::*, bool Record::*, Localization_Language Record::*,
                              SerializableIntArray Record::*, SerializableBoolArray Record::*, SlotMember<int32_t>,
                              SlotMember<float>, SlotMember<SerializableIntArray>, SlotMember<SerializableBoolArray>>;
// The name is the JSON key, written without escaping, so it must hold no quotes, backslashes or
// control characters.
struct Field {
    std::string name;
    FieldPtr ptr;
};

// The field a table entry names, in a given record.
using FieldRef = std::variant<int32_t*, float*, bool*, Localization_Language*, SerializableIntArray*,
                              SerializableBoolArray*>;
// The result points into `r` and is valid only as long as that record is.
FieldRef Resolve(Record& r, const FieldPtr& p) {
    return std::visit(
        [&r](auto ptr) -> FieldRef {
            // Only SlotMember has a `member`, so this test tells slot fields from plain member
            // pointers, which are applied to the record itself.
            if constexpr (requires { ptr.member; })
                return &(r.slots[static_cast<size_t>(ptr.slot)].*ptr.member);
            else
                return &(r.*ptr);
        },
        p);
}

// Built on the first call and shared from then on. The keys are the file format: Load skips a key
// it does not find, so renaming one here would silently drop the value stored under the old name.
const std::vector<Field>& fields() {
    static const std::vector<Field> table = [] {
        // Slot 0 has no suffix, so its count is "numBingos" while slot 1 has "numBingos_path2". If
        // kNumSlots grows, a suffix must be added here, since an unfilled entry would be a null
        // pointer.
        constexpr const char* kSuffix[Record::kNumSlots] = {"", "_path2", "_path3", "_path4"};
        std::vector<Field> t;
        for (int k = 0; k < Record::kNumSlots; ++k) {
            auto key = [&](const char* base) { return std::string(base) + kSuffix[k]; };
            t.push_back({key("imageHasBeenViewed"), SlotMember<SerializableBoolArray>{k, &ProgressSlot::imageHasBeenViewed}});
            t.push_back({key("levelBonusesHaveBeenTaken"),
                         SlotMember<SerializableBoolArray>{k, &ProgressSlot::levelBonusesHaveBeenTaken}});
            t.push_back({key("currentImageRevealedItems"),
                         SlotMember<SerializableIntArray>{k, &ProgressSlot::currentImageRevealedItems}});
            t.push_back({key("currentImageBeingRevealed"), SlotMember<int32_t>{k, &ProgressSlot::currentImageBeingRevealed}});
            t.push_back({key("numBingos"), SlotMember<int32_t>{k, &ProgressSlot::numBingos}});
            t.push_back({key("lastHighestLevelUnlocked"), SlotMember<int32_t>{k, &ProgressSlot::lastHighestLevelUnlocked}});
            t.push_back({key("levelSelectMapPosition"), SlotMember<float>{k, &ProgressSlot::levelSelectMapPosition}});
        }
        const Field rest[] = {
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
        t.insert(t.end(), std::begin(rest), std::end(rest));
        return t;
    }();
    return table;
}

// ---- writing ---------------------------------------------------------------

void appendInt(std::string& out, int32_t v) {
    // Room enough: the longest value, -2147483648, takes 11 characters.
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
    // An exponent already marks a fraction type, and adding ".0" after it would break the number:
    // 1 becomes "1.0", while 0.5 and 1e+20 stay as they are.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void appendBool(std::string& out, bool v) { out += v ? "true" : "false"; }

// Writes for example {"list":[3,0,7],"def":0}; an empty list still gets its brackets. `append`
// formats one element and the default alike.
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

// One overload for each type in FieldRef, so a type added there does not compile until it is
// handled here. The language is stored as its number, which ties old saves to the order of that
// enum.
struct Writer {
    std::string& out;
    void operator()(const int32_t* v) const { appendInt(out, *v); }
    void operator()(const float* v) const { appendFloat(out, *v); }
    void operator()(const bool* v) const { appendBool(out, *v); }
    void operator()(const Localization_Language* v) const { appendInt(out, static_cast<int32_t>(*v)); }
    void operator()(const SerializableIntArray* v) const { appendList(out, *v, appendInt); }
    void operator()(const SerializableBoolArray* v) const { appendList(out, *v, appendBool); }
};

// ---- reading ---------------------------------------------------------------

bool readInt(const json& v, int32_t& out) {
    if (!v.is_number_integer()) return false;
    // The parser keeps non-negative numbers as unsigned. They are compared unsigned, since a value
    // above the int64_t range would turn negative if read as signed.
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
    // Checked while still a double, because converting a value beyond float's range is undefined.
    // 1e39 is refused here.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

// Strict: 0 and 1 do not count as booleans.
bool readBool(const json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

// Cut means the value was stored but shortened; WrongType means the target was left as it was.
enum class Read { Ok, WrongType, Cut };

Read ok(bool read) { return read ? Read::Ok : Read::WrongType; }

// A list is read whole or not at all, so a bad element never leaves half a
// list behind; only its length is capped. Missing "list" or "def" keys keep
// their current values.
template <class T, class ReadItem>
Read readList(const json& v, SerializableArray<T>& a, ReadItem read) {
    if (!v.is_object()) return Read::WrongType;
    // Works on copies, so a return below leaves `a` untouched, and a key that is absent writes its
    // current value back.
    std::vector<T> list = a.list;
    T def = a.def;
    bool cut = false;
    if (auto it = v.find("list"); it != v.end()) {
        if (!it->is_array()) return Read::WrongType;
        list.clear();
        // Noted from the full size, before the loop stops at the cap. Elements past the cap are
        // not looked at, so a bad one there gives Cut, not WrongType.
        cut = it->size() > Record::kMaxListLength;
        list.reserve(std::min(it->size(), Record::kMaxListLength));
        for (const auto& e : *it) {
            if (list.size() == Record::kMaxListLength) break;
            T item{};
            if (!read(e, item)) return Read::WrongType;
            list.push_back(item);
        }
    }
    // A bad default refuses the list too, although the list itself was read well.
    if (auto it = v.find("def"); it != v.end() && !read(*it, def)) return Read::WrongType;
    a.list = std::move(list);
    a.def = def;
    return cut ? Read::Cut : Read::Ok;
}

struct Reader {
    const json& v;
    Read operator()(int32_t* p) const { return ok(readInt(v, *p)); }
    Read operator()(float* p) const { return ok(readFloat(v, *p)); }
    Read operator()(bool* p) const { return ok(readBool(v, *p)); }
    Read operator()(Localization_Language* p) const {
        int32_t i = 0;
        // Range-checked before the cast, so the record never takes a language number from the file
        // that is below 0, or is Max or above.
        if (!readInt(v, i) || i < 0 || i >= static_cast<int32_t>(Localization_Language::Max)) return Read::WrongType;
        *p = static_cast<Localization_Language>(i);
        return Read::Ok;
    }
    Read operator()(SerializableIntArray* p) const { return readList(v, *p, readInt); }
    Read operator()(SerializableBoolArray* p) const { return readList(v, *p, readBool); }
};

}  // namespace

// Builds the text by hand, in table order, with no spaces or line breaks. Equal records therefore
// give equal text.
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
        // Resolve takes a mutable record because Load writes through it; Writer's overloads take
        // pointers to const, so nothing is changed here.
        std::visit(Writer{out}, Resolve(const_cast<Record&>(*this), f.ptr));  // only read
    }
    out += '}';
    return out;
}

// False covers Partial as well, and by then the good fields have already been stored. Use Load to
// tell that case from text that was no object, which changes nothing.
bool SaveState_GameVars::FromJson(std::string_view j) { return Load(j) == LoadResult::Whole; }

// Reads into the current record without resetting it: a key absent from the text keeps whatever
// value the record has now and does not make the result Partial. Keys the table does not know are
// ignored without a log line.
SaveState_GameVars::LoadResult SaveState_GameVars::Load(std::string_view j) {
    const json doc = json::parse(j.begin(), j.end(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        core::logError("save data is not a JSON object");
        return LoadResult::NotAnObject;
    }
    LoadResult result = LoadResult::Whole;
    for (const Field& f : fields()) {
        auto it = doc.find(f.name);
        if (it == doc.end()) continue;
        // `continue` moves the loop on to the next field, while `break` only leaves the switch and
        // so reaches the line that marks the result Partial. One wrong or shortened field is
        // enough for that, and the rest are still read.
        switch (std::visit(Reader{*it}, Resolve(*this, f.ptr))) {
            case Read::Ok: continue;
            case Read::WrongType:
                core::logError("save data field has the wrong type: " + f.name);
                break;
            case Read::Cut:
                core::logError("save data list is too long, cut to " + std::to_string(kMaxListLength) +
                               " entries: " + f.name);
                break;
        }
        result = LoadResult::Partial;
    }
    return result;
}
