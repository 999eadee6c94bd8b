// Every registered scene opened the way a developer opens it (--scene, with
// nothing behind it) is left by the back key: a screen or an overlay gives
// way to another screen that comes up, and the few whose back key does
// something else by design show that instead (the title's quit prompt, the
// round's pause panel). A first-visit help panel may take the first press.
// A new scene gets this check by its row in the scene tables alone.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EngineSetup.h"
#include "core/Input.h"
#include "dev/DevScenes.h"
#include "progress/GameVars.h"
#include "screens/ScreenList.h"
#include "support/FreshGameState.h"
#include "ui/GlobalUIController.h"
#include "ui/SceneNames.h"

namespace {
namespace SN = SceneNames;

// What the back key does where it does not leave, with the object that
// shows it. Rows here need their reason.
struct OwnAnswer {
    const char* scene;
    const char* shown;  // the object the press brings up
    const char* reason;
};
constexpr OwnAnswer kOwnAnswers[] = {
    {SN::kTitle, "backToQuitOverlay", "the first screen asks before the game quits"},
    {SN::kRound, "UI_Paused", "a round pauses; its panel offers Quit"},
    {SN::kRound4Cards, "UI_Paused", "a round pauses; its panel offers Quit"},
    {SN::kHud, "UI_Paused", "the round's HUD pauses like the round"},
    {SN::kLevelOver, "UI_TreasuresOverlay", "the results move on, as Next does (to the chests the results' key opens)"},
    {SN::kDevTreasures, "UI_TreasuresOverlay", "the chests hold the back key until their keys are spent"},
    {SN::kDevPicReveal, "UI_PicReveal", "the picture holds the back key until its pieces are used"},
};
const OwnAnswer* OwnAnswerOf(const std::string& scene) {
    for (const OwnAnswer& a : kOwnAnswers)
        if (scene == a.scene) return &a;
    return nullptr;
}

std::vector<const ScreenListEntry*> AllEntries() {
    std::vector<const ScreenListEntry*> out;
    for (auto list : {ScreenList::Entries(), DevScenes::Entries()})
        for (const ScreenListEntry& e : list) out.push_back(&e);
    return out;
}

class BackKeyTest : public ::testing::TestWithParam<const ScreenListEntry*> {
protected:
    void SetUp() override {
        engine_ = core::createEngine(core::EngineConfig{.headless = true});
        ScreenList::RegisterAll(engine_->scenes());
        DevScenes::RegisterAll(engine_->scenes());
        GlobalUIController::Reset();
    }
    void TearDown() override {
        engine_->scenes().unloadAll();
        engine_->runFrames(1);
        engine_.reset();
        GlobalUIController::Reset();
    }

    std::string name() const { return GetParam()->name; }

    // The scene's own objects are gone and the navigator's current screen is
    // loaded in their place.
    // A part of a screen (a background) may come up again under the next
    // screen; its back control must not.
    bool Left() const {
        auto& scenes = engine_->scenes();
        const std::string& now = GlobalUIController::screenName;
        const bool gone = GetParam()->kind == SceneKind::Added ? !scenes.findObject("UI_PartBack") : !scenes.getScene(name());
        return gone && now != name() && scenes.getScene(now);
    }
    std::string Loaded() const {
        std::string out;
        for (core::Scene* s : engine_->scenes().loadedScenes()) out += " " + s->name();
        return out;
    }
    bool Shows(const char* object) const {
        core::GameObject* go = engine_->scenes().findObject(object);
        return go && go->activeInHierarchy();
    }

    std::unique_ptr<core::Engine> engine_;
    FreshGameState fresh_{"bingo_back_key"};
};

TEST_P(BackKeyTest, OpenedAloneTheBackKeyLeavesIt) {
    auto& scenes = engine_->scenes();
    // The splash runs before the navigator takes over, as a start without
    // --scene has it; it leaves for the title by itself.
    if (name() == SN::kSplash) scenes.loadScene(name());
    else ScreenList::StartAlone(*engine_, name(), DevScenes::Entries());
    engine_->runFrames(240);  // covers, fades and first-visit panels settle

    const OwnAnswer* own = OwnAnswerOf(name());
    auto done = [&] { return own ? Shows(own->shown) : Left(); };
    constexpr int kPresses = 2;  // a help panel opened on arrival may take the first
    for (int i = 0; i < kPresses && !done(); ++i) {
        core::input().injectKey(SDLK_ESCAPE);
        engine_->runFrames(120);
    }
    if (own) {
        EXPECT_TRUE(Shows(own->shown)) << name() << ": the back key did not bring up " << own->shown << " ("
                                       << own->reason << "); loaded:" << Loaded();
    } else {
        EXPECT_TRUE(Left()) << name() << ": the back key did not leave it; the navigator is on \""
                            << GlobalUIController::screenName << "\"; loaded:" << Loaded();
        if (GetParam()->kind == SceneKind::Overlay) {
            EXPECT_EQ(GlobalUIController::screenName, ScreenList::HomeOf(name(), DevScenes::Entries()))
                << name() << ": an overlay opened alone closes onto its home";
        }
    }
}

// A development page leads back to the launcher, any other scene (the
// launcher too) to the title.
TEST(BackKeyHome, DevelopmentPagesGoToTheLauncherAndTheRestToTheTitle) {
    const auto dev = DevScenes::Entries();
    EXPECT_STREQ(ScreenList::HomeOf(SN::kAllTexts, dev), SN::kDevLauncher);
    EXPECT_STREQ(ScreenList::HomeOf(SN::kDevScreenB, dev), SN::kDevLauncher);
    EXPECT_STREQ(ScreenList::HomeOf(SN::kDevLauncher, dev), SN::kTitle);
    EXPECT_STREQ(ScreenList::HomeOf(SN::kRateApp, dev), SN::kTitle);
    EXPECT_STREQ(ScreenList::HomeOf(SN::kAllTexts, {}), SN::kTitle) << "a build without the development pages";
}

INSTANTIATE_TEST_SUITE_P(AllScenes, BackKeyTest, ::testing::ValuesIn(AllEntries()),
                         [](const ::testing::TestParamInfo<const ScreenListEntry*>& info) {
                             return std::string(info.param->name);
                         });

}  // namespace
