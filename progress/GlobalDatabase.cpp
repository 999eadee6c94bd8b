/*
 * Turns the resource text into a GlobalDatabase and holds the one cached copy. The first GetAsset
 * call loads the text, hands it to FromJson and stores the result, or a default record when that
 * fails, then logs what MissingRequired finds. FromJson passes known keys to Loader::field, which
 * picks a read overload by the type of its target and so descends into lists and records. A bad
 * value costs a log line and its own field, not the whole load. SetAsset swaps the cached copy, so
 * a database set before the first GetAsset keeps the resource from being loaded at all.
 */
#include "progress/GlobalDatabase.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/Files.h"
#include "core/Log.h"

namespace {

using json = nlohmann::json;

// Readers that leave `out` alone unless the value has the right shape, so a
// half-authored asset still loads with defaults for the rest.
struct Loader {
    // Prefix for log lines, with its own trailing dot: "bingoGlobalDatabase." plus
    // "CoinsForVideo". Empty for keys at the top of the document.
    std::string context;

    void bad(const char* key) const { core::logError("GlobalDatabase: bad value for " + context + key); }

    bool read(const json& v, int32_t& out) const {
        // A fraction is refused even when it is whole: 2.0 is a float to the parser, so only 2
        // loads.
        if (!v.is_number_integer()) return false;
        // The unsigned case is compared as uint64_t because a huge value read as int64_t could
        // turn negative and slip past the upper bound. 3000000000 is refused here rather than
        // wrapped.
        if (v.is_number_unsigned() ? v.get<uint64_t>() > uint64_t{INT32_MAX}
                                   : (v.get<int64_t>() < INT32_MIN || v.get<int64_t>() > INT32_MAX))
            return false;
        out = v.get<int32_t>();
        return true;
    }
    bool read(const json& v, float& out) const {
        if (!v.is_number()) return false;
        const double d = v.get<double>();
        // The bound lies well inside the range of float, so the narrowing below cannot overflow.
        if (!std::isfinite(d) || std::fabs(d) > 1e30) return false;
        out = static_cast<float>(d);
        return true;
    }
    bool read(const json& v, std::string& out) const {
        if (!v.is_string()) return false;
        out = v.get<std::string>();
        return true;
    }
    bool read(const json& v, ColorRGBA& out) const {
        if (!v.is_array() || v.size() < 3 || v.size() > 4) return false;
        // Starting from ones makes the fourth component optional: [1, 0, 0] loads as 1, 0, 0, 1.
        float c[4] = {1.f, 1.f, 1.f, 1.f};
        for (size_t i = 0; i < v.size(); ++i) {
            if (!read(v[i], c[i])) return false;
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    bool read(const json& v, TreasureRewardItem& out) const {
        if (!v.is_object()) return false;
        // An entry without a type counts as type 0.
        int32_t type = 0;
        field(v, "type", type);
        out.type = static_cast<TreasureReward>(type);
        field(v, "minValue", out.minValue);
        field(v, "maxValue", out.maxValue);
        // The range check comes last, after `out` has been written. That is harmless because
        // field() and the list reader pass a temporary and drop it on false.
        return type >= 0 && type <= 3;
    }
    bool read(const json& v, PowerupDatabaseItem& out) const {
        if (!v.is_object()) return false;
        int32_t type = 0;
        field(v, "type", type);
        out.type = static_cast<PowerupType>(type);
        field(v, "uiSmallSprite", out.uiSmallSprite);
        field(v, "gameBoardSprite", out.gameBoardSprite);
        field(v, "uiLargeSprite", out.uiLargeSprite);
        field(v, "displayName", out.displayName);
        field(v, "frequency", out.frequency);
        // Same pattern as above: a type outside 0 ... 5 refuses the entry, and with it the whole
        // items list, while a bad name or weight only leaves that member at its default.
        return type >= 0 && type <= 5;
    }
    bool read(const json& v, CallerSFX& out) const {
        if (!v.is_object()) return false;
        field(v, "id", out.id);
        field(v, "numbers", out.numbers);
        field(v, "singleBingo", out.singleBingo);
        field(v, "doubleBingo", out.doubleBingo);
        field(v, "tripleBingo", out.tripleBingo);
        field(v, "superBingo", out.superBingo);
        field(v, "getReadys", out.getReadys);
        field(v, "bingoLetters", out.bingoLetters);
        field(v, "bingoLettersLengths", out.bingoLettersLengths);
        return true;
    }
    bool read(const json& v, LevelInfo& out) const {
        if (!v.is_object()) return false;
        field(v, "levelName", out.levelName);
        // An absent or null list leaves imageSprites as nullopt, whereas [] gives a list that
        // exists and is empty. LevelInfo::ToString shows the two differently.
        if (auto it = v.find("imageSprites"); it != v.end() && !it->is_null()) {
            std::vector<std::string> sprites;
            if (!read(*it, sprites)) return false;
            out.imageSprites = std::move(sprites);
        }
        return true;
    }
    // Returns true for an object even when some of its fields were bad, so the good ones are kept.
    // Only a value that is no object refuses the whole record.
    bool read(const json& v, GameplaySettings& out) const {
        if (!v.is_object()) return false;
        field(v, "NumPuzzlePiecesPerCard", out.NumPuzzlePiecesPerCard);
        field(v, "NumCoinsPerCard", out.NumCoinsPerCard);
        field(v, "NumKeysPerCard", out.NumKeysPerCard);
        field(v, "powerupCosts", out.powerupCosts);
        field(v, "LevelBingos_Vel", out.LevelBingos_Vel);
        field(v, "LevelBingos_Acc", out.LevelBingos_Acc);
        field(v, "LevelBingos_Acc1", out.LevelBingos_Acc1);
        field(v, "BallsPerGame", out.BallsPerGame);
        field(v, "BallsPerGame_LuckyCharm", out.BallsPerGame_LuckyCharm);
        field(v, "BallsRemoved", out.BallsRemoved);
        field(v, "BallsRemoved_LuckyCharm", out.BallsRemoved_LuckyCharm);
        return true;
    }
    template <class T>
    bool read(const json& v, std::vector<T>& out) const {
        if (!v.is_array()) return false;
        // Built apart and moved in at the end: one refused element refuses the list, and the
        // caller's list stays as it was. Skipping the element instead would shift the later ones,
        // and lists such as the powerup items are addressed by index.
        std::vector<T> items;
        for (const auto& e : v) {
            T item{};
            if (!read(e, item)) return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    }

    // The step that keeps defaults intact. An absent key is silent; a present one is read into a
    // copy of the current value, which replaces `out` only on success. Starting from the copy lets
    // a nested record that gives only some keys keep its current values for the others.
    template <class T>
    void field(const json& obj, const char* key, T& out) const {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        T value = out;
        if (read(*it, value)) out = std::move(value);
        else bad(key);
    }
};

// A function-local static is built on the first call, so GetAsset and SetAsset can be used during
// static initialization of other sources too.
std::unique_ptr<GlobalDatabase>& cached() {
    static std::unique_ptr<GlobalDatabase> db;
    return db;
}

}  // namespace

std::optional<GlobalDatabase> GlobalDatabase::FromJson(std::string_view text) {
    // With exceptions off, broken text comes back as a discarded value, which the next check
    // catches.
    const json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        core::logError("GlobalDatabase: resource is not a JSON object");
        return std::nullopt;
    }
    GlobalDatabase db;
    Loader top;
    if (auto it = doc.find("bingoGlobalDatabase"); it != doc.end() && it->is_object()) {
        const json& b = *it;
        BingoGlobalDatabase& out = db.bingoGlobalDatabase;
        Loader l{"bingoGlobalDatabase."};
        l.field(b, "LevelEndTimer", out.LevelEndTimer);
        l.field(b, "CoinsForVideo", out.CoinsForVideo);
        l.field(b, "CoinCollectAmt", out.CoinCollectAmt);
        l.field(b, "TimeForNextBall", out.TimeForNextBall);
        l.field(b, "settings_2cards", out.settings_2cards);
        l.field(b, "settings_4cards", out.settings_4cards);
        l.field(b, "defaultDauberSprites", out.defaultDauberSprites);
        l.field(b, "treasureRewards", out.treasureRewards);
        l.field(b, "powerupSegmentColors", out.powerupSegmentColors);
        l.field(b, "ballTextSprites", out.ballTextSprites);
        l.field(b, "ballPlainBackgroundSprite", out.ballPlainBackgroundSprite);
        l.field(b, "numberBallBackTints", out.numberBallBackTints);
        // An absent section passes without a log line; one that is present but no object is
        // reported.
        l.field(b, "callersSFX", out.callersSFX);
    } else if (it != doc.end()) {
        top.bad("bingoGlobalDatabase");
    }
    if (auto it = doc.find("powerupDatabase"); it != doc.end() && it->is_object()) {
        Loader{"powerupDatabase."}.field(*it, "items", db.powerupDatabase.items);
    } else if (it != doc.end()) {
        top.bad("powerupDatabase");
    }
    top.field(doc, "levelInfo", db.levelInfo);
    top.field(doc, "pictureRevealSizes", db.pictureRevealSizes);
    top.field(doc, "treasureSprite", db.treasureSprite);
    top.field(doc, "uiMusicClip", db.uiMusicClip);
    top.field(doc, "audioMixer", db.audioMixer);
    return db;
}

// Runs two checks on the timers and three on each quest path, and returns the names that fail in
// that order. Defaults of zero fail them, so an absent value and an authored 0 are reported alike.
std::vector<std::string> GlobalDatabase::MissingRequired() const {
    const BingoGlobalDatabase& b = bingoGlobalDatabase;
    struct Check {
        std::string name;
        bool ok;
    };
    std::vector<Check> checks = {
        {"bingoGlobalDatabase.TimeForNextBall", b.TimeForNextBall > 0.f && b.TimeForNextBall < 600.f},
        {"bingoGlobalDatabase.LevelEndTimer", b.LevelEndTimer > 0.f && b.LevelEndTimer < 600.f},
    };
    const std::pair<const char*, const ::GameplaySettings*> paths[] = {{"settings_2cards", &b.settings_2cards},
                                                                     {"settings_4cards", &b.settings_4cards}};
    for (const auto& [path, s] : paths) {
        const std::string at = std::string("bingoGlobalDatabase.") + path + ".";
        // Ball counts must lie in 1 ... 75; the charm count is checked on its own and not against
        // the plain one.
        checks.push_back({at + "BallsPerGame", s->BallsPerGame > 0 && s->BallsPerGame <= 75});
        checks.push_back({at + "BallsPerGame_LuckyCharm", s->BallsPerGame_LuckyCharm > 0 && s->BallsPerGame_LuckyCharm <= 75});
        checks.push_back({at + "LevelBingos_Vel", s->LevelBingos_Vel > 0.f});
    }
    std::vector<std::string> missing;
    for (const Check& c : checks)
        if (!c.ok) missing.push_back(c.name);
    return missing;
}

GlobalDatabase& GlobalDatabase::GetAsset() {
    auto& db = cached();
    if (!db) {
        std::optional<GlobalDatabase> loaded;
        if (auto text = core::files::loadResourceText("GlobalDatabase")) {
            loaded = FromJson(*text);
        } else {
            core::logError("GlobalDatabase: resource \"GlobalDatabase\" not found");
        }
        // A failed load is cached as a default record as well, so the resource is tried once and
        // the errors are logged once, not on each call.
        db = std::make_unique<GlobalDatabase>(loaded ? std::move(*loaded) : GlobalDatabase{});
        for (const std::string& name : db->MissingRequired())
            core::logError("GlobalDatabase: required value missing or unusable: " + name);
    }
    return *db;
}

// Destroys the previous asset, so references and pointers taken from an earlier GetAsset must not
// be used after this. MissingRequired is not run on the new one.
void GlobalDatabase::SetAsset(GlobalDatabase db) { cached() = std::make_unique<GlobalDatabase>(std::move(db)); }
