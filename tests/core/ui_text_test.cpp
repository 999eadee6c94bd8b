// Labels: markup parsing, per-character font fallback, wrapping and
// shrinking long texts into their boxes.
#include "core/ui/RichText.h"
#include "core/ui/Text.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

// Exercises markup parsing, UTF-8 decoding and the layout of labels. The parser and decoder tests
// call plain functions and need no scene. The tests on the UiText fixture load the shipped fonts,
// put a label on a canvas and read the layout it computes. Many of them change a field of the
// label and call layout() again without running a frame, so layout() has to reflect the fields as
// they are at the time of the call.
TEST(UiRichText, ParsesTheMarkupSubset) {
    auto spans = parseRichText("Win <b>500</b> <color=#FF8000>coins</color><size=20>!</size>");
    // The lone space between the bold and the coloured part is a span of its own, at index 2. That
    // is why "coins" is at 3 and the sized "!" at 4.
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[0].text, "Win ");
    EXPECT_EQ(spans[1].text, "500");
    EXPECT_EQ(spans[1].style, StyleBold);
    EXPECT_EQ(spans[3].text, "coins");
    ASSERT_TRUE(spans[3].color);
    // The middle byte of #FF8000 is 0x80 = 128, and colours are stored as fractions, so green is
    // 128 / 255, about 0.502.
    EXPECT_NEAR(spans[3].color->g, 128 / 255.f, 1e-5f);
    EXPECT_EQ(spans[4].size, 20);
}

TEST(UiRichText, NestsAndShowsWhatIsNotATag) {
    // The inner span carries both the red of the outer tag and its own bold. After both tags
    // close, "c" must be back to having no colour at all.
    auto nested = parseRichText("<color=red>a<b>b</b></color>c");
    ASSERT_EQ(nested.size(), 3u);
    EXPECT_TRUE(nested[1].color && nested[1].style == StyleBold);
    EXPECT_FALSE(nested[2].color);

    // Each text has a '<' that opens no valid tag: a bare comparison, a two-digit colour, a
    // closing tag with nothing open, a size that is no number, an unknown name. The check asks
    // that at least one '<' survives in the joined spans, so the player sees the text instead of
    // losing it.
    const char* literal[] = {"1 < 2", "<color=#12>x</color>", "a</b>", "<size=abc>t", "<unknown>"};
    for (const char* t : literal) {
        SCOPED_TRACE(t);
        std::string joined;
        for (auto& s : parseRichText(t)) joined += s.text;
        EXPECT_NE(joined.find('<'), std::string::npos);
    }
    // With markup switched off even a well-formed tag stays in the text, in a single span.
    EXPECT_EQ(parseRichText("<b>x</b>", false)[0].text, "<b>x</b>");
    EXPECT_TRUE(parseRichText("").empty());
}

TEST(UiUtf8, DecodesAndSurvivesBrokenBytes) {
    // D0 96 decodes as (0x10 << 6) | 0x16 = 0x416, and the three bytes EA B0 80 give 0xAC00.
    EXPECT_EQ(utf8Decode("a\xD0\x96\xEA\xB0\x80"), (std::vector<char32_t>{'a', 0x416, 0xAC00}));
    // The literal is split after \xFF because 'b' is a hex digit and would otherwise join the
    // escape. E2 82 is a three-byte sequence cut short: each of its bytes gives its own U+FFFD,
    // hence two at the end.
    EXPECT_EQ(utf8Decode("\xFF" "b\xE2\x82"), (std::vector<char32_t>{0xFFFD, 'b', 0xFFFD, 0xFFFD}));
    std::string s;
    // One character for each UTF-8 length, from one byte to four.
    for (char32_t c : {char32_t('a'), char32_t(0x416), char32_t(0xAC00), char32_t(0x1F600)}) utf8Append(s, c);
    EXPECT_EQ(utf8Decode(s), (std::vector<char32_t>{'a', 0x416, 0xAC00, 0x1F600}));
}

class UiText : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so missing fonts are reported
        // once here and not as a row of odd measurements.
        ASSERT_TRUE(useShippedFonts()) << "shipped fonts missing under " << core::files::contentPath("fonts");
    }
    // Each call adds a new label to the canvas and runs frames before handing it back, so a test
    // can hold several labels side by side. The reference is good until the label's object is
    // destroyed.
    Text& label(const std::string& s, Rect box, int size = 40) {
        Text& t = element(*canvasObj, "Label", box).addComponent<Text>();
        t.text = s;
        t.fontSize = size;
        frames();
        return t;
    }
};

