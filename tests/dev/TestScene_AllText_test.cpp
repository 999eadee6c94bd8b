// The all-texts page: it starts in the device language, lists every key of
// the table page by page and follows language and page changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Device.h"
#include "core/EngineSetup.h"
#include "core/Input.h"
#include "core/Scene.h"
#include "core/ui/Button.h"
#include "core/ui/Text.h"
#include "localization/LocalizationDatabase.h"
#include "dev/TestScene_AllText.h"
#include "progress/GameVars.h"

namespace {

using L = Localization_Language;

// Drives the all-texts page through a headless engine. A test opens the page under a chosen device
// language, presses its buttons by object path or injects a key, then compares the labels and the
// page's own state. The device language override and the current language outlive the engine, so
// teardown puts both back for the tests that follow.
class AllTextPage : public ::testing::Test {
protected:
    void TearDown() override {
        // The engine goes first, so the page is gone before the language changes under it.
        engine.reset();
        core::device::setSystemLanguageOverride("");
        GameVars::SetCurrentLanguage(L::English);
    }

    // The override has to be set before the scene loads, because the page picks its starting
    // language from it. The returned page lives in the engine's scene, so the next call or the
    // teardown ends its life.
    TestScene_AllText& open(const std::string& deviceLanguage) {
        core::device::setSystemLanguageOverride(deviceLanguage);
        engine.reset();  // one engine at a time
        engine = core::createEngine(core::EngineConfig{.headless = true});
        RegisterTestScene_AllText(engine->scenes());
        core::Scene* scene = engine->scenes().loadSceneAdditiveNow(TestScene_AllText::kSceneName);
        engine->runFrames(1);
        return *scene->findComponent<TestScene_AllText>();
    }
    std::string textOf(const std::string& path) {
        core::GameObject* o = engine->scenes().findObject(path);
        // A missing object or label comes back as a readable marker, so a failed comparison shows
        // what was wrong with the path.
        if (!o) return "<missing " + path + ">";
        auto* t = o->getComponentInChildren<core::ui::Text>(true);
        return t ? t->text : "<no text>";
    }
    // The path must name an object that carries a Button; there is no marker for a wrong one as in
    // textOf.
    void press(const std::string& path) { engine->scenes().findObject(path)->getComponent<core::ui::Button>()->press(); }

    std::unique_ptr<core::Engine> engine;
};

TEST_F(AllTextPage, StartsInTheDeviceLanguageOrEnglish) {
    struct Case {
        const char* device;
        L language;
        const char* firstRow;  // the table's first text in that language
    };
    // Japanese is not among the table's languages, so the page has to fall back to English and
    // show "Level".
    const Case cases[] = {{"Korean", L::Korean, "레벨"}, {"Czech", L::Czech, "Úroveň"}, {"Japanese", L::English, "Level"}};
    for (auto [device, language, first] : cases) {
        TestScene_AllText& page = open(device);
        EXPECT_EQ(page.testLanguage, language) << device;
        EXPECT_EQ(GameVars::GetCurrentLanguage(), language) << device;
        EXPECT_EQ(textOf("Canvas/panel/rows/row0/value"), first) << device;
        EXPECT_EQ(textOf("Canvas/panel/rows/row0/key"), "1   loctxt_level") << device;
    }
}

TEST_F(AllTextPage, AllTextHoldsTheSampleThenEveryRowInOrder) {
    TestScene_AllText& page = open("Russian");
    ASSERT_NE(page.allText, nullptr);
    const std::string& all = page.allText->text;
    // The table's header row shows as its id, then its first rows in Russian,
    // in order, right after the sample.
    const std::string head = page.testText + " id Уровень Конец игры через {0} с Нажмите для бонуса Нажмите для замены ";
    // Just the beginning is compared, so rows added further down the table do not disturb this
    // check.
    EXPECT_EQ(all.substr(0, head.size()), head);
    EXPECT_EQ(all.find("loctxt_"), std::string::npos) << "every key is translated";
}

TEST_F(AllTextPage, PagesWrapAroundAndReachEveryKey) {
    TestScene_AllText& page = open("English");
    const auto& rows = LocalizationDatabase::GetAsset().localizedStrings;
    // With a single page, wrapping around would prove nothing.
    ASSERT_GT(page.PageCount(), 1);

    // The page opens at index 0, so one step back has to land on the last page.
    press("buttonPrevPage");
    EXPECT_EQ(page.PageIndex(), page.PageCount() - 1);
    EXPECT_EQ(textOf("pageLabel"), std::to_string(page.PageCount()) + " / " + std::to_string(page.PageCount()));
    // The last key of the table is on the last page.
    bool lastKeyShown = false;
    // Rows that the last page does not need are inactive and must not count. The key label starts
    // with the row number, hence the comparison of its end.
    for (const auto& r : page.rows)
        lastKeyShown |= r.root->activeSelf() && r.key->text.ends_with(rows.back().id);
    EXPECT_TRUE(lastKeyShown);

    press("buttonNextPage");
    EXPECT_EQ(page.PageIndex(), 0);
    // The N key turns the page like the button does, but an injected key needs a frame to be
    // handled.
    core::input().injectKey(SDLK_n);
    engine->runFrames(1);
    EXPECT_EQ(page.PageIndex(), 1);
    // Ten rows fill a page, so the second one starts with number 1 * 10 + 1 = 11.
    EXPECT_EQ(textOf("Canvas/panel/rows/row0/key").substr(0, 5), "11   ");
}

TEST_F(AllTextPage, LanguageArrowsRetranslateRowsAndButtons) {
    TestScene_AllText& page = open("English");
    EXPECT_EQ(textOf("buttonNextPage"), "Next");

    press("buttonPrevLanguage");  // wraps from the first language to the last
    EXPECT_EQ(page.testLanguage, L::Korean);
    EXPECT_EQ(GameVars::GetCurrentLanguage(), L::Korean);
    EXPECT_EQ(textOf("header/title"), "Korean");
    EXPECT_EQ(textOf("buttonNextPage"), "다음");
    EXPECT_EQ(textOf("Canvas/panel/rows/row0/value"), "레벨");
    EXPECT_EQ(textOf("Canvas/panel/rows/row0/key"), "1   loctxt_level") << "keys are shown, never translated";

    // Korean is the last language, so one step forward wraps to English, the first, and the button
    // captions must follow.
    press("buttonNextLanguage");
    EXPECT_EQ(page.testLanguage, L::English);
    EXPECT_EQ(textOf("buttonNextPage"), "Next");
}

}  // namespace
