#pragma once
// TestScene_AllText: the page translators and artists use to check that a
// language's font covers every character of its texts. It switches the game
// to `testLanguage` and shows every text of the string table in it, one row
// per key (the key small, the text large, shrunk to fit its row), ten rows a
// page.
//
// Paging and language: the buttons under the panel and the arrows beside
// the title (the arrow in the corner and the back key leave the page), or the development keys N / P (next / previous page) and
// L / K (next / previous language), E (back to English, which every
// layout is made for; automation scripts start from it). The scene "TestScene_AllText" starts in
// the device language (--language), English when the device's is not one of
// the thirteen.
//
// `allText` receives the whole table in one line (`testText` first), the
// form a debugger or a test reads; the page shows the same texts row by row.
//
// Ownership: lives with its scene object; the labels it fills belong to the
// scene and live exactly as long as it.
#include <string>
#include <vector>

#include "core/Component.h"
#include "ui/SceneNames.h"
#include "util/Localization_Language.h"

namespace core {
class GameObject;
class Scene;
class SceneManager;
}  // namespace core
namespace core::ui {
class Text;
}
struct Localization_Entry;

class TestScene_AllText : public core::Component {
public:
    static constexpr const char* kSceneName = SceneNames::kAllTexts;
    static constexpr int kRowsPerPage = 10;

    core::ui::Text* allText = nullptr;
    std::string testText;
    Localization_Language testLanguage = Localization_Language::English;

    // The page's labels, wired by the scene builder (any may be null).
    struct Row {
        core::GameObject* root = nullptr;
        core::ui::Text* key = nullptr;
        core::ui::Text* value = nullptr;
    };
    std::vector<Row> rows;
    core::ui::Text* title = nullptr;      // the language's name
    core::ui::Text* sample = nullptr;     // testText, on its own line
    core::ui::Text* pageLabel = nullptr;  // "3 / 10"

    void start() override { ShowText(); }
    void update(float dt) override;

    void Test() { ShowText(); }
    // Makes testLanguage the game's language, re-translates the scene's own
    // labels into it and shows every text of the table.
    void ShowText();

    int PageIndex() const { return page_; }
    int PageCount() const;
    // Both wrap around, so one button walks through every page.
    void NextPage() { ShowPage(page_ + 1); }
    void PreviousPage() { ShowPage(page_ - 1); }
    void ShowPage(int page);
    // Walks through the thirteen languages, wrapping around; keeps the page,
    // so the same texts can be compared across languages.
    void NextLanguage() { ShowLanguage(static_cast<int>(testLanguage) + 1); }
    void PreviousLanguage() { ShowLanguage(static_cast<int>(testLanguage) - 1); }
    void BackToEnglish() { ShowLanguage(static_cast<int>(Localization_Language::English)); }

private:
    void ShowLanguage(int index);
    // The rows the page lists: every entry whose id is a key (the sheet's
    // header row is not a text of the game).
    std::vector<const Localization_Entry*> KeyedEntries() const;

    int page_ = 0;
};

void BuildTestScene_AllText(core::Scene& scene);
// Registers the scene "TestScene_AllText".
void RegisterTestScene_AllText(core::SceneManager& scenes);