TEST_F(UiText, KoreanFallsBackToTheHangulFace) {
    FontLibrary& lib = FontLibrary::instance();
    EXPECT_EQ(lib.faceFor(U'A'), 0);
    EXPECT_EQ(lib.faceFor(U'Ж'), 0) << "Cyrillic from the primary face";
    EXPECT_EQ(lib.faceFor(U'한'), 1);
    auto runs = lib.splitByFace("Bingo 빙고 게임!");
    // The space and the "!" after the first Hangul syllable stay in the Hangul run. Going back to
    // the primary face for them would give more than two runs and split the phrase.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].face, 0);
    EXPECT_EQ(runs[1].face, 1);
    EXPECT_EQ(runs[1].text, "빙고 게임!");
}

TEST_F(UiText, ShippedFacesCoverLatinCyrillicAndHangul) {
    auto shipped = FontLibrary::defaultFaces();
    ASSERT_EQ(shipped.size(), 2u) << "shipped fonts missing under " << core::files::contentPath("fonts");
    FontLibrary& lib = FontLibrary::instance();
    // The face list is set explicitly, so the indices below refer to the shipped faces in their
    // default order: 0 for the primary, 1 for the Hangul face.
    lib.setFaces(shipped);
    for (char32_t c : {U'A', U'ő', U'ř', U'Ж', U'„'}) EXPECT_EQ(lib.faceFor(c), 0) << uint32_t(c);
    EXPECT_EQ(lib.faceFor(U'빙'), 1);
    Text& t = label("빙고 <b>Bingo</b>", {0, 0, 800, 200});
    EXPECT_GT(t.layout().size.x, 50);
}

TEST_F(UiText, MeasuresEveryScript) {
    for (const char* s : {"Bingo", "Бинго", "빙고"}) {
        SCOPED_TRACE(s);
        Text& t = label(s, {0, 0, 1000, 200});
        EXPECT_GT(t.preferredWidth(), 20);
        EXPECT_GT(t.preferredHeight(), 20);
        const TextLayout& l = t.layout();
        ASSERT_FALSE(l.pieces.empty());
        EXPECT_GT(l.size.x, 20);
        // Both t and l belong to this label and must not be used after it is destroyed. The next
        // round builds a fresh one.
        t.gameObject().destroy();
        frames();
    }
}

TEST_F(UiText, WrapsAtSpacesAndBreaksOverlongWords) {
    Text& t = label("one two three four five six", {0, 0, 200, 1000});
    EXPECT_GT(t.layout().lineCount, 2);
    // The half pixel leaves room for rounding; the box itself is 200 wide.
    EXPECT_LE(t.layout().size.x, 200.5f);
    // One word without a space: the only way to stay within 200 is to break between characters.
    t.text = "Donaudampfschifffahrtsgesellschaft";
    EXPECT_GT(t.layout().lineCount, 1);
    EXPECT_LE(t.layout().size.x, 200.5f);
    t.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(t.layout().lineCount, 1);
    EXPECT_GT(t.layout().size.x, 200);
    // Wrapping is still off here, so the three lines come from the line breaks alone. The empty
    // line in the middle counts.
    t.text = "a\n\nb";
    EXPECT_EQ(t.layout().lineCount, 3);
}

TEST_F(UiText, ShrinkToFitMakesLongTextsFit) {
    const std::string german = "Herzlichen Glückwunsch! Du hast alle Level dieser Welt abgeschlossen";
    Text& t = label(german, {0, 0, 500, 120}, 60);
    EXPECT_FALSE(t.layout().fits);
    t.shrinkToFit = true;
    t.resizeTextMinSize = 12;
    // The reference is read after both fields are set and not used again once the text changes
    // below.
    const TextLayout& l = t.layout();
    EXPECT_TRUE(l.fits);
    EXPECT_LT(l.fontSize, 60);
    EXPECT_GE(l.fontSize, 12);
    EXPECT_LE(l.size.y, 120.5f);
    // A short text keeps its size.
    t.text = "OK";
    EXPECT_EQ(t.layout().fontSize, 60);
    // Best fit grows up to the maximum.
    t.shrinkToFit = false;
    // The shrink flag is cleared first, so the growth from 60 to 80 can only come from best fit.
    t.resizeTextForBestFit = true;
    t.resizeTextMaxSize = 80;
    EXPECT_EQ(t.layout().fontSize, 80);
}

