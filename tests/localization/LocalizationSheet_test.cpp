// The shipped string table: complete in every language, drawable with the
// shipped fonts, and holding every key the game's code and scenes use.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/Files.h"
#include "core/Log.h"
#include "localization/LocalizationDatabase.h"
#include "localization/Localization_Fonts.h"
#include "localization/Localization_LanguageNames.h"
#include "progress/GameVars.h"

namespace fs = std::filesystem;

namespace {

using L = Localization_Language;

// The same path goes to the key scan as the file to skip. There it is resolved against the working
// directory, as the entries of kGameFolders are, so the tests have to run from the folder that
// holds them.
const std::string kSheetPath = "resources/LocalizationDatabase.tsv";

// An unreadable file gives an empty database instead of a failure. Tests that loop over the rows
// would then have nothing to check, so the row count in ReadsWithoutRejectedRows is what reports a
// missing sheet.
LocalizationDatabase readShippedSheet() {
    std::optional<std::string> text = core::files::readText(kSheetPath);
    if (!text) return {};
    return LocalizationDatabase::FromSheet(*text);
}

// Code points of a UTF-8 text; nullopt when the bytes are not valid UTF-8.
std::optional<std::vector<uint32_t>> decodeUtf8(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the length of the sequence: 0xxxxxxx is 1, 110xxxxx
        // is 2, 1110xxxx is 3 and 11110xxx is 4. A stray continuation byte (10xxxxxx) or a byte
        // from 0xF8 up gives 0 and is refused below.
        const int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        // Checking the length here keeps s[i + k] inside the text and refuses a sequence cut off
        // at the end.
        if (len == 0 || i + len > s.size()) return std::nullopt;
        // The mask drops the length bits of the lead byte: 0x7F >> 2 is 0x1F, which keeps five
        // bits of a two-byte sequence, and 0x7F >> 4 keeps three bits of a four-byte one.
        uint32_t cp = len == 1 ? b : b & (0x7F >> len);
        for (int k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return std::nullopt;
            // Each continuation byte adds six bits. For "У" the bytes are D0 A3: 0xD0 & 0x1F is
            // 0x10, shifted to 0x400, and 0x23 from the second byte makes U+0423.
            cp = (cp << 6) | (c & 0x3F);
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Lets FontPtr own an open font. The close has to happen while SDL_ttf is still initialised, which
// TearDownTestSuite sees to.
struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

// Opens the shipped fonts once for the whole suite.
class ShippedSheet : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        for (const Localization_FontFace& face : kLocalizationFontFaces) {
            Face f;
            f.name = std::string(face.primary);
            // The point size has no bearing on the tests: they ask whether a glyph exists and draw
            // nothing.
            f.primary.reset(TTF_OpenFont(core::files::contentPath(std::string(face.primary)).c_str(), 24));
            f.fallback.reset(TTF_OpenFont(core::files::contentPath(std::string(face.fallback)).c_str(), 24));
            // Checked before the pair is stored, so faces() holds complete pairs and drawable()
            // can use both pointers without a null check.
            ASSERT_TRUE(f.primary && f.fallback) << TTF_GetError();
            faces().push_back(std::move(f));
        }
    }
    static void TearDownTestSuite() {
        // The fonts live in a function-local static that outlasts the suite, so they must be
        // closed by hand before TTF_Quit.
        faces().clear();
        TTF_Quit();
    }

    struct Face {
        std::string name;
        FontPtr primary;
        FontPtr fallback;
    };
    // Static because googletest builds a new fixture object for each test, while the fonts are
    // opened once and shared between them.
    static std::vector<Face>& faces() {
        static std::vector<Face> f;
        return f;
    }
    static bool drawable(const Face& face, uint32_t cp) {
        // Control characters count as undrawable whatever the fonts say, so a tab or line break
        // left in a cell fails the test.
        if (cp < 0x20) return false;
        return TTF_GlyphIsProvided32(face.primary.get(), cp) || TTF_GlyphIsProvided32(face.fallback.get(), cp);
    }

    // Read again for each test, as the fixture object is new each time; a test may change its copy
    // freely.
    LocalizationDatabase db = readShippedSheet();
};

TEST_F(ShippedSheet, ReadsWithoutRejectedRows) {
    // The fixture has already read the sheet before the test body starts. The capture must be in
    // place first, so the sheet is read a second time to catch its messages.
    core::LogCapture log;
    db = readShippedSheet();
    EXPECT_FALSE(log.contains("wrong column size"));
    EXPECT_GT(db.localizedStrings.size(), 1u);
}

TEST_F(ShippedSheet, IsWhatTheGameLoads) {
    const LocalizationDatabase& asset = LocalizationDatabase::GetAsset();
    // Must stop the test on a mismatch, because the loop indexes the asset with the size of db.
    // The loop compares ids and their order, not the translated cells.
    ASSERT_EQ(asset.localizedStrings.size(), db.localizedStrings.size());
    for (size_t i = 0; i < db.localizedStrings.size(); ++i)
        EXPECT_EQ(asset.localizedStrings[i].id, db.localizedStrings[i].id);
}

TEST_F(ShippedSheet, EveryKeyHasOneRow) {
    std::set<std::string> seen;
    // insert() reports false in second when the id is already in the set, so the message names the
    // repeated key.
    for (const auto& e : db.localizedStrings) EXPECT_TRUE(seen.insert(e.id).second) << "duplicate key " << e.id;
}

TEST_F(ShippedSheet, EveryCellIsFilledAndDrawable) {
    for (const Localization_Entry& e : db.localizedStrings) {
        for (int i = 0; i < static_cast<int>(L::Max); ++i) {
            const auto language = static_cast<L>(i);
            const std::string& text = e.GetString(language);
            const std::string where = e.id + " / " + std::string(Localization_LanguageName(language));
            EXPECT_FALSE(text.empty()) << "empty cell " << where;
            // Callers put their own blank between a number and the text.
            EXPECT_TRUE(text.empty() || (text.front() != ' ' && text.back() != ' ')) << "stray blank in " << where;
            const auto codePoints = decodeUtf8(text);
            // Unlike the checks above, this one ends the test at the first bad cell, since the
            // loop below dereferences the result.
            ASSERT_TRUE(codePoints) << "not UTF-8: " << where;
            // A cell has to be drawable with each face in the list, not just with the one its
            // language is shown in.
            for (const Face& face : faces())
                for (uint32_t cp : *codePoints)
                    EXPECT_TRUE(drawable(face, cp)) << "U+" << std::hex << std::uppercase << cp << " in " << where
                                                    << " is in neither font of " << face.name;
        }
    }
}

TEST_F(ShippedSheet, ShortFormTranslatesIntoTheCurrentLanguage) {
    // The current language is global state, so it is put back at the end for the tests that run
    // later in this process.
    const Localization_Language saved = GameVars::GetCurrentLanguage();
    const std::pair<L, const char*> cases[] = {{L::English, "Level"}, {L::Russian, "Уровень"}, {L::Korean, "레벨"}};
    for (auto [language, level] : cases) {
        GameVars::SetCurrentLanguage(language);
        EXPECT_EQ(LocalizationDatabase::TranslateString("loctxt_level"), level);
        EXPECT_EQ(LocalizationDatabase::TranslateString("loctxt_level", nullptr), level);
        // A text that is not a key comes back unchanged, even when it contains a word the table
        // translates.
        EXPECT_EQ(LocalizationDatabase::TranslateString("Level 3"), "Level 3");
    }
    GameVars::SetCurrentLanguage(saved);
}

// Rows once copied from the menu button's: the options button must say
// options in every language.
TEST_F(ShippedSheet, OptionsButtonDoesNotSayMenu) {
    for (int i = 0; i < static_cast<int>(L::Max); ++i) {
        const auto language = static_cast<L>(i);
        const std::string text = db.Translate("loctxt_options", language);
        for (const char* menu : {"Menu", "Меню", "Menü", "메뉴"})
            EXPECT_NE(text, menu) << Localization_LanguageName(language);
    }
}

// Keys the game's screens ask the table for by name.
TEST_F(ShippedSheet, HoldsTheKeysTheScreensAskFor) {
    const char* keys[] = {
        "loctxt_level", "loctxt_game_over_in_seconds", "loctxt_tap_for_powerup", "loctxt_tap_to_swap",
        "loctxt_no_swaps_remaining", "loctxt_to_unlock", "loctxt_balls_per_round", "loctxt_pick_remaining",
        "loctxt_picks_remaining", "loctxt_key_remaining", "loctxt_keys_remaining", "loctxt_congrats",
        "loctxt_data_cleared", "loctxt_rateapp_title_1", "loctxt_rateapp_title_2", "loctxt_rateapp_title_3",
        "loctxt_rateapp_info_1", "loctxt_rateapp_info_2", "loctxt_rateapp_info_3", "loctxt_rateapp_thank_you",
    };
    // A missing row shows itself by the key coming back as the text, so any other answer means the
    // row was found.
    for (const char* key : keys)
        for (int i = 0; i < static_cast<int>(L::Max); ++i)
            EXPECT_NE(db.Translate(key, static_cast<L>(i)), key) << key;
}

// Every whole string literal "loctxt_<letters, digits, _>" in a text.
std::vector<std::string> quotedKeys(const std::string& text) {
    // The opening quote is part of the pattern, so a key merely mentioned in a comment does not
    // match.
    static const std::string kOpen = "\"loctxt_";
    std::vector<std::string> keys;
    for (size_t at = text.find(kOpen); at != std::string::npos; at = text.find(kOpen, at + 1)) {
        size_t end = at + kOpen.size();
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
        // Needs at least one character after the prefix and a closing quote right behind the key.
        // This drops a bare "loctxt_" used as a prefix test and literals that hold more than a
        // key. For "loctxt_one" found at 0, end stops at 11 and the ten characters from 1 are
        // taken.
        if (end > at + kOpen.size() && end < text.size() && text[end] == '"')
            keys.push_back(text.substr(at + 1, end - at - 1));
    }
    return keys;
}

// Every "loctxt_..." string literal in the files below `roots` (source and
// scene/data files), with the file it was found in.
std::vector<std::pair<std::string, std::string>> keysUsedIn(const std::vector<fs::path>& roots,
                                                            const fs::path& skip) {
    static const std::set<std::string> kExtensions = {".cpp", ".h", ".json", ".txt", ".scene"};
    std::vector<std::pair<std::string, std::string>> found;
    for (const fs::path& root : roots) {
        std::error_code ec;
        // The error_code overload answers false for a folder that does not exist instead of
        // throwing, so absent roots are passed over.
        if (!fs::is_directory(root, ec)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root, ec)) {
            if (!entry.is_regular_file() || !kExtensions.count(entry.path().extension().string())) continue;
            // With an error code, a skip path that does not exist compares as different; the scan
            // test below relies on this.
            if (fs::equivalent(entry.path(), skip, ec)) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            const std::string text = ss.str();
            for (const std::string& key : quotedKeys(text)) found.emplace_back(key, entry.path().string());
        }
    }
    return found;
}

