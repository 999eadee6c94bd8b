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

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/EngineSetup.h"
#include "core/Renderer.h"
#include "core/ui/Button.h"
#include "core/ui/EventSystem.h"
#include "core/ui/Image.h"
#include "core/ui/RectTransform.h"
#include "core/ui/ScrollRect.h"
#include "core/ui/Text.h"
#include "dev/DevScenes.h"
#include "localization/Localization_LanguageNames.h"
#include "progress/GameVars.h"
#include "round/RoundArt.h"
#include "screens/ScreenList.h"
#include "support/FreshGameState.h"
#include "ui/GlobalUIController.h"
#include "ui/MenuScene.h"
#include "ui/UILoader.h"
#include "ui/UI_Overlay_Base.h"
#include "ui/UI_Screen_Base.h"

namespace {

// Checks a row may be spared, each with the reason written down.
enum class Check { Buttons, Texts, Loader, Contrast };
struct Exemption {
    const char* scene;
    Check check;
    const char* reason;
};
constexpr Exemption kExemptions[] = {
    {"UI_DevTreasures", Check::Contrast, "a development page: its saved-record readout is for the developer"},
    {"UI_DevPicReveal", Check::Contrast, "a development page: its saved-record readout is for the developer"},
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

// A label drawn straight over the scenery, with no panel, plate or button
// art under its lines, reads against the pixels behind it at 4.5:1, or 3:1
// when over 40 px; an outlined label carries its own background, so its
// fill is measured against its outline. A white hint with a soft shadow
// vanished on the pale hills this way.
TEST_P(ScreenListTest, LabelsOverTheSceneryRead) {
    const std::string name = entry().name;
    if (Exempt(name, Check::Contrast)) return;
    core::Scene* scene = Open(Localization_Language::German, 240);
    ASSERT_NE(scene, nullptr) << name << " did not come up";
    auto* renderer = engine_->system<core::Renderer>();
    ASSERT_NE(renderer, nullptr);
    const core::Rect screen{0, 0, 1080, 1920};
    struct Floating {
        core::ui::Text* text;
        core::Rect box;  // the laid-out lines on screen
        float px;
    };
    std::vector<Floating> floating;
    renderer->renderFrame();
    // Panels, plates and buttons: art smaller than the screen.
    std::vector<core::Rect> art;
    for (core::ui::Image* img : All<core::ui::Image>(*scene))
        if (img->isActiveAndEnabled() && img->color.a >= 0.5f && img->sprite.texture &&
            !Covers(WorldRectOf(img->gameObject()), screen))
            art.push_back(WorldRectOf(img->gameObject()));
    for (core::ui::Text* t : All<core::ui::Text>(*scene)) {
        if (!t->isActiveAndEnabled() || t->text.empty() || t->color.a < 0.5f) continue;
        auto* rt = t->gameObject().getComponent<core::ui::RectTransform>();
        const core::ui::TextLayout& layout = t->layout();
        if (!rt || layout.pieces.empty() || rt->rect().w <= 0) continue;
        const core::Rect world = rt->worldRect(), local = rt->rect();
        const float k = world.w / local.w;
        core::Rect box{1e9f, 1e9f, 0, 0};
        float right = -1e9f, bottom = -1e9f, px = 0;
        for (const core::ui::TextPiece& p : layout.pieces) {
            box.x = std::min(box.x, world.x + (p.pos.x - local.x) * k);
            box.y = std::min(box.y, world.y + (p.pos.y - local.y) * k);
            right = std::max(right, world.x + (p.pos.x - local.x + p.width) * k);
            bottom = std::max(bottom, world.y + (p.pos.y - local.y) * k + static_cast<float>(p.px) * k);
            px = std::max(px, static_cast<float>(p.px) * k);
        }
        box.w = right - box.x;
        box.h = bottom - box.y;
        if (box.w < 4 || box.h < 4 || !screen.contains(box.center())) continue;
        const bool onArt = std::any_of(art.begin(), art.end(), [&box](const core::Rect& r) { return Covers(r, box); });
        if (!onArt) floating.push_back({t, box, px});
    }
    if (floating.empty()) return;
    std::vector<float> alphas;
    for (const Floating& f : floating) {
        alphas.push_back(f.text->color.a);
        f.text->color.a = 0;
    }
    renderer->renderFrame();
    for (size_t i = 0; i < floating.size(); ++i) {
        const Floating& f = floating[i];
        core::ui::Text& t = *f.text;
        t.color.a = alphas[i];
        double sum[3] = {0, 0, 0};
        int n = 0;
        for (float y = f.box.y + f.box.h * 0.25f; y <= f.box.y + f.box.h * 0.75f; y += 2.f)
            for (float x = f.box.x + f.box.w * 0.1f; x <= f.box.x + f.box.w * 0.9f; x += 2.f)
                if (auto p = renderer->pixelAt(static_cast<int>(x), static_cast<int>(y))) {
                    sum[0] += p->r, sum[1] += p->g, sum[2] += p->b;
                    ++n;
                }
        if (n == 0) continue;
        const core::Color behind{static_cast<float>(sum[0] / n / 255), static_cast<float>(sum[1] / n / 255),
                                 static_cast<float>(sum[2] / n / 255), 1};
        const bool outlined = t.effect == core::ui::TextEffect::Outline && t.effectColor.a >= 0.6f &&
                              std::min(std::fabs(t.effectDistance.x), std::fabs(t.effectDistance.y)) >= 2.f;
        const core::Color under = outlined ? RoundArt::Over(t.effectColor, behind) : behind;
        const float contrast = RoundArt::ContrastRatio(RoundArt::Over(t.color * t.tint, under), under);
        EXPECT_GE(contrast, f.px > 40 ? 3.f : 4.5f)
            << name << ": \"" << t.text << "\" at " << t.gameObject().path() << " (" << f.px << " px"
            << (outlined ? ", against its outline" : "") << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Menu, ScreenListTest, ::testing::ValuesIn(MenuEntries()),
                         [](const ::testing::TestParamInfo<const ScreenListEntry*>& info) {
                             return std::string(info.param->name);
                         });

}  // namespace
