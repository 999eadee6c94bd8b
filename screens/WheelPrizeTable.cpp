/*
 * Turns the wheel's JSON text into a checked prize table and keeps one result for the whole
 * program. GetAsset loads the resource once, passes its text to Parse and hands out the stored
 * optional, which stays empty after a failure. Parse stops at the first fault in the segments and
 * puts its reason in `error`, which GetAsset logs. SetAsset writes to the same store through
 * Cached, so a table set first also prevents the load.
 */
#include "screens/WheelPrizeTable.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "core/Files.h"
#include "core/Log.h"

namespace {
using json = nlohmann::json;

// Builds the colour one hex digit at a time: "#FF8000" runs through 15, 255, 4088, 65408 and
// 1046528 to 0xFF8000. Exactly seven characters are required, so short forms and an alpha part are
// refused.
std::optional<core::Color> ParseColor(const json& v) {
    if (!v.is_string()) return std::nullopt;
    const std::string s = v.get<std::string>();
    if (s.size() != 7 || s[0] != '#') return std::nullopt;
    uint32_t rgb = 0;
    for (char c : s.substr(1)) {
        const int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : (c >= 'a' && c <= 'f')                   ? c - 'a' + 10
                      : (c >= 'A' && c <= 'F')                   ? c - 'A' + 10
                                                                 : -1;
        if (d < 0) return std::nullopt;
        rgb = rgb * 16 + static_cast<uint32_t>(d);
    }
    return core::Color::hex(rgb);
}

// A missing or non-numeric key leaves `out` alone, so the record's default speed stays.
void Number(const json& doc, const char* key, float& out) {
    if (auto it = doc.find(key); it != doc.end() && it->is_number()) out = it->get<float>();
}

// Reports whether an earlier call was made, then marks the store as done whatever the caller does
// next. A failed load is therefore not tried again.
std::optional<WheelPrizeTable>& Cached(bool& loaded) {
    static std::optional<WheelPrizeTable> table;
    static bool done = false;
    loaded = done;
    done = true;
    return table;
}
}  // namespace

std::optional<WheelPrizeTable> WheelPrizeTable::Parse(std::string_view text, std::string& error) {
    // With exceptions off, malformed text gives a discarded value, which the object test below
    // also catches.
    const json doc = json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    const auto segs = doc.find("segments");
    if (segs == doc.end() || !segs->is_array()) {
        error = "no \"segments\" list";
        return std::nullopt;
    }
    if (segs->size() != kNumSegments) {
        error = "has " + std::to_string(segs->size()) + " segments, the wheel needs " + std::to_string(kNumSegments);
        return std::nullopt;
    }
    WheelPrizeTable t;
    for (size_t k = 0; k < segs->size(); ++k) {
        const json& s = (*segs)[k];
        const std::string where = "segment " + std::to_string(k + 1) + ": ";
        if (!s.is_object() || !s.contains("kind") || !s["kind"].is_number_integer() || !s.contains("amount") ||
            !s["amount"].is_number_integer()) {
            error = where + "needs an integer \"kind\" and \"amount\"";
            return std::nullopt;
        }
        const int kind = s["kind"].get<int>();
        const int amount = s["amount"].get<int>();
        if (kind < 0 || kind > 2) {
            error = where + "kind " + std::to_string(kind) + " is not 0 (coins), 1 (treasures) or 2 (bingos)";
            return std::nullopt;
        }
        if (amount <= 0 || amount > 100000) {
            error = where + "amount " + std::to_string(amount) + " is not between 1 and 100000";
            return std::nullopt;
        }
        // White stays when the segment has no "color"; a colour that is present but malformed
        // refuses the whole table.
        Segment seg{static_cast<RewardType>(kind), amount, core::Color::white()};
        if (s.contains("color")) {
            auto c = ParseColor(s["color"]);
            if (!c) {
                error = where + "colour is not #RRGGBB";
                return std::nullopt;
            }
            seg.color = *c;
        }
        t.segments.push_back(seg);
    }
    // Pictures are optional: entries past the third are ignored, and a non-string leaves its
    // kind's name empty.
    if (auto it = doc.find("typeSprites"); it != doc.end() && it->is_array())
        for (size_t i = 0; i < it->size() && i < t.typeSprites.size(); ++i)
            if ((*it)[i].is_string()) t.typeSprites[i] = (*it)[i].get<std::string>();
    Number(doc, "preStartVel", t.preStartVel);
    Number(doc, "startVel", t.startVel);
    Number(doc, "spinTime", t.spinTime);
    Number(doc, "spinRandomTime", t.spinRandomTime);
    Number(doc, "decel", t.decel);
    Number(doc, "minVel", t.minVel);
    // Checked after the defaults and the file's values are merged. A file giving only "startVel":
    // 4 is refused, because the default minVel is 5.
    if (t.decel <= 0 || t.startVel <= t.minVel || t.minVel <= 0) {
        error = "speeds must have decel > 0 and startVel > minVel > 0";
        return std::nullopt;
    }
    return t;
}

const std::optional<WheelPrizeTable>& WheelPrizeTable::GetAsset() {
    bool loaded = false;
    auto& table = Cached(loaded);
    if (!loaded) {
        std::string error;
        if (auto text = core::files::loadResourceText("WheelOfFortune")) {
            table = Parse(*text, error);
        } else {
            error = "resource not found";
        }
        if (!table) core::logError("WheelOfFortune: prize table refused: " + error);
    }
    return table;
}

void WheelPrizeTable::SetAsset(std::optional<WheelPrizeTable> t) {
    bool loaded = false;
    // Calling Cached marks the store as loaded, so even an empty optional stays in place and
    // GetAsset reads no resource.
    Cached(loaded) = std::move(t);
}
