/*
 * Fills a paged list with the string table's texts in one chosen language. The scene builder adds
 * the component to the canvas, and the build functions then create the labels and store their
 * pointers in it. From start onwards the work funnels through two methods: ShowText applies the
 * language and refreshes the labels, then hands over to ShowPage, which fills the rows. Buttons
 * and development keys change either the page or the language and end in the same two methods. The
 * page index survives a language change, and the list of entries is rebuilt whenever it is needed.
 */
#include "dev/TestScene_AllText.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "core/Device.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Scene.h"
#include "core/ui/UiBuild.h"
#include "localization/LocalizationDatabase.h"
#include "localization/Localization_LanguageNames.h"
#include "localization/Localization_SceneAutoReplacer.h"
#include "progress/GameVars.h"
#include "screens/MenuLook.h"
#include "ui/MenuScene.h"

namespace {

using namespace core::ui;

constexpr core::Color kInk = core::Color::hex(0x3B2A5A);
constexpr core::Color kInkSoft = core::Color::hex(0x6B5A8A);
constexpr core::Color kBrandDeep = core::Color::hex(0x40208F);
constexpr core::Color kRowLight = core::Color::hex(0xFFFFFF);
constexpr core::Color kRowTint = core::Color::hex(0xF1EAFF);

// ShowLanguage casts a wrapped index straight to the enum, so the languages must be numbered from
// 0 without gaps, with Max right after the last.
constexpr int kLanguageCount = static_cast<int>(Localization_Language::Max);
// Matched anywhere in an id, not just at its start.
constexpr std::string_view kKeyMarker = "loctxt_";

// Letters each language's font has to carry, drawn above the list.
constexpr const char* kGlyphSample = "Aa Ää Éé Őű Řř Ůů ß Æø Åå Ñç Жж Щщ Ъъ Ёё 가나다 한글";

// The remainder of a negative number is negative in C++, hence the second step: wrap(-1, 13) gives
// -1, then 12, the last index. n must not be 0.
int wrap(int i, int n) { return ((i % n) + n) % n; }

}  // namespace

// ---- the component -----------------------------------------------------------------

std::vector<const Localization_Entry*> TestScene_AllText::KeyedEntries() const {
    // Holds pointers into the database's entries, in table order. Callers use the list at once and
    // do not keep it.
    std::vector<const Localization_Entry*> out;
    for (const Localization_Entry& e : LocalizationDatabase::GetAsset().localizedStrings)
        if (e.id.find(kKeyMarker) != std::string::npos) out.push_back(&e);
    return out;
}

int TestScene_AllText::PageCount() const {
    const int n = static_cast<int>(KeyedEntries().size());
    // Rounds up, so 21 entries make (21 + 9) / 10 = 3 pages. An empty table still counts as one
    // page, which keeps wrap from dividing by zero.
    return std::max(1, (n + kRowsPerPage - 1) / kRowsPerPage);
}

void TestScene_AllText::ShowText() {
    // Comes before any translating: neither the pass over the scenes nor the one-argument
    // TranslateString below is told which language to use.
    GameVars::SetCurrentLanguage(testLanguage);
    // The scene's own labels (buttons) follow the language like any screen's
    // do after a flag is picked. The rows are filled afterwards: their key
    // labels hold keys, which a pass would otherwise translate.
    Localization_SceneAutoReplacer::RetranslateAllScenes();

    // Takes in every entry of the table, including those without the marker that the rows leave
    // out. Each text is followed by a space, the last one too.
    std::string all = testText + " ";
    for (const Localization_Entry& e : LocalizationDatabase::GetAsset().localizedStrings)
        all += LocalizationDatabase::TranslateString(e.id) + " ";
    if (allText) allText->text = std::move(all);

    if (title) title->text = std::string(Localization_LanguageName(testLanguage));
    if (sample) sample->text = testText;
    ShowPage(page_);
}

