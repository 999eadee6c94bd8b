// Every menu scene of the screen list, checked the same way: it comes up
// headless through the navigator, has its loader (screens) or its overlay
// frame (overlays), every visible button takes a tap at its centre, and in
// each of the thirteen languages no "loctxt_" key is left on show and every
// label fits its box. A new screen gets these checks by its row in
// screens/ScreenList.cpp alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EngineSetup.h"
#include "core/Renderer.h"
#include "core/ui/Button.h"
#include "core/ui/EventSystem.h"
#include "core/ui/Text.h"
#include "localization/Localization_LanguageNames.h"
#include "progress/GameVars.h"
#include "screens/ScreenList.h"
#include "support/FreshGameState.h"
#include "ui/GlobalUIController.h"
#include "ui/MenuScene.h"
#include "ui/UILoader.h"
#include "ui/UI_Overlay_Base.h"
#include "ui/UI_Screen_Base.h"

namespace {

// Checks a row may be spared, each with the reason written down.
enum class Check { Buttons, Texts, Loader };
struct Exemption {
    const char* scene;
    Check check;
    const char* reason;
};
constexpr Exemption kExemptions[] = {
    {"", Check::Buttons, ""},  // (none yet; a row here needs its reason)
};
bool Exempt(const std::string& scene, Check check) {
    for (const Exemption& e : kExemptions)
        if (scene == e.scene && check == e.check) return true;
    return false;
}

constexpr const char* kHostScreen = "T_OverlayHost";
class HostScreen : public UI_Screen_Base {};

std::vector<const ScreenListEntry*> MenuEntries() {
    std::vector<const ScreenListEntry*> out;
    for (const ScreenListEntry& e : ScreenList::Entries())
        if (e.menuScene) out.push_back(&e);
    return out;
}

class ScreenListTest : public ::testing::TestWithParam<const ScreenListEntry*> {
protected:
    void SetUp() override {
        engine_ = core::createEngine(core::EngineConfig{.headless = true});
        ScreenList::RegisterAll(engine_->scenes());
        engine_->scenes().registerScene(kHostScreen, [](core::Scene& s) {
            MenuScene::Screen<HostScreen>(s, {kHostScreen}, [](HostScreen&, const MenuScene::Frame&) {});
        });
    }
    void TearDown() override {
        engine_->scenes().unloadAll();
        engine_->runFrames(1);
        engine_.reset();
        GlobalUIController::Reset();
        GameVars::SetCurrentLanguage(Localization_Language::English);
    }

    const ScreenListEntry& entry() const { return *GetParam(); }

    // Brings the row's scene up the way a player meets it (an overlay over a
    // plain screen) and waits `settleFrames` for covers, fades and pop-ins;
    // the scene, or nullptr when it did not come up.
    core::Scene* Open(Localization_Language language, int settleFrames) {
        fresh_.reset();
        fresh_ = std::make_unique<FreshGameState>("bingo_screen_list");
        GameVars::SetCurrentLanguage(language);
        GlobalUIController::Reset();
        auto& scenes = engine_->scenes();
        if (entry().kind == SceneKind::Overlay) {
            GlobalUIController::screenName = kHostScreen;
            scenes.loadScene(kHostScreen);
            engine_->runFrames(60);
            auto* host = scenes.findComponent<HostScreen>();
            if (!host) return nullptr;
            host->StartOverlay(entry().name);
        } else {
            GlobalUIController::screenName = entry().name;
            scenes.loadScene(entry().name);
        }
        engine_->runFrames(settleFrames);
        return scenes.getScene(entry().name);
    }

    template <class T>
    static std::vector<T*> All(const core::Scene& scene) {
        std::vector<T*> out;
        for (const auto& root : scene.roots()) root->getComponentsInChildren(out);
        return out;
    }

    std::unique_ptr<core::Engine> engine_;
    std::unique_ptr<FreshGameState> fresh_;
};

TEST_P(ScreenListTest, ComesUpWithItsLoaderAndEveryButtonTakesATap) {
    core::Scene* scene = Open(Localization_Language::English, 240);
    ASSERT_NE(scene, nullptr) << entry().name << " did not come up";
    const std::string name = entry().name;

    if (!Exempt(name, Check::Loader)) {
        if (entry().kind == SceneKind::Screen) {
            auto loaders = All<UILoader>(*scene);
            ASSERT_EQ(loaders.size(), 1u) << name << ": a screen has one UILoader";
            EXPECT_NE(loaders[0]->fadeOverlay, nullptr) << name << ": the loader has no cover";
        } else {
            EXPECT_FALSE(All<UI_Overlay_Base>(*scene).empty()) << name << ": no overlay component";
        }
    }

    if (!Exempt(name, Check::Buttons)) {
        auto* events = core::ui::EventSystem::current();
        ASSERT_NE(events, nullptr);
        const auto* r = engine_->system<core::Renderer>();
        const float w = r ? static_cast<float>(r->designWidth()) : 1080.f;
        const float h = r ? static_cast<float>(r->designHeight()) : 1920.f;
        int checked = 0;
        for (core::ui::Button* b : All<core::ui::Button>(*scene)) {
            core::GameObject& go = b->gameObject();
            if (!go.activeInHierarchy() || !b->isInteractable()) continue;
            ++checked;
            auto centre = events->screenCenterOf(go);
            ASSERT_TRUE(centre.has_value()) << name << ": " << go.path() << " has no area";
            EXPECT_TRUE(centre->x >= 0 && centre->x <= w && centre->y >= 0 && centre->y <= h)
                << name << ": " << go.path() << " sits off the screen";
            core::GameObject* top = events->raycast(*centre);
            EXPECT_TRUE(top && (top == &go || top->isDescendantOf(&go) || go.isDescendantOf(top)))
                << name << ": " << go.path() << " is covered by " << (top ? top->path() : "nothing that takes taps");
        }
        EXPECT_GT(checked, 0) << name << ": no button to leave by";
    }
}

TEST_P(ScreenListTest, EveryLanguageIsTranslatedAndFits) {
    const std::string name = entry().name;
    for (int i = 0; i < static_cast<int>(Localization_Language::Max); ++i) {
        const auto language = static_cast<Localization_Language>(i);
        const std::string lang(Localization_LanguageName(language));
        core::Scene* scene = Open(language, 120);
        ASSERT_NE(scene, nullptr) << name << " did not come up in " << lang;
        for (core::ui::Text* t : All<core::ui::Text>(*scene)) {
            if (!t->gameObject().activeInHierarchy() || t->text.empty()) continue;
            EXPECT_EQ(t->text.find("loctxt_"), std::string::npos)
                << name << " in " << lang << ": " << t->gameObject().path() << " shows \"" << t->text << "\"";
            if (!Exempt(name, Check::Texts)) {
                EXPECT_TRUE(t->layout().fits)
                    << name << " in " << lang << ": " << t->gameObject().path() << " does not fit: \"" << t->text << "\"";
            }
        }
        engine_->scenes().unloadAll();
        engine_->runFrames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Menu, ScreenListTest, ::testing::ValuesIn(MenuEntries()),
                         [](const ::testing::TestParamInfo<const ScreenListEntry*>& info) {
                             return std::string(info.param->name);
                         });

}  // namespace
