// The game-complete panel as the results screen uses it: built hidden into
// a scene, opened, and closed by its Continue button.
#include "core/ui/Button.h"
#include "core/ui/Text.h"
#include "screens/UI_GameComplete.h"
#include "screens/UI_LevelOver.h"
#include "map_screen_fixture.h"

namespace {
using mapscreens::MapScreenTest;

class GameCompleteTest : public MapScreenTest {
protected:
    static void SetUpTestSuite() {
        MapScreenTest::SetUpTestSuite();
        engine().scenes().registerScene("T_GameComplete", [](core::Scene& s) { UI_GameComplete::Build(s); });
    }
};

TEST_F(GameCompleteTest, BuiltHiddenOpensAndContinueClearsTheResultsState) {
    Open("T_GameComplete", 5);
    UI_GameComplete* gc = Find<UI_GameComplete>();
    ASSERT_NE(gc, nullptr);
    EXPECT_EQ(gc->gameObject().name(), "UI_GameComplete");
    EXPECT_FALSE(gc->gameObject().activeSelf());

    UI_LevelOver::nextState = UI_LevelOver::NextState::GameComplete;
    gc->InitFromController();
    Frames(60);
    EXPECT_TRUE(gc->gameObject().activeSelf());
    ASSERT_NE(gc->textInfo, nullptr);
    EXPECT_FALSE(gc->textInfo->text.empty());
    EXPECT_EQ(gc->textInfo->text.find("loctxt_"), std::string::npos);

    ASSERT_TRUE(Tap(gc->buttonContinue->gameObject()));
    EXPECT_EQ(UI_LevelOver::nextState, UI_LevelOver::NextState::None);
    EXPECT_FALSE(gc->gameObject().activeSelf());

    // Opened a second time, Continue still closes it exactly once.
    UI_LevelOver::nextState = UI_LevelOver::NextState::GameComplete;
    gc->InitFromController();
    Frames(40);
    ASSERT_TRUE(Tap(gc->buttonContinue->gameObject()));
    EXPECT_EQ(UI_LevelOver::nextState, UI_LevelOver::NextState::None);
    EXPECT_FALSE(gc->gameObject().activeSelf());
}

}  // namespace
