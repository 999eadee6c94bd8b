// The string table: reading the translators' sheet and looking keys up.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Log.h"
#include "localization/LocalizationDatabase.h"
#include "localization/Localization_LanguageNames.h"
#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"

namespace {

using L = Localization_Language;

// A sheet row of 15 cells: the key, then "<tag>.<column>" in every text column.
std::string row(const std::string& id, const std::string& tag = "t") {
    // The key is cell 0 and the loop adds cells 1 to 14, each after a tab. row("loctxt_k")
    // therefore ends in "t.14", and every text tells which column it came from.
    std::string r = id;
    for (int c = 1; c < LocalizationDatabase::kSheetColumns; ++c) r += "\t" + tag + "." + std::to_string(c);
    return r;
}

// Keys come out in table order with duplicates kept, so comparing the lists also checks order and
// repetition.
std::vector<std::string> ids(const LocalizationDatabase& db) {
    std::vector<std::string> out;
    for (const auto& e : db.localizedStrings) out.push_back(e.id);
    return out;
}

// Just the error texts: reading a sheet also logs trace lines, which would otherwise get into the
// exact comparison.
std::vector<std::string> errors(const core::LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& l : log.lines())
        if (l.level == core::LogLevel::Error) out.push_back(l.text);
    return out;
}

// A sheet with the number of cells each row must have, the keys expected to remain and the exact
// errors expected on the way.
struct SheetCase {
    const char* name;
    std::string sheet;
    int numColumns;
    std::vector<std::string> ids;
    std::vector<std::string> errors;
};
// ctest lists the case by its name rather than a dump of its bytes.
inline void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }

class SheetReading : public ::testing::TestWithParam<SheetCase> {};

TEST_P(SheetReading, KeepsGoodRowsAndReportsBadOnes) {
    const SheetCase& c = GetParam();
    // The capture has to exist before the sheet is read, since the errors are logged during the
    // reading.
    core::LogCapture log;
    LocalizationDatabase db = LocalizationDatabase::FromSheet(c.sheet, c.numColumns);
    EXPECT_EQ(ids(db), c.ids);
    EXPECT_EQ(errors(log), c.errors);
}

const std::string A = row("loctxt_a");
const std::string B = row("loctxt_b");

