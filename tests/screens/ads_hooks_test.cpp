// The ads hooks with no service attached: the house banner's turns and tap,
// banner files that are missing or point outside the content folder, and
// the coin offer's success and failure contract.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core/ui/Button.h"
#include "core/ui/Text.h"
#include "screens/BannerAdHolder.h"
#include "screens/UI_ButtonWatchVideoForCoins.h"
#include "screens_fixture.h"
#include "services/AdMediator.h"

namespace {
using screentest::ScreenTest;

// Fixture that reaches a live banner through the powerups screen and reduces its picture objects
// to one index, so the tests can compare turns as plain numbers.
class AdsHooks : public ScreenTest {
protected:
    BannerAdHolder& OpenBanner() {
        Open(SceneNames::kPowerups);
        auto* b = Find<BannerAdHolder>();
        EXPECT_NE(b, nullptr);
        return *b;
    }
    // Gives the index of the one active banner, or -1 when none or several are active. With both
    // of two banners on, count is 2 and the result is -1, so an overlap fails the comparison
    // instead of passing as the later banner.
    static int Shown(const BannerAdHolder& b) {
        int shown = -1, count = 0;
        for (size_t i = 0; i < b.adsGOs.size(); ++i)
            if (b.adsGOs[i]->activeSelf()) shown = static_cast<int>(i), ++count;
        return count == 1 ? shown : -1;
    }
};

TEST_F(AdsHooks, BannersTakeTurnsEveryThreeSecondsSecondFirst) {
    auto& b = OpenBanner();
    ASSERT_EQ(b.adsGOs.size(), 2u);
    EXPECT_EQ(b.adsGOs[0]->name(), "BannerAd1");
    b.timer = BannerAdHolder::kSwitchSeconds;  // the screen's cover took some frames
    EXPECT_EQ(Shown(b), 0);
    // Times are totals since the timer was set above, placed just before and after a switch: at
    // 2.9 the first banner still shows, at 3.05 the second, at 6.05 the first again.
    const struct {
        double at;
        int shown;
    } steps[] = {{2.9, 0}, {3.05, 1}, {5.9, 1}, {6.05, 0}, {9.05, 1}};
    double t = 0;
    for (auto s : steps) {
        // Seconds takes a length, not a point in time, so the second step runs only 3.05 - 2.9 =
        // 0.15 s.
        Seconds(s.at - t);
        t = s.at;
        EXPECT_EQ(Shown(b), s.shown) << s.at;
    }
}

TEST_F(AdsHooks, BannerTapOpensTheTitleKeepingTheScreen) {
    OpenBanner();
    ASSERT_TRUE(Tap("BannerAdHolder"));
    EXPECT_EQ(GlobalUIController::screenName, SceneNames::kTitle);
    ASSERT_FALSE(GlobalUIController::screenStack.empty());
    EXPECT_EQ(GlobalUIController::screenStack.back(), SceneNames::kPowerups);
}

TEST_F(AdsHooks, MissingOrUnsafeBannerFilesAreSkipped) {
    auto& b = OpenBanner();
    // Compared again at the end: a refused file must not leave a banner object behind in the
    // rotation.
    const size_t before = b.adsGOs.size();
    EXPECT_FALSE(b.LoadAssetBundle("BannerAd9"));
    // Banner files in a content folder of the test's own.
    const std::string savedRoot = core::files::contentRoot();
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("bingo_banners_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "banners");
    core::files::setContentRoot(dir.string());
    const struct {
        const char* text;
    } files[] = {
        {R"({"BannerAd_Test": {"picture": "../../etc/passwd", "title": "x"}})"},  // leaves the content folder
        {R"({"BannerAd_Test": {"picture": "/etc/passwd"}})"},
        {R"({"BannerAd_Test": {"title": "no picture"}})"},
        {R"({"SomethingElse": {"picture": "sprites/a.svg"}})"},
        {"not json"},
    };
    for (auto f : files) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the load. Opening it again truncates the file, leaving nothing of the previous case.
        std::ofstream(dir / "banners" / "bannerad_test") << f.text;
        EXPECT_FALSE(b.LoadAssetBundle("BannerAd_Test")) << f.text;
    }
    // The content root is shared by the whole process and must be put back for later tests. The
    // checks above are EXPECTs, so a failing one still reaches this line.
    core::files::setContentRoot(savedRoot);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(b.adsGOs.size(), before);
}

TEST_F(AdsHooks, CoinOfferPaysOnEverySuccessAndGoesOnFailure) {
    Open(SceneNames::kPowerups);
    core::Scene* scene = engine_->scenes().activeScene();
    auto& go = scene->createRoot("videoOffer");
    auto& button = go.addComponent<core::ui::Button>();
    auto& offer = go.addComponent<UI_ButtonWatchVideoForCoins>();
    offer.button = &button;
    auto& label = go.addChild("label").addComponent<core::ui::Text>();
    offer.watchVideoText = &label;
    Frames(1);
    const int reward = UI_ButtonWatchVideoForCoins::GetCashForVideo();
    // A reward of zero would let the cash comparisons below pass without any payment.
    ASSERT_GT(reward, 0);
    EXPECT_EQ(label.text, "WATCH ADVERT FOR " + std::to_string(reward));
    const int cash = GameVars::GetCash();
    button.press();  // no service: nothing is asked, nothing paid
    EXPECT_EQ(GameVars::GetCash(), cash);
    // Stands in for the service's answer. A second success one second later, while the award
    // caption still shows, must pay again, hence 2 * reward.
    offer.SuccessOrFailCallback(true, "");
    Seconds(1);
    offer.SuccessOrFailCallback(true, "");
    EXPECT_EQ(GameVars::GetCash(), cash + 2 * reward);
    EXPECT_EQ(label.text, std::to_string(reward) + " Coins Awarded");
    // Counted from the second success: the award caption has given way to the offer and the button
    // takes presses again.
    Seconds(2.1);
    EXPECT_EQ(label.text, "WATCH ADVERT FOR " + std::to_string(reward));
    EXPECT_TRUE(button.interactable);
    offer.SuccessOrFailCallback(false, "");
    // The offer is looked up by name after this frame, because the references to its parts may no
    // longer be used once it is removed.
    Frames(1);
    EXPECT_EQ(scene->find("videoOffer"), nullptr);
    EXPECT_EQ(GameVars::GetCash(), cash + 2 * reward);
}

TEST(AdMediatorHook, BetweenRoundsShowsNothingAndAnswersTrue) {
    AdMediator::InitOnce();
    EXPECT_TRUE(AdMediator::UpdateIt());
}

}  // namespace