// A badge two lines high has room for "INGYENE" over "S" at full size; the
// fit must shrink until the word stands whole instead.
TEST_F(UiText, ShrinkToFitKeepsWordsWhole) {
    Text& t = label("INGYENES", {0, 0, 122, 90}, 30);
    EXPECT_FALSE(t.layout().fits) << "a word split between characters counts as not fitting";
    EXPECT_GT(t.layout().lineCount, 1);
    t.shrinkToFit = true;
    t.resizeTextMinSize = 12;
    EXPECT_TRUE(t.layout().fits);
    EXPECT_EQ(t.layout().lineCount, 1);
    EXPECT_LT(t.layout().fontSize, 30);
    // Two words wrap at their space and keep the size they had.
    t.text = "AB CD";
    EXPECT_TRUE(t.layout().fits);
    EXPECT_EQ(t.layout().fontSize, 30);
}

// A hyphenated compound too wide for a line wraps after a hyphen, never
// inside a part, and stays whole where it has room.
TEST_F(UiText, HyphenatedWordsWrapAfterAHyphen) {
    Text& t = label("4-Karten-Quest", {0, 0, 200, 200}, 32);
    ASSERT_TRUE(t.layout().fits);
    EXPECT_GT(t.layout().lineCount, 1);
    std::string joined;
    for (const TextPiece& p : t.layout().pieces) joined += p.text;
    EXPECT_EQ(joined, "4-Karten-Quest") << "no character lost or added at the break";
    // Where the breaks fall depends on the font's widths, so every grouping of whole parts is
    // accepted. A piece such as "Kar" would match none of them.
    for (const TextPiece& p : t.layout().pieces) {
        SCOPED_TRACE(p.text);
        EXPECT_TRUE(p.text == "4-" || p.text == "Karten-" || p.text == "4-Karten-" || p.text == "Quest" || p.text == "Karten-Quest");
    }
    Text& wide = label("4-Karten-Quest", {0, 0, 2000, 200}, 32);
    EXPECT_EQ(wide.layout().lineCount, 1);
    // A compound that fits a line of its own moves down whole.
    Text& title = label("Wähle deine Power-ups", {0, 0, 400, 200}, 40);
    ASSERT_EQ(title.layout().lineCount, 2);
    // A break after the hyphen would leave "ups" as the last piece.
    EXPECT_EQ(title.layout().pieces.back().text, "Power-ups");
}

TEST_F(UiText, AlignmentPlacesTheBlock) {
    Text& t = label("Hi", {0, 0, 400, 200});
    // Alignment moves the block without resizing it, so one measurement serves all the cases. If w
    // were 40, the centred text would start at (400 - 40) / 2 = 180.
    const float w = t.layout().size.x, h = t.layout().size.y;
    struct Case {
        TextAnchor a;
        float x, y;
    } cases[] = {{TextAnchor::UpperLeft, 0, 0},
                 {TextAnchor::MiddleCenter, (400 - w) / 2, (200 - h) / 2},
                 {TextAnchor::LowerRight, 400 - w, 200 - h}};
    for (auto& c : cases) {
        t.alignment = c.a;
        const TextPiece& p = t.layout().pieces.at(0);
        EXPECT_NEAR(p.pos.x, c.x, 0.5f);
        EXPECT_NEAR(p.pos.y, c.y, 2.f);  // the run's top sits at the line top for the primary face
    }
}

TEST_F(UiText, RichRunsKeepTheirOwnLook) {
    Text& t = label("a <b>big</b> <color=#00FF00>win</color>", {0, 0, 1000, 200}, 30);
    const auto& pieces = t.layout().pieces;
    ASSERT_EQ(pieces.size(), 4u);  // "a ", "big", " ", "win"
    EXPECT_EQ(pieces[1].style, StyleBold);
    ASSERT_TRUE(pieces[3].color);
    EXPECT_EQ(*pieces[3].color, Color::hex(0x00FF00));
    // Without markup the tags are ordinary characters in one style, so a single piece remains. The
    // layout is asked for again here because the pieces read above belong to the old setting.
    t.supportRichText = false;
    EXPECT_EQ(t.layout().pieces.size(), 1u);
}

}  // namespace
}  // namespace uitest
