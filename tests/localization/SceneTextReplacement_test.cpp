// Scene text replacement: labels holding keys are translated in place, the
// old texts come back on revert, and a language change re-translates them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/EngineSetup.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "core/ui/Text.h"
#include "localization/Localization_OnStartAutoReplaceInChildren.h"
#include "localization/Localization_SceneAutoReplacer.h"
#include "progress/GameVars.h"

namespace {

using L = Localization_Language;
using core::GameObject;
using core::ui::Text;

// "loctxt_level" and "loctxt_next" in the shipped table.
constexpr const char* kLevel = "loctxt_level";
// The expected texts are copies of cells in the shipped table; changing those cells means changing
// these too.
const std::string kLevelEnglish = "Level";
const std::string kLevelRussian = "Уровень";
const std::string kLevelKorean = "레벨";
const std::string kNextKorean = "다음";

class SceneTextReplacement : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the engine exists, so each test starts in English whatever the previous one
        // left behind.
        GameVars::SetCurrentLanguage(L::English);
        engine = core::createEngine(core::EngineConfig{.headless = true});
        // The build functions are empty: a loaded scene holds nothing but what the test puts in
        // it.
        engine->scenes().registerScene("Screen", [](core::Scene&) {});
        engine->scenes().registerScene("Overlay", [](core::Scene&) {});
        scene = engine->scenes().loadSceneAdditiveNow("Screen");
        canvas = &scene->createRoot("Canvas");
    }
    void TearDown() override {
        // The engine goes first, taking the scenes and their components with it. From here on
        // scene and canvas point to nothing usable.
        engine.reset();
        GameVars::SetCurrentLanguage(L::English);
    }

    // The returned reference belongs to the scene's object and is good until that object or its
    // scene is destroyed.
    Text& label(GameObject& parent, const std::string& name, const std::string& text) {
        Text& t = parent.addChild(name).addComponent<Text>();
        t.text = text;
        return t;
    }
    // Adding the component runs its first pass at once, without a frame. Labels made before this
    // call are translated; labels made after it keep their keys until another pass. The tests
    // below choose their order with this in mind.
    Localization_SceneAutoReplacer& addSceneReplacer(core::Scene& s) {
        return s.createRoot("Replacer").addComponent<Localization_SceneAutoReplacer>();
    }
    // Setting the language alone leaves the labels as they are. The static call is what makes the
    // replacers of the loaded scenes write the new texts.
    void changeLanguage(L language) {
        GameVars::SetCurrentLanguage(language);
        Localization_SceneAutoReplacer::RetranslateAllScenes();
    }

    std::unique_ptr<core::Engine> engine;
    core::Scene* scene = nullptr;
    GameObject* canvas = nullptr;
};

TEST_F(SceneTextReplacement, TranslatesKeysOnCreationAndRevertBringsThemBack) {
    // Must come before the replacer is added, since the first pass uses the language current at
    // that moment.
    GameVars::SetCurrentLanguage(L::Russian);
    Text& level = label(*canvas, "level", kLevel);
    Text& plain = label(*canvas, "score", "Score 120");
    // Looks like a key but has no row, so the pass must leave it as it is.
    Text& unknown = label(*canvas, "unknown", "loctxt_no_such_row");
    Localization_SceneAutoReplacer& replacer = addSceneReplacer(*scene);

    EXPECT_EQ(replacer.GetCurrentLanguage(), L::Russian);
    EXPECT_EQ(level.text, kLevelRussian);
    EXPECT_EQ(plain.text, "Score 120");
    EXPECT_EQ(unknown.text, "loctxt_no_such_row");

    replacer.RevertStrings();
    // Revert writes back what the label held before the pass, which here is the key.
    EXPECT_EQ(level.text, kLevel);
    EXPECT_EQ(plain.text, "Score 120");
    // The record is kept: a second revert gives the same texts.
    replacer.RevertStrings();
    EXPECT_EQ(level.text, kLevel);
}

