// The art set's definition reader: sections, indentation (tabs count as four
// spaces), colons in values, comments, line ends, and the two errors.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/ArtSetDefinitionFile.h"

namespace {

// Feeds short definition texts to the parser and compares either the full set of entries or the
// exact error message. Keys come out in lower case, with the section's name and a dot in front
// when the line is indented under a header. Two further tests cover looking values up and the line
// number an error carries. Nothing here needs an engine or a file on disk.
struct ReaderCase {
    const char* name;
    const char* text;
    std::map<std::string, std::string> entries;  // every key the file holds
    // Decides which half of the test runs. When it is set, the entries are not looked at and stay
    // empty in the table.
    const char* error = nullptr;                 // the message, when reading fails
};

class ArtSetReader : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ArtSetReader, ReadsEntriesOrFailsWithTheMessage) {
    const ReaderCase& c = GetParam();
    if (c.error) {
        try {
            ArtSetDefinitionFile::Parse(c.text);
            // Reached just when parsing returned normally, which is a failure for a case that
            // expects an error.
            FAIL() << "read without an error";
        } catch (const ArtSetDefinitionFile::ParsingException& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        return;
    }
    const ArtSetDefinitionFile f = ArtSetDefinitionFile::Parse(c.text);
    // Copied into a sorted map so that the order in which the reader keeps its entries does not
    // matter. Comparing whole maps also catches a key that should not be there.
    std::map<std::string, std::string> got(f.Entries().begin(), f.Entries().end());
    EXPECT_EQ(got, c.entries);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArtSetReader,
    ::testing::Values(
        ReaderCase{"TabUnderHeaderIsIndented", "Live Effects:\n\tName: Waterfall\n",
                   {{"live effects", ""}, {"live effects.name", "Waterfall"}}},
        ReaderCase{"TwoSpacesAreNotIndented", "Live Effects:\n  Name: Waterfall\n",
                   {{"live effects", ""}, {"name", "Waterfall"}}},
        ReaderCase{"FourSpacesAreIndented", "Live Effects:\n    3: Waterfall\n    0: Lake",
                   {{"live effects", ""}, {"live effects.3", "Waterfall"}, {"live effects.0", "Lake"}}},
        ReaderCase{"TwoSpacesAndATabAreIndented", "Live Effects:\n  \t1: Rain",
                   {{"live effects", ""}, {"live effects.1", "Rain"}}},
        ReaderCase{"UnindentedLineEndsTheSection", "Live Effects:\nScene Count: 4\n    3: Waterfall\n",
                   {{"live effects", ""}, {"scene count", "4"}, {"3", "Waterfall"}}},
        ReaderCase{"NestedHeaderNestsTheSection", "A:\n    B:\n    C: 1\nD: 2",
                   {{"a", ""}, {"a.b", ""}, {"a.b.c", "1"}, {"d", "2"}}},
        ReaderCase{"IndentedLineWithoutSectionIsNotPrefixed", "    Title: Hills", {{"title", "Hills"}}},
        ReaderCase{"ValueKeepsFurtherColons", "key: a:b\nUrl: https://example.org:8080/x",
                   {{"key", "a:b"}, {"url", "https://example.org:8080/x"}}},
        ReaderCase{"KeyIsLowerValueKeepsItsCase", "TITLE:  Sunny Hills  ", {{"title", "Sunny Hills"}}},
        ReaderCase{"CommentsAndBlankLinesAreSkipped", "# a: comment\n\n   # indented: too\n\t\nTitle: X",
                   {{"title", "X"}}},
        ReaderCase{"CarriageReturnsAreTrimmed", "Title: Hills\r\nLive Effects:\r\n    0: Lake\r\n\r\n",
                   {{"title", "Hills"}, {"live effects", ""}, {"live effects.0", "Lake"}}},
        ReaderCase{"EmptyFileHasNoEntries", "", {}},
        ReaderCase{"KeyOfOnlySpacesIsTheEmptyKey", "   : value", {{"", "value"}}},
        ReaderCase{"NoColonOnLineSeven", "# set\nTitle: X\n\nScene Count: 2\nLive Effects:\n    0: Lake\n    broken\n",
                   {}, "Error parsing on line 7 (Malformed line, colon expected)"},
        ReaderCase{"NoColonCountsCarriageReturnLines", "Title: X\r\nbroken\r\n", {},
                   "Error parsing on line 2 (Malformed line, colon expected)"},
        ReaderCase{"RepeatedKeyFails", "Title: A\nScene Count: 1\ntitle: B", {},
                   "Error parsing on line 3 (Duplicate key \"title\")"},
        ReaderCase{"RepeatedKeyInsideASectionFails", "Live Effects:\n    0: Lake\n\t0: Rain", {},
                   "Error parsing on line 3 (Duplicate key \"live effects.0\")"}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole key is matched without regard to case, section part included. A missing key and a bare
// header both read as empty, so telling them apart takes HasKey.
TEST(ArtSetReaderLookup, IgnoresCaseAndAnswersEmptyForMissingKeys) {
    const ArtSetDefinitionFile f = ArtSetDefinitionFile::Parse("Title: Hills\nLive Effects:\n    3: Waterfall");
    EXPECT_EQ(f.GetValue("title"), "Hills");
    EXPECT_EQ(f.GetValue("TITLE"), "Hills");
    EXPECT_EQ(f.GetValue("Live Effects.3"), "Waterfall");
    EXPECT_EQ(f.GetValue("Live Effects.4"), "");
    EXPECT_FALSE(f.HasKey("scene count"));
}

TEST(ArtSetReaderLookup, ErrorCarriesItsLine) {
    try {
        ArtSetDefinitionFile::Parse("a: 1\n\n\nnope");
        FAIL();
    } catch (const ArtSetDefinitionFile::ParsingException& e) {
        // Lines count from 1 and the two blank ones count as well.
        EXPECT_EQ(e.line(), 4);
    }
}

}  // namespace