// Rows are numbered from 0 in the errors, and a bad row is skipped without stopping the rest. The
// line-break cases fit a rule where two adjacent break characters end one row: three "\n" are a
// pair and a single one, which leaves one empty row between A and B. A trailing break leaves an
// empty last row, and an empty sheet is one empty row. Such a row is an error with 15 columns but
// valid with one. Fourteen tabs make fifteen cells, so empty cells are fine.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetReading,
    ::testing::Values(
        SheetCase{"lf", A + "\n" + B, 15, {"loctxt_a", "loctxt_b"}, {}},
        SheetCase{"crlf", A + "\r\n" + B, 15, {"loctxt_a", "loctxt_b"}, {}},
        SheetCase{"cr_only", A + "\r" + B, 15, {"loctxt_a", "loctxt_b"}, {}},
        SheetCase{"trailing_break", A + "\n" + B + "\n", 15, {"loctxt_a", "loctxt_b"},
                  {"wrong column size on line 2"}},
        SheetCase{"crlf_trailing_break", A + "\r\n" + B + "\r\n", 15, {"loctxt_a", "loctxt_b"},
                  {"wrong column size on line 2"}},
        SheetCase{"three_breaks_leave_one_empty_row", A + "\n\n\n" + B, 15, {"loctxt_a", "loctxt_b"},
                  {"wrong column size on line 1"}},
        SheetCase{"crlf_blank_line_is_an_empty_row", A + "\r\n\r\n" + B, 15, {"loctxt_a", "loctxt_b"},
                  {"wrong column size on line 1"}},
        SheetCase{"too_few_cells", A + "\nloctxt_short\tx\n" + B, 15, {"loctxt_a", "loctxt_b"},
                  {"wrong column size on line 1"}},
        SheetCase{"too_many_cells", row("loctxt_long") + "\textra\n" + A, 15, {"loctxt_a"},
                  {"wrong column size on line 0"}},
        SheetCase{"empty_cells_count", "loctxt_e" + std::string(14, '\t'), 15, {"loctxt_e"}, {}},
        SheetCase{"header_row_is_a_row", row("id", "Language") + "\n" + A, 15, {"id", "loctxt_a"}, {}},
        SheetCase{"duplicates_kept_in_order", A + "\n" + row("loctxt_a", "u"), 15, {"loctxt_a", "loctxt_a"}, {}},
        SheetCase{"empty_sheet", "", 15, {}, {"wrong column size on line 0"}},
        SheetCase{"one_column_accepts_empty_row", "loctxt_x\n", 1, {"loctxt_x", ""}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The counts are trace lines: kept for whoever asks (--verbose), out of the
// log of every start, where they drowned everything else.
TEST(SheetReading, LogsRowAndCellCountsAsTraceLines) {
    // The process id keeps test processes that run at the same time from writing to the same file.
    const std::string path = ::testing::TempDir() + "sheet_log_" + std::to_string(::getpid()) + ".txt";
    std::string written;
    // The same sheet is read in both modes. Only the log file may differ: the capture sees the
    // trace lines either way.
    for (bool verbose : {false, true}) {
        ASSERT_TRUE(core::setLogFile(path));
        core::setLogVerbose(verbose);
        core::LogCapture log;
        LocalizationDatabase::FromSheet(A + "\n" + "loctxt_short\tx");
        // Verbose logging is switched off again right after the read, so it does not carry over
        // into later tests.
        core::setLogVerbose(false);
        core::setLogFile("");
        std::ifstream in(path);
        written.assign(std::istreambuf_iterator<char>(in), {});
        // The cell counts must be in the file exactly when verbose is on, so this checks both
        // their presence and their absence.
        EXPECT_EQ(written.find("line split") != std::string::npos, verbose) << written;
        EXPECT_NE(written.find("wrong column size on line 1"), std::string::npos) << "errors always show";
        EXPECT_TRUE(log.contains(" num lines 2"));
        // The good row splits into 15 cells and the short one into 2; the count is logged for bad
        // rows as well.
        EXPECT_TRUE(log.contains("line split 15"));
        EXPECT_TRUE(log.contains("line split 2"));
        for (const auto& l : log.lines()) {
            if (l.text.find("line split") != std::string::npos) {
                EXPECT_EQ(l.level, core::LogLevel::Trace);
            }
        }
    }
    std::remove(path.c_str());
}

TEST(SheetReading, RereadingReplacesTheRows) {
    LocalizationDatabase db = LocalizationDatabase::FromSheet(A + "\n" + B);
    // The table is read from its stored sheet text. After swapping that text, a second read must
    // leave only B; appending would give three rows.
    db.copiedFromSheets = B;
    db.ReadStrings();
    EXPECT_EQ(ids(db), std::vector<std::string>{"loctxt_b"});
}

// Column n of the sheet lands in its language; column 13 (notes) nowhere.
TEST(SheetReading, MapsColumnsToLanguages) {
    const LocalizationDatabase db = LocalizationDatabase::FromSheet(row("loctxt_k"));
    ASSERT_EQ(db.localizedStrings.size(), 1u);
    const Localization_Entry& e = db.localizedStrings[0];
    // The columns run from 1 to 12 without a gap and then jump to 14. A reader that forgot to skip
    // 13 would show "t.13" for Korean.
    const std::vector<std::pair<L, std::string>> expected = {
        {L::English, "t.1"},  {L::Italian, "t.2"},   {L::Czech, "t.3"},      {L::Spanish, "t.4"},
        {L::German, "t.5"},   {L::French, "t.6"},    {L::Russian, "t.7"},    {L::Bulgarian, "t.8"},
        {L::Danish, "t.9"},   {L::Hungarian, "t.10"}, {L::Dutch, "t.11"},    {L::Portuguese, "t.12"},
        {L::Korean, "t.14"},
    };
    for (const auto& [language, text] : expected)
        EXPECT_EQ(e.GetString(language), text) << Localization_LanguageName(language);
}

TEST(Entry, GetStringOutsideTheLanguagesIsNotFound) {
    Localization_Entry e;
    e.id = "loctxt_k";
    e.english = "en";
    // Max is one past the last language, and the casts below give values before and far beyond the
    // range. All of them must end in the marker text, even though the entry has an English text it
    // could have offered.
    EXPECT_EQ(e.GetString(L::Max), "[NOT FOUND]");
    EXPECT_EQ(e.GetString(static_cast<L>(-1)), "[NOT FOUND]");
    EXPECT_EQ(e.GetString(static_cast<L>(40)), "[NOT FOUND]");
}

TEST(Entry, ToStringShowsKeyAndEnglish) {
    Localization_Entry e;
    e.id = "loctxt_k";
    e.english = "Hello";
    // The key stands in brackets, with two spaces before the English text and two after it.
    EXPECT_EQ(e.ToString(), "[loctxt_k]  Hello  ");
}

// The table is built anew for each test. Its first row is written by hand so that the expected
// texts are real words, while the other two use numbered cells that show at once if the wrong row
// or column was read.
class Translation : public ::testing::Test {
protected:
    // Row 1 has an empty Czech cell; row 3 repeats the key of row 1.
    LocalizationDatabase db = LocalizationDatabase::FromSheet(
        "loctxt_level\tLevel\tLivello\t\tNivel\tLevel\tNiveau\tУровень\tНиво\tBane\tSzint\tLevel\tNível\tnote\t레벨\n" +
        row("plain") + "\n" + row("loctxt_level", "dup"));
};

TEST_F(Translation, GivesTheKeysLanguageAndPassesOtherTextsThrough) {
    struct Case {
        const char* text;
        L language;
        const char* want;
        const char* why;
    };
    // The row "plain" is in the table, and a lookup in German would give "t.5". It still has to
    // come back unchanged, so being a key in the table is not enough: the text must also begin
    // with "loctxt_". In the duplicate case, a last-one-wins lookup would give "dup.11" for Dutch.
    // Max separates the two paths: a key gives the marker, any other text passes through.
    const Case cases[] = {
        {"loctxt_level", L::Russian, "Уровень", "a key gives its language"},
        {"loctxt_level", L::Korean, "레벨", "a key gives its language"},
        {"loctxt_level", L::English, "Level", "a key gives its language"},
        {"loctxt_level", L::Dutch, "Level", "the first of duplicate keys wins"},
        {"loctxt_level", L::Czech, "", "an empty cell gives empty text, not English"},
        {"loctxt_level", L::Max, "[NOT FOUND]", "no language: a key is not found"},
        {"Level 3", L::Max, "Level 3", "no language: other texts pass through"},
        {"plain", L::German, "plain", "a text that is not exactly a key passes through"},
        {"Level 3", L::German, "Level 3", "a text that is not exactly a key passes through"},
        {"", L::German, "", "a text that is not exactly a key passes through"},
        {"xloctxt_level", L::German, "xloctxt_level", "a text that is not exactly a key passes through"},
        {"loctxt_level ", L::German, "loctxt_level ", "a text that is not exactly a key passes through"},
        {"loctxt_unknown", L::German, "loctxt_unknown", "an unknown key passes through"},
        {"LOCTXT_level", L::German, "LOCTXT_level", "keys are case-sensitive"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db.Translate(c.text, c.language), c.want)
            << '"' << c.text << "\" in " << Localization_LanguageName(c.language) << ": " << c.why;
}

// Powerup names live below the string table; start-up plugs the table in.
TEST(TranslationHooks, PowerupNamesAreShownInTheCurrentLanguage) {
    // The hook must be in place before a display name is asked for, because the item itself stores
    // only a key.
    LocalizationDatabase::InstallTranslationHooks();
    const PowerupDatabaseItem* extraKey = nullptr;
    // The item is found by that stored key, which stays the same whatever language is current.
    for (const auto& item : GlobalDatabase::GetAsset().powerupDatabase.items)
        if (item.displayName == "loctxt_powerup_extrakey") extraKey = &item;
    ASSERT_NE(extraKey, nullptr);
    const L before = GameVars::GetCurrentLanguage();
    // The same item is asked twice with a language change in between, so a name translated once
    // and then kept would fail the second check.
    GameVars::SetCurrentLanguage(L::German);
    EXPECT_EQ(extraKey->GetDisplayName(), "Extra-Schlüssel");
    GameVars::SetCurrentLanguage(L::English);
    EXPECT_EQ(extraKey->GetDisplayName(), "Extra Key");
    // The current language and the translate hook are shared by the whole process, so both are put
    // back for the tests that follow.
    GameVars::SetCurrentLanguage(before);
    PowerupDatabaseItem::translate = nullptr;
}

TEST(LanguageNames, RoundTripEveryLanguage) {
    // Runs over each value below Max. Two languages sharing a name would fail here, since one name
    // can lead back to only one of them.
    for (int i = 0; i < static_cast<int>(L::Max); ++i) {
        const auto language = static_cast<L>(i);
        EXPECT_EQ(Localization_LanguageFromName(Localization_LanguageName(language)), language);
    }
    // Max is no language, so its name is empty.
    EXPECT_EQ(Localization_LanguageName(L::Max), "");
}

}  // namespace