TEST_F(SceneTextReplacement, LanguageChangeRetranslatesEveryReplacedLabel) {
    Text& level = label(*canvas, "level", kLevel);
    Text& next = label(*canvas, "next", "loctxt_next");
    addSceneReplacer(*scene);
    ASSERT_EQ(level.text, kLevelEnglish);

    changeLanguage(L::Korean);
    EXPECT_EQ(level.text, kLevelKorean);
    EXPECT_EQ(next.text, kNextKorean);
    // By now the labels show Korean. Getting Russian proves that the remembered key is translated,
    // not the text on display.
    changeLanguage(L::Russian);
    EXPECT_EQ(level.text, kLevelRussian);
}

// An overlay's replacer comes after the screen's and sees the screen's
// labels already translated; a language change still reaches them.
TEST_F(SceneTextReplacement, LanguageChangeReachesTheScreenUnderAnOverlay) {
    Text& level = label(*canvas, "level", kLevel);
    addSceneReplacer(*scene);
    core::Scene* overlay = engine->scenes().loadSceneAdditiveNow("Overlay");
    Text& next = label(overlay->createRoot("OverlayCanvas"), "next", "loctxt_next");
    // This pass meets "Level" on the screen's label, which is no key, so the screen's own replacer
    // remains the one that knows loctxt_level.
    addSceneReplacer(*overlay);
    ASSERT_EQ(level.text, kLevelEnglish);

    // One call has to reach the replacers of both scenes: each label's key is remembered by the
    // replacer of its own scene.
    changeLanguage(L::Korean);
    EXPECT_EQ(level.text, kLevelKorean);
    EXPECT_EQ(next.text, kNextKorean);
    changeLanguage(L::Russian);
    EXPECT_EQ(level.text, kLevelRussian);
}

TEST_F(SceneTextReplacement, SecondPassWithoutRevertRemembersTheTranslation) {
    Text& level = label(*canvas, "level", kLevel);
    Localization_SceneAutoReplacer& replacer = addSceneReplacer(*scene);
    // The label now reads "Level", so this pass records that text as the original in place of the
    // key.
    replacer.ReplaceAllText();
    EXPECT_EQ(level.text, kLevelEnglish);

    // The key is forgotten: revert restores the translation and a language
    // change has nothing left to translate.
    replacer.RevertStrings();
    EXPECT_EQ(level.text, kLevelEnglish);
    changeLanguage(L::Korean);
    EXPECT_EQ(level.text, kLevelEnglish);
}

TEST_F(SceneTextReplacement, RevertWithoutTranslationsChangesNothing) {
    // Added before the label exists, so its first pass finds nothing and the record stays empty.
    // Revert then has no entry to write back.
    Localization_SceneAutoReplacer& replacer = addSceneReplacer(*scene);
    Text& level = label(*canvas, "level", kLevel);
    replacer.RevertStrings();
    EXPECT_EQ(level.text, kLevel);
    EXPECT_TRUE(replacer.originalStringDict.empty());
}

TEST_F(SceneTextReplacement, HiddenLabelsKeepTheirKeysUntilAPassReachesThem) {
    GameObject& panel = canvas->addChild("panel");
    // Two ways of being hidden are covered: the label in an inactive parent, and the Text
    // component that is itself disabled.
    panel.setActive(false);
    Text& inPanel = label(panel, "title", kLevel);
    Text& disabled = label(*canvas, "disabled", kLevel);
    disabled.setEnabled(false);
    Localization_SceneAutoReplacer& replacer = addSceneReplacer(*scene);
    EXPECT_EQ(inPanel.text, kLevel);
    EXPECT_EQ(disabled.text, kLevel);

    // Shown later, the panel's labels wait for the next pass.
    panel.setActive(true);
    // Activating the panel does not trigger a scene pass, even after a frame; the explicit
    // ReplaceAllText below does the work.
    engine->runFrames(1);
    EXPECT_EQ(inPanel.text, kLevel);
    replacer.ReplaceAllText();
    EXPECT_EQ(inPanel.text, kLevelEnglish);
}