const std::vector<fs::path> kGameFolders = {"core",    "util",     "progress", "localization", "audio_anim",
                                            "content", "services", "ui",       "round",        "screens",
                                            "resources", "assets"};

TEST_F(ShippedSheet, EveryKeyUsedInCodeOrScenesHasARow) {
    std::set<std::string> ids;
    for (const auto& e : db.localizedStrings) ids.insert(e.id);
    for (const auto& [key, file] : keysUsedIn(kGameFolders, kSheetPath))
        EXPECT_TRUE(ids.count(key)) << key << " used in " << file << " has no row in the string table";
}

TEST(KeyScan, FindsQuotedKeysInSourceAndSceneFiles) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("loc_scan_" + std::to_string(::getpid()));
    fs::create_directories(dir / "sub");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // scan. Of its three mentions, the comment and the bare prefix must not be reported.
    std::ofstream(dir / "a.cpp") << "auto t = Translate(\"loctxt_one\"); // loctxt_not_a_literal\nbool k = has(\"loctxt_\");\n";
    std::ofstream(dir / "sub" / "s.json") << R"({"text": "loctxt_two", "other": "plain"})";
    // The content would match, but the extension is not on the list, so the file is not opened.
    std::ofstream(dir / "b.png") << "\"loctxt_binary\"";
    std::set<std::string> keys;
    for (const auto& [key, file] : keysUsedIn({dir}, dir / "none")) keys.insert(key);
    fs::remove_all(dir);
    EXPECT_EQ(keys, (std::set<std::string>{"loctxt_one", "loctxt_two"}));
}

}  // namespace