void TestScene_AllText::ShowPage(int page) {
    const std::vector<const Localization_Entry*> entries = KeyedEntries();
    // Page numbers from outside may be one too low or too high: with 3 pages, -1 becomes 2 and 3
    // becomes 0. Once wrapped, page_ is never negative, so the cast to size_t below is sound.
    page_ = wrap(page, PageCount());
    for (size_t i = 0; i < rows.size(); ++i) {
        const size_t index = static_cast<size_t>(page_) * kRowsPerPage + i;
        // The last page may be partly filled: with 21 entries, page index 2 shows entry 20 in its
        // first row and hides the other nine.
        const bool shown = index < entries.size();
        if (rows[i].root) rows[i].root->setActive(shown);
        if (!shown) continue;
        const Localization_Entry& e = *entries[index];
        // The number counts through all pages from 1, so the second page begins with 11.
        if (rows[i].key) rows[i].key->text = std::to_string(index + 1) + "   " + e.id;
        if (rows[i].value) rows[i].value->text = LocalizationDatabase::TranslateString(e.id, testLanguage);
    }
    if (pageLabel) pageLabel->text = std::to_string(page_ + 1) + " / " + std::to_string(PageCount());
}

void TestScene_AllText::ShowLanguage(int index) {
    testLanguage = static_cast<Localization_Language>(wrap(index, kLanguageCount));
    ShowText();
}

void TestScene_AllText::update(float /*dt*/) {
    // Development keys.
    static constexpr std::array<std::pair<char, void (TestScene_AllText::*)()>, 5> kKeys = {{
        {'n', &TestScene_AllText::NextPage},
        {'p', &TestScene_AllText::PreviousPage},
        {'l', &TestScene_AllText::NextLanguage},
        {'k', &TestScene_AllText::PreviousLanguage},
        {'e', &TestScene_AllText::BackToEnglish},
    }};
    // Keys pressed in the same frame each take effect, in the order of the array.
    for (const auto& [key, action] : kKeys)
        if (core::input().letterPressed(key)) (this->*action)();
}

// ---- the scene -----------------------------------------------------------------------