TEST_F(SceneTextReplacement, ChildReplacerTranslatesItsPanelWhenFirstShown) {
    Text& outside = label(*canvas, "outside", kLevel);
    GameObject& panel = canvas->addChild("panel");
    panel.setActive(false);
    Text& title = label(panel, "title", kLevel);
    GameObject& hiddenRow = panel.addChild("row");
    hiddenRow.setActive(false);
    Text& inHiddenRow = label(hiddenRow, "label", kLevel);
    // Sits on an inactive panel, so its start is put off until the panel is first shown.
    auto& child = panel.addComponent<Localization_OnStartAutoReplaceInChildren>();

    // Changed while the panel is hidden. The Korean text later shows that the language is read at
    // the first showing, not when the component is added.
    GameVars::SetCurrentLanguage(L::Korean);
    engine->runFrames(1);
    EXPECT_EQ(title.text, kLevel) << "translated before the panel was shown";

    panel.setActive(true);
    engine->runFrames(1);
    EXPECT_EQ(child.GetCurrentLanguage(), L::Korean);
    EXPECT_EQ(title.text, kLevelKorean);
    // Its row is still inactive inside the shown panel, and a pass skips inactive children at any
    // depth.
    EXPECT_EQ(inHiddenRow.text, kLevel);
    EXPECT_EQ(outside.text, kLevel) << "outside its own object";

    child.RevertStrings();
    EXPECT_EQ(title.text, kLevel);
}

TEST_F(SceneTextReplacement, NoStorePassTranslatesAndLogsWithoutRemembering) {
    Localization_SceneAutoReplacer& replacer = addSceneReplacer(*scene);
    // Made after the replacer, so the first pass has not touched it and the call below finds the
    // key.
    Text& level = label(*canvas, "level", kLevel);
    core::LogCapture log;
    replacer.ReplaceAllText_NoStore();
    EXPECT_EQ(level.text, kLevelEnglish);
    EXPECT_TRUE(log.contains("loctxt_level -> Level"));
    // With nothing stored, neither a revert nor a language change could bring this label back to
    // its key.
    EXPECT_TRUE(replacer.originalStringDict.empty());
}

TEST_F(SceneTextReplacement, InstFindsTheFirstActiveReplacer) {
    EXPECT_EQ(Localization_SceneAutoReplacer::Inst(), nullptr);
    Localization_SceneAutoReplacer& first = addSceneReplacer(*scene);
    first.gameObject().setActive(false);
    Localization_SceneAutoReplacer& second = addSceneReplacer(*scene);
    // An inactive replacer is passed over, although it was created earlier.
    EXPECT_EQ(Localization_SceneAutoReplacer::Inst(), &second);
    first.gameObject().setActive(true);
    // Once active again the earlier one wins, so the answer depends on order and activity and is
    // not held from the last call.
    EXPECT_EQ(Localization_SceneAutoReplacer::Inst(), &first);
}

// An overlay's labels are remembered by the screen's replacer too; once the
// overlay is unloaded a language change must not write to them.
TEST_F(SceneTextReplacement, LabelsOfAnUnloadedSceneAreForgotten) {
    Localization_SceneAutoReplacer& replacer = addSceneReplacer(*scene);
    core::Scene* overlay = engine->scenes().loadSceneAdditiveNow("Overlay");
    label(overlay->createRoot("Canvas"), "title", kLevel);
    Text& level = label(*canvas, "level", kLevel);
    // The pass covers the loaded scenes, not just the replacer's own. It finds the overlay's title
    // and the screen's level, which makes the two entries checked below.
    replacer.ReplaceAllText();
    ASSERT_EQ(replacer.originalStringDict.size(), 2u);

    engine->scenes().unloadScene("Overlay");
    // A frame is run after the unload, so the overlay's objects are gone before the language
    // changes.
    engine->runFrames(1);
    changeLanguage(L::Korean);
    // The entry for the destroyed label is dropped during the retranslation, while the living
    // label still gets its Korean text.
    EXPECT_EQ(replacer.originalStringDict.size(), 1u);
    EXPECT_EQ(level.text, kLevelKorean);
}

}  // namespace
