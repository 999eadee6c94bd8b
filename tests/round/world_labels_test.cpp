// Texts drawn in the world among the sprites: the scene replacer's world
// pass translates their keys and puts them back, and the bingo popup shows
// its word in the player's language.
#include <gtest/gtest.h>

#include <memory>

#include "core/EngineSetup.h"
#include "core/GameObject.h"
#include "core/Renderer.h"
#include "core/ui/FontLibrary.h"
#include "core/Scene.h"
#include "localization/Localization_SceneAutoReplacer.h"
#include "progress/GameVars.h"
#include "round/BingoPopupTemplates.h"
#include "round/SpriteLabel.h"

namespace {

using L = Localization_Language;

class WorldLabels : public ::testing::Test {
protected:
    void SetUp() override {
        GameVars::SetCurrentLanguage(L::English);
        Localization_SceneAutoReplacer::worldLabelTexts = SpriteLabel::TextsOfLoadedScenes;
        engine = core::createEngine(core::EngineConfig{.headless = true});
        engine->scenes().registerScene("World", [](core::Scene&) {});
        scene = engine->scenes().loadSceneAdditiveNow("World");
    }
    void TearDown() override {
        engine.reset();
        Localization_SceneAutoReplacer::worldLabelTexts = nullptr;
        GameVars::SetCurrentLanguage(L::English);
    }
    SpriteLabel& label(const std::string& name, const std::string& text) {
        auto& l = scene->createRoot(name).addComponent<SpriteLabel>();
        l.text = text;
        return l;
    }

    std::unique_ptr<core::Engine> engine;
    core::Scene* scene = nullptr;
};

TEST_F(WorldLabels, SceneReplacerTranslatesRevertsAndRetranslatesThem) {
    GameVars::SetCurrentLanguage(L::Russian);
    SpriteLabel& key = label("key", "loctxt_bingo");
    SpriteLabel& plain = label("plain", "17");
    SpriteLabel& hidden = label("hidden", "loctxt_bingo");
    hidden.gameObject().setActive(false);
    auto& replacer = scene->createRoot("Replacer").addComponent<Localization_SceneAutoReplacer>();
    EXPECT_EQ(key.text, "БИНГО!");
    EXPECT_EQ(plain.text, "17");
    EXPECT_EQ(hidden.text, "loctxt_bingo") << "only labels that show";

    GameVars::SetCurrentLanguage(L::Spanish);
    Localization_SceneAutoReplacer::RetranslateAllScenes();
    EXPECT_EQ(key.text, "¡BINGO!");
    replacer.RevertStrings();
    EXPECT_EQ(key.text, "loctxt_bingo");

    // A label that goes is forgotten before anything is written through it.
    replacer.ReplaceAllText();
    key.gameObject().destroy();
    engine->runFrames(1);
    replacer.RevertStrings();
    EXPECT_EQ(replacer.originalStringDict2.size(), 1u);  // the plain label
}

TEST_F(WorldLabels, BingoPopupSaysBingoInThePlayersLanguage) {
    for (auto [language, word] : {std::pair{L::Russian, "БИНГО!"}, {L::Korean, "빙고!"}, {L::Spanish, "¡BINGO!"}}) {
        GameVars::SetCurrentLanguage(language);
        for (const auto& make : BingoPopupTemplates()) {
            std::unique_ptr<core::GameObject> popup = make();
            SpriteLabel* text = popup->find("Panel/word")->getComponent<SpriteLabel>();
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->text, word);
        }
    }
}

// A world label draws each character with the face that has it: Hangul
// from the Korean face, digits from the primary one, side by side, as wide
// as the two runs together (a missing-glyph box would be narrower).
TEST_F(WorldLabels, MixedScriptsDrawEachRunInItsOwnFace) {
    core::Camera& cam = scene->createRoot("Main Camera").addComponent<core::Camera>();
    cam.gameObject().setLocalPosition({540, 960});
    SpriteLabel& mixed = label("mixed", "레벨 5/80");
    mixed.fontSize = 40;
    mixed.gameObject().setLocalPosition({540, 960});
    engine->runFrames(1);
    engine->system<core::Renderer>()->renderFrame();
    core::ui::FontLibrary& lib = core::ui::FontLibrary::instance();
    ASSERT_GE(lib.faces().size(), 2u) << "shipped fonts";
    const auto runs = lib.splitByFace(mixed.text);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].face, 1) << "Hangul from the fallback face";
    float expected = 0;
    for (const auto& run : runs)
        expected += static_cast<float>(lib.render(run.text, run.face, 40, core::ui::StyleBold).width());
    EXPECT_NEAR(mixed.localSize().x, expected, 1.f);
}

}  // namespace