namespace {

// Stretched across the parent's width at a fixed height, `y` below its top.
Place band(float y, float height, float margin = 0) {
    // The anchors span the parent's width, so the size's x is a difference from that width: a
    // margin of 22 makes the band 44 narrower.
    return {{0, 0}, {1, 0}, {0.5f, 0}, {0, y}, {-2 * margin, height}};
}

constexpr float kPanelTop = 230, kPanelHeight = 1480;
// Ten rows of 118 starting at 190 end at 1370, just above the key hint, which starts at 1480 - 84
// = 1396. A change to the row count or height has to keep that gap.
constexpr float kRowsTop = 190, kRowHeight = 118;

void buildBackground(core::GameObject& canvas) {
    build::image(canvas, "background", "Sets/Set3/menu.jpg", Place::fill());
    build::image(canvas, "vignette", "sprites/backgrounds/vignette.svg", Place::fill());
}

void buildRows(core::GameObject& panel, TestScene_AllText& page) {
    core::GameObject& list = build::element(panel, "rows", Place::fill(40, kRowsTop, 40, 0));
    for (int i = 0; i < TestScene_AllText::kRowsPerPage; ++i) {
        // Each row is 6 shorter than its step, which leaves a gap between neighbours.
        Image& row = build::rect(list, "row" + std::to_string(i), band(i * kRowHeight, kRowHeight - 6),
                                 i % 2 ? kRowTint : kRowLight);
        Text& key = build::text(row.gameObject(), "key", "", 24, band(8, 30, 22), kInkSoft, TextAnchor::MiddleLeft,
                                false);
        // Starts at 38, where the key's band (8 + 30) ends, and leaves 112 - 38 - 6 = 68 units of
        // height for the text.
        Text& value = build::text(row.gameObject(), "value", "", 44, Place::fill(22, 38, 22, 6), kInk,
                                  TextAnchor::MiddleLeft);
        // Long German and Hungarian texts shrink to two lines rather than
        // spill into the next row.
        value.resizeTextMinSize = 22;
        // A text that does not fit even at the minimum size is cut off.
        value.verticalOverflow = VerticalWrapMode::Truncate;
        // ShowPage uses the position in this vector as the row's place on the page, so rows are
        // added from top to bottom.
        page.rows.push_back({&row.gameObject(), &key, &value});
    }
}

void buildPanel(core::GameObject& canvas, TestScene_AllText& page) {
    Image& panel = build::image(canvas, "panel", "sprites/ui/panel.svg", Place::top(kPanelTop, {1000, kPanelHeight}));
    Text& sample = build::text(panel.gameObject(), "sample", "", 34, band(112, 60, 40), kInkSoft);
    page.sample = &sample;
    buildRows(panel.gameObject(), page);
    build::text(panel.gameObject(), "devKeys", "N / P  page      K / L  language      E  English", 24,
                band(kPanelHeight - 84, 34, 40), kInkSoft, TextAnchor::MiddleCenter, false);

    // Built after the panel so that it is drawn over the panel's top edge. It reaches down to 150
    // + 180 = 330, and the sample line begins at 230 + 112 = 342.
    Image& ribbon = build::image(canvas, "header", "sprites/ui/panel_header.svg", Place::top(kPanelTop - 80, {760, 180}));
    Text& title = build::text(ribbon.gameObject(), "title", "", 64, Place::fill(110, 28, 110, 60));
    title.effect = TextEffect::Shadow;
    title.effectColor = kBrandDeep.withAlpha(0.5f);
    page.title = &title;
}

// Chevrons, not the back arrow in the corner above them: they page through
// the languages, they do not leave.
void buildLanguageArrows(core::GameObject& canvas, TestScene_AllText& page) {
    Button& prev = MenuLook::RoundButton(canvas, "buttonPrevLanguage", "sprites/ui/icon_arrow_left.svg",
                                         Place::at({0, 0}, {120, 120}, {84, kPanelTop + 4}));
    // Capturing the component by reference works because it sits on the canvas that also holds the
    // button.
    prev.onClick.addListener([&page] { page.PreviousLanguage(); });
    Button& next = MenuLook::RoundButton(canvas, "buttonNextLanguage", "sprites/ui/icon_arrow_right.svg",
                                         Place::at({1, 0}, {120, 120}, {-84, kPanelTop + 4}));
    next.onClick.addListener([&page] { page.NextLanguage(); });
}

void buildPager(core::GameObject& canvas, TestScene_AllText& page) {
    // 230 + 1480 + 100 = 1810, so the pager sits below the panel's lower edge at 1710.
    const float y = kPanelTop + kPanelHeight + 100;
    // The labels are keys: the scene replacer translates them.
    Button& prev = build::button(canvas, "buttonPrevPage", "sprites/ui/button_blue.svg",
                                 Place::at({0.22f, 0}, {364, 130}, {0, y}), "loctxt_previous", 48);
    prev.onClick.addListener([&page] { page.PreviousPage(); });
    Button& next = build::button(canvas, "buttonNextPage", "sprites/ui/button_green.svg",
                                 Place::at({0.78f, 0}, {364, 130}, {0, y}), "loctxt_next", 48);
    next.onClick.addListener([&page] { page.NextPage(); });
    Text& pageLabel = build::text(canvas, "pageLabel", "", 52, Place::at({0.5f, 0}, {220, 90}, {0, y - 6}));
    pageLabel.effect = TextEffect::Outline;
    pageLabel.effectColor = kInk;
    page.pageLabel = &pageLabel;
}

void buildScene(core::Scene& scene) {
    core::GameObject& canvas = build::canvas(scene, "Canvas");
    // Added before the labels exist, because the build functions store their pointers in it and
    // the button handlers capture it.
    auto& page = canvas.addComponent<TestScene_AllText>();
    page.testText = kGlyphSample;
    page.testLanguage = Localization_LanguageFromName(core::device::systemLanguage()).value_or(Localization_Language::English);

    // Goes first so that everything built later is drawn over it.
    buildBackground(canvas);
    buildPanel(canvas, page);
    buildLanguageArrows(canvas, page);
    buildPager(canvas, page);
    // The whole table in one label, for tests and the debugger; too long to show.
    Text& all = build::text(canvas, "allText", "", 20, Place::fill());
    // ShowText writes through the stored pointer, so the label receives its text although its
    // object is inactive.
    all.gameObject().setActive(false);
    page.allText = &all;

    // Leaves for where the page was opened from (the launcher).
    MenuScene::BackLayer(scene, "UI_AllTextsBack");

    // Last, so that it finds the labels above when it translates on creation.
    scene.createRoot("LocalizationReplacer").addComponent<Localization_SceneAutoReplacer>();
}

}  // namespace

void BuildTestScene_AllText(core::Scene& scene) { buildScene(scene); }

// Registers the same builder that BuildTestScene_AllText calls, so both ways give the same page.
void RegisterTestScene_AllText(core::SceneManager& scenes) { scenes.registerScene(TestScene_AllText::kSceneName, buildScene); }
