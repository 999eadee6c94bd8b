// Every menu scene of the screen list, checked the same way: it comes up
// headless through the navigator, has its loader (screens) or its overlay
// frame (overlays), every visible button takes a tap at its centre, and in
// each of the thirteen languages no "loctxt_" key is left on show and every
// label fits its box. A new screen gets these checks by its row in
// screens/ScreenList.cpp alone.
//
// Buttons a player cannot tap yet are counted and printed, not failed: those
// a scroll view has carried out of its viewport, and those under a modal the
// screen opened itself (which must then offer a button of its own). A
// full-screen backdrop button passes where a tap beside its panel reaches it.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/EngineSetup.h"
#include "core/Renderer.h"
#include "core/ui/Button.h"
#include "core/ui/EventSystem.h"
#include "core/ui/RectTransform.h"
#include "core/ui/ScrollRect.h"
#include "core/ui/Text.h"
#include "dev/DevScenes.h"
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

// The tap landed on the button (or on a part of it, or on what holds it).
bool Hits(const core::GameObject* top, const core::GameObject& go) {
    return top && (top == &go || top->isDescendantOf(&go) || go.isDescendantOf(top));
}

core::Rect WorldRectOf(const core::GameObject& go) {
    auto* rt = go.getComponent<core::ui::RectTransform>();
    return rt ? rt->worldRect() : core::Rect{};
}

bool Covers(const core::Rect& a, const core::Rect& b) {
    constexpr float kSlack = 1.f;
    return a.x <= b.x + kSlack && a.y <= b.y + kSlack && a.x + a.w >= b.x + b.w - kSlack &&
           a.y + a.h >= b.y + b.h - kSlack;
}

// A button inside a scroll view whose centre the view has scrolled out of
// its viewport: a player drags it in before tapping it.
bool OutsideItsScrollView(const core::GameObject& go, core::Vec2 centre) {
    for (const core::GameObject* p = go.parent(); p; p = p->parent()) {
        auto* scroll = p->getComponent<core::ui::ScrollRect>();
        if (!scroll) continue;
        const core::GameObject& view = scroll->viewport ? scroll->viewport->gameObject() : *p;
        return !WorldRectOf(view).contains(centre);
    }
    return false;
}

// A button filling the screen behind a panel (the "tap beside the panel"
// area): its centre lies under the panel by design.
bool IsBackdrop(const core::GameObject& go, const core::Rect& screen) { return Covers(WorldRectOf(go), screen); }

bool BackdropTakesATapBeside(const core::ui::EventSystem& events, const core::GameObject& go, const core::Rect& screen) {
    constexpr int kSteps = 12;
    for (int i = 0; i < kSteps; ++i)
        for (int j = 0; j < kSteps; ++j) {
            const core::Vec2 p{screen.x + screen.w * (i + 0.5f) / kSteps, screen.y + screen.h * (j + 0.5f) / kSteps};
            if (Hits(events.raycast(p), go)) return true;
        }
    return false;
}

// The full-screen layer of this scene, not holding the button, that took
// the tap: a modal the screen opened over its own buttons (a first-visit
// help, say), or nullptr.
core::GameObject* OwnModalOver(core::GameObject* top, const core::GameObject& go, const core::Scene& scene,
                               const core::Rect& screen) {
    core::GameObject* modal = nullptr;  // the outermost such layer, which holds the modal's own buttons
    for (core::GameObject* m = top; m && m->scene() == &scene && !go.isDescendantOf(m); m = m->parent())
        if (Covers(WorldRectOf(*m), screen)) modal = m;
    return modal;
}

std::vector<const ScreenListEntry*> MenuEntries() {
    std::vector<const ScreenListEntry*> out;
    for (auto list : {ScreenList::Entries(), DevScenes::Entries()})
        for (const ScreenListEntry& e : list)
            if (e.menuScene) out.push_back(&e);
    return out;
}

class ScreenListTest : public ::testing::TestWithParam<const ScreenListEntry*> {
protected:
    void SetUp() override {
        engine_ = core::createEngine(core::EngineConfig{.headless = true});
        ScreenList::RegisterAll(engine_->scenes());
        DevScenes::RegisterAll(engine_->scenes());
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
        const core::Rect screen{0, 0, r ? static_cast<float>(r->designWidth()) : 1080.f,
                                r ? static_cast<float>(r->designHeight()) : 1920.f};
        int checked = 0, scrolledAway = 0, underOwnModal = 0;
        std::map<core::GameObject*, int> modalsReached;  // modal -> its buttons that took a tap
        std::vector<core::GameObject*> reached;
        for (core::ui::Button* b : All<core::ui::Button>(*scene)) {
            core::GameObject& go = b->gameObject();
            if (!go.activeInHierarchy() || !b->isInteractable()) continue;
            auto centre = events->screenCenterOf(go);
            ASSERT_TRUE(centre.has_value()) << name << ": " << go.path() << " has no area";
            if (OutsideItsScrollView(go, *centre)) {
                ++scrolledAway;  // a drag brings it in; the view itself is the control
                continue;
            }
            EXPECT_TRUE(screen.contains(*centre)) << name << ": " << go.path() << " sits off the screen";
            core::GameObject* top = events->raycast(*centre);
            if (Hits(top, go) || (IsBackdrop(go, screen) && BackdropTakesATapBeside(*events, go, screen))) {
                reached.push_back(&go);
                ++checked;
                continue;
            }
            if (core::GameObject* modal = OwnModalOver(top, go, *scene, screen)) {
                ++underOwnModal;
                modalsReached.emplace(modal, 0);
                continue;
            }
            ++checked;
            ADD_FAILURE() << name << ": " << go.path() << " is covered by "
                          << (top ? top->path() : "nothing that takes taps");
        }
        // A modal the screen opened over its own buttons must itself be a way on.
        for (auto& [modal, count] : modalsReached) {
            for (core::GameObject* go : reached)
                if (go->isDescendantOf(modal)) ++count;
            EXPECT_GT(count, 0) << name << ": " << modal->path() << " covers the screen with no button of its own";
        }
        EXPECT_GT(checked, 0) << name << ": no button to leave by";
        std::printf("[ skipped  ] %s: %d button(s) scrolled out of their view, %d under the screen's own modal\n",
                    name.c_str(), scrolledAway, underOwnModal);
        RecordProperty("skippedScrolledAway", scrolledAway);
        RecordProperty("skippedUnderOwnModal", underOwnModal);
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
