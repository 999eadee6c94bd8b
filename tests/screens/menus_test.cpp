// The way into the game: the slide-in menus, the settings (call speed,
// volumes, flags), clear save, the languages screen, the rate prompt, the
// back-to-quit prompt, the percent texts and the waving flag's mesh.
#include <cmath>

#include "localization/FlagImage.h"
#include "localization/Localization_LanguageNames.h"
#include "menu_fixture.h"
#include "progress/AssistSettings.h"
#include "progress/PreferencesScript.h"
#include "progress/SettingsFile.h"
#include "core/audio/AudioSystem.h"
#include "screens/ButtonFlag.h"
#include "screens/SlideInPanel.h"
#include "screens/UI_AwardsOverlay.h"
#include "screens/UI_BackToQuitOverlay.h"
#include "screens/UI_ClearSaveGame.h"
#include "screens/UI_ControlsSelectHolder.h"
#include "screens/UI_ControlsSelectOverlay.h"
#include "screens/UI_Languages.h"
#include "screens/UI_OptionsMenuOverlay.h"
#include "screens/UI_Options.h"
#include "screens/UI_RateApp.h"
#include "screens/UI_TitleScreen.h"
#include "services/ZvAnalytics.h"
#include "services/ZvLinks.h"

namespace menutest {
namespace {

using L = Localization_Language;

// ---- pure rules --------------------------------------------------------------

struct PercentCase {
    // The percentage is value / max, so 3 out of 4 reads 75%.
    float value, max;
    const char* text;
};
class PercentText : public ::testing::TestWithParam<PercentCase> {};
// 12.5 goes down to 12 and 37.5 up to 38. Eighths are exact in binary, so these are true ties and
// not values that happen to lie just beside one.
TEST_P(PercentText, RoundsHalvesToEven) {
    EXPECT_EQ(UI_Options::GetPercentText(GetParam().value, GetParam().max), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Cases, PercentText,
                         ::testing::Values(PercentCase{0.125f, 1, "12%"}, PercentCase{0.5f, 1, "50%"},
                                           PercentCase{0.375f, 1, "38%"}, PercentCase{0.625f, 1, "62%"},
                                           PercentCase{0, 1, "0%"}, PercentCase{1, 1, "100%"},
                                           PercentCase{0.5f, 2, "25%"}, PercentCase{3, 4, "75%"}));

// Step() takes the current position and returns the next one, so the test carries p from call to
// call while the panel keeps only its state and its two end points.
TEST(SlideInPanelMotion, CoversASixthPerFrameAndClosesWithinOneUnit) {
    SlideInPanel s;
    s.onPosition = {540, 900};
    s.offPosition = {1690, 900};
    bool close = false;
    core::Vec2 p = s.Step(s.offPosition, 1.f / 60.f, close);
    EXPECT_EQ(p, s.offPosition) << "a created panel does not move";
    s.state = SlideInPanel::kSlidingIn;
    // The gap is 1690 - 540 = 1150, so the first step covers about 191.67 and lands near 1498.33.
    p = s.Step(s.offPosition, 1.f / 60.f, close);
    EXPECT_NEAR(p.x, 1690 - 1150.f / 6.f, 1e-3f);
    // Each step leaves five sixths of the gap, so the panel nears its end point without a fixed
    // arrival frame; 200 more steps make the rest negligible.
    for (int i = 0; i < 200; ++i) p = s.Step(p, 1.f / 60.f, close);
    EXPECT_NEAR(p.x, 540, 0.01f);
    EXPECT_FALSE(close) << "sliding in never closes";

    s.state = SlideInPanel::kSlidingOut;
    int frames = 0, closes = 0;
    // The cap of 500 ends the loop even if the panel never reaches the closed state.
    while (s.state == SlideInPanel::kSlidingOut && frames < 500) {
        p = s.Step(p, 1.f / 60.f, close);
        // The flag adds 0 or 1, so the sum shows that closing is reported on one step only, the
        // one that ends the slide.
        closes += close;
        ++frames;
    }
    EXPECT_EQ(s.state, SlideInPanel::kClosed);
    EXPECT_EQ(closes, 1);
    // After 39 steps about 0.94 of the 1150 units is left, after 38 it was still about 1.13.
    EXPECT_LT(std::abs(p.x - 1690), 1.f);
    // (5/6)^n * 1150 < 1 from n = 39 on.
    EXPECT_EQ(frames, 39);
    p = s.Step(p, 1.f / 60.f, close);
    EXPECT_FALSE(close) << "a closed panel stays closed";
}

// A sixth per 1/60 s is ten gaps per second, so 0.3 s would ask for three times the gap and end
// far beyond 540. The step has to stop at the whole gap.
TEST(SlideInPanelMotion, ALongFrameLandsInsteadOfSwingingPast) {
    SlideInPanel s;
    s.state = SlideInPanel::kSlidingIn;
    s.onPosition = {540, 0};
    bool close = false;
    EXPECT_EQ(s.Step({1690, 0}, 0.3f, close).x, 540);
}

// The flag's grid, built from a rectangle of 200 x 100 at (10, 20).
class FlagMesh : public ::testing::Test {
protected:
    // Returns a new mesh on each call, because FirstTime() reads the plain quad and DoFlagWave()
    // replaces the content of the mesh it is given. The quad spans x 10 to 210 and y 20 to 120.
    core::ui::MeshBuilder rect() {
        core::ui::MeshBuilder m;
        m.addQuad({10, 20, 200, 100}, {0, 0, 1, 1}, core::Color::white());
        return m;
    }
    FlagImage flag;
};

// The smallest grid shows the vertex order: row by row, so 0 and 1 are the first row, 2 and 3 the
// second. Vertex 3 is the far corner, (10 + 200, 20 + 100), and both triangles share the edge from
// 1 to 2.
TEST_F(FlagMesh, TwoByTwoIsOneCellOfTwoTriangles) {
    flag.numVertsX = flag.numVertsY = 2;
    auto m = rect();
    flag.FirstTime(m);
    EXPECT_FALSE(flag.firstTime);
    ASSERT_EQ(flag.gridVerts.size(), 4u);
    EXPECT_EQ(flag.gridIndices, (std::vector<int>{0, 1, 2, 1, 3, 2}));
    EXPECT_EQ(flag.gridVerts[3], (core::Vec2{210, 120}));
    EXPECT_EQ(flag.gridUvs[3], (core::Vec2{1, 1}));
}

TEST_F(FlagMesh, DefaultGridAndTheFirstVertexAtTimeZero) {
    auto m = rect();
    flag.FirstTime(m);
    // Six vertices each way by default: 36 in all, and 5 x 5 cells of two triangles with three
    // indices each, 150 together.
    EXPECT_EQ(flag.gridVerts.size(), 36u);
    EXPECT_EQ(flag.gridIndices.size(), 5u * 5u * 6u);
    // Time 0 leaves only the phase of the row or column. The column shifts y and the row shifts x,
    // so index 1 tests the one and index 6, the start of the second row, the other.
    flag.DoFlagWave(m, 0);
    ASSERT_EQ(m.vertices.size(), 36u);
    // (3 sin 0, 2 cos 0) = (0, +2).
    EXPECT_NEAR(m.vertices[0].pos.x, 10, 1e-4f);
    EXPECT_NEAR(m.vertices[0].pos.y, 22, 1e-4f);
    // Column 1 at t = 0: y + 2 cos(5 x 1).
    EXPECT_NEAR(m.vertices[1].pos.y, 20 + 2 * std::cos(5.f), 1e-4f);
    // Row 1 at t = 0: x + 3 sin(5 x 1).
    EXPECT_NEAR(m.vertices[6].pos.x, 10 + 3 * std::sin(5.f), 1e-4f);
}

// With both amplitudes at zero the wave must give back the stored grid at whatever time it is
// asked for.
TEST_F(FlagMesh, NoAmplitudeStaysFlatButIsRebuiltEachTime) {
    flag.amplitudeX = flag.amplitudeY = 0;
    auto m = rect();
    flag.FirstTime(m);
    for (float t : {0.f, 0.7f, 3.1f}) {
        // Starts again from the plain quad each time, so the 36 vertices must come from the grid
        // that FirstTime() stored and not from an earlier wave.
        auto again = rect();
        flag.DoFlagWave(again, t);
        ASSERT_EQ(again.vertices.size(), 36u);
        for (size_t i = 0; i < again.vertices.size(); ++i) EXPECT_EQ(again.vertices[i].pos, flag.gridVerts[i]);
        // The area of 200 x 100 also checks the indices: a missing or doubled triangle would
        // change the sum.
        EXPECT_NEAR(again.area(), 200.f * 100.f, 0.5f);
    }
}

struct RateCase {
    int count;
    int shown;  // table index, -1 none
};
class RateTable : public ::testing::TestWithParam<RateCase> {};
// The counts must match exactly; they are not thresholds. 3 gives the first table entry, while 4
// and 11 give -1 and 12 gives the second.
TEST_P(RateTable, AsksOnTheThirdTwelfthAndTwentyFifth) {
    EXPECT_EQ(UI_RateApp::ShownIndexFor(GetParam().count), GetParam().shown);
}
INSTANTIATE_TEST_SUITE_P(Cases, RateTable,
                         ::testing::Values(RateCase{1, -1}, RateCase{2, -1}, RateCase{3, 0}, RateCase{4, -1},
                                           RateCase{11, -1}, RateCase{12, 1}, RateCase{13, -1}, RateCase{25, 2},
                                           RateCase{26, -1}, RateCase{0, -1}));

// ---- the title and its menus -------------------------------------------------

TEST_F(MenuTest, BackToQuitPromptHidesAfterFiveSecondsOrATap) {
    openScreen(SceneNames::kTitle);
    auto* prompt = find<UI_TitleScreen>()->backToQuitOverlay;
    ASSERT_NE(prompt, nullptr);
    EXPECT_FALSE(prompt->gameObject().activeSelf());
    prompt->Show();
    // 4.9 s is 294 frames and the 0.2 s below adds 12, so the two checks stand on either side of
    // frame 300.
    seconds(4.9f);
    EXPECT_TRUE(prompt->IsShowing());
    seconds(0.2f);
    EXPECT_FALSE(prompt->IsShowing());
    EXPECT_FALSE(prompt->gameObject().activeSelf());
    prompt->Show();
    // No frame runs between the tap and the check, so the prompt has to hide inside the call
    // itself.
    prompt->ButtonPressed(nullptr);
    EXPECT_FALSE(prompt->IsShowing());
}

TEST_F(MenuTest, TitleBackKeyShowsThePromptThenQuits) {
    openScreen(SceneNames::kTitle);
    auto* prompt = find<UI_TitleScreen>()->backToQuitOverlay;
    // The same key does two things: with the prompt hidden it shows it, with the prompt showing it
    // asks to quit. Quitting is only a request on the engine, so the test can go on and read it.
    core::input().injectKey(SDLK_ESCAPE);
    frames(2);
    EXPECT_TRUE(prompt->IsShowing());
    EXPECT_FALSE(engine->quitRequested());
    core::input().injectKey(SDLK_ESCAPE);
    frames(2);
    EXPECT_TRUE(engine->quitRequested());
}

TEST_F(MenuTest, OptionsMenuSlidesInAndClosesAfterSlidingOut) {
    openScreen(SceneNames::kTitle);
    openOverlay(SceneNames::kControlsOverlay);
    auto* menu = find<UI_OptionsMenuOverlay>();
    ASSERT_NE(menu, nullptr);
    // The state stays at sliding in even when the panel has arrived. openOverlay() ran 60 frames,
    // which leaves far less than one unit of the way, as the next check shows.
    EXPECT_EQ(menu->slide.state, SlideInPanel::kSlidingIn);
    EXPECT_NEAR(menu->sliderGO->localPosition().x, menu->sliderOnMarkerGO->localPosition().x, 1.f);
    EXPECT_NE(menu->buttonHelp, nullptr) << "the help overlay is in the game, so the menu offers it";
    press(menu->buttonBackground);
    EXPECT_EQ(menu->slide.state, SlideInPanel::kSlidingOut);
    EXPECT_EQ(GlobalUIController::overlayStack.size(), 1u) << "still on screen while sliding out";
    // Sliding out ends the overlay only when the panel is within a unit of its off position. A gap
    // of 1150 takes 39 frames, so 60 are enough.
    seconds(1);
    EXPECT_TRUE(GlobalUIController::overlayStack.empty());
    EXPECT_EQ(find<UI_OptionsMenuOverlay>(), nullptr);
}

TEST_F(MenuTest, CallSpeedButtonStoresItsIndexTicksItAndSaves) {
    openScreen(SceneNames::kTitle);
    openOverlay(SceneNames::kControlsSelectOverlay);
    auto* settings = find<UI_ControlsSelectOverlay>();
    ASSERT_NE(settings, nullptr);
    // The buttons carry the indices -1 to 3, one less than their place in the array. Stored value
    // and array place must not be mixed up: the button at 3 stores 2.
    for (int e = 0; e < 5; ++e) EXPECT_EQ(settings->callSpeedButtons[e]->index, e - 1);
    EXPECT_TRUE(settings->callSpeedButtons[2]->isSet) << "the reset value 1 is the third button";
    press(settings->callSpeedButtons[3]->button);  // index 2
    EXPECT_EQ(saved().currentCallSpeedIndex, 2);
    // The ticks form a group, so the button ticked before has to lose its tick.
    for (int e = 0; e < 5; ++e) EXPECT_EQ(settings->callSpeedButtons[e]->isSet, e == 3);
    // Read back from disk, which shows that the press itself saves, without the overlay being
    // closed.
    EXPECT_EQ(savedFile().currentCallSpeedIndex, 2);
}

TEST_F(MenuTest, VolumeSlidersApplyAtOnceAndSaveWhenTheSettingsClose) {
    std::vector<std::pair<std::string, float>> mixer;
    // The hook keeps a reference to the local vector, so it is taken off again at the end of the
    // test, before the vector goes.
    GameVars::mixerVolumeHook = [&mixer](const char* p, float dB) { mixer.emplace_back(p, dB); };
    openScreen(SceneNames::kTitle);
    openOverlay(SceneNames::kControlsSelectOverlay);
    auto* holder = find<UI_ControlsSelectHolder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_FLOAT_EQ(holder->musicSlider->value(), 1.f);
    // Drops what was reported while the screens opened, so that the count below belongs to the
    // slider alone.
    mixer.clear();
    holder->musicSlider->setValue(0.5f);
    EXPECT_FLOAT_EQ(saved().musicVolume, 0.5f);
    // One slider change sends three volumes to the mixer, with the music volume last.
    ASSERT_EQ(mixer.size(), 3u);
    EXPECT_EQ(mixer[2].first, "Volume_Music");
    // The mixer takes decibels, the save keeps the plain fraction: 0.5 is about -6.02 dB.
    EXPECT_NEAR(mixer[2].second, 20 * std::log10(0.5f), 1e-3f);
    EXPECT_EQ(holder->musicPercent->text, "50%");
    holder->voSlider->setValue(0.25f);
    EXPECT_FLOAT_EQ(saved().voVolume, 0.25f);
    // Closing the overlay is what writes the file. Until here only the values in memory were
    // checked.
    GlobalUIController::PopOverlay();
    frames(2);
    const auto file = savedFile();
    EXPECT_FLOAT_EQ(file.musicVolume, 0.5f);
    EXPECT_FLOAT_EQ(file.voVolume, 0.25f);
    GameVars::mixerVolumeHook = nullptr;
}

// The sound and controls screen: the method in use is ticked, the volume
// slider is the app's master volume at once, and both values are stored
// when the screen goes.
TEST_F(MenuTest, SoundAndControlsScreenTicksTheMethodAndSetsTheMasterVolume) {
    // These settings are static and are read as the screen builds, so they are set before it
    // opens.
    PreferencesScript::controlMethod = PreferencesScript::ControlMethod::Joypad;
    PreferencesScript::sensitivity = 0.125f;
    openScreen(SceneNames::kOptions);
    auto* options = find<UI_Options>();
    ASSERT_NE(options, nullptr);
    ASSERT_NE(options->sfxSlider, nullptr);
    ASSERT_NE(options->sensitivitySlider, nullptr);
    EXPECT_TRUE(options->joypadTick->activeSelf());
    EXPECT_FALSE(options->tiltTick->activeSelf());
    EXPECT_EQ(options->sensitivityPercentText->text, "12%") << "12.5 rounds to the even 12";
    options->sfxSlider->setValue(0.3f);
    EXPECT_FLOAT_EQ(PreferencesScript::sfxVolume, 0.3f);
    auto* audio = core::audio::AudioSystem::instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_FLOAT_EQ(audio->masterVolume(), 0.3f);
    EXPECT_EQ(options->sfxPercentText->text, "30%");
    options->sensitivitySlider->setValue(0.5f);
    EXPECT_EQ(options->sensitivityPercentText->text, "50%");
    // Loading another screen takes this one down, and that is when its values are written.
    openScreen(SceneNames::kTitle);
    // One line with # between the fields: volume, sensitivity, control method. The order matters
    // to whatever reads it back.
    EXPECT_EQ(SettingsFile::Read(PreferencesScript::key), "0.3#0.5#Joypad");
    // Static values outlive the engine of this test, so they are put back for the tests that
    // follow.
    PreferencesScript::sfxVolume = 1.f;
    PreferencesScript::sensitivity = 0.5f;
    PreferencesScript::controlMethod = PreferencesScript::ControlMethod::Tilt;
    audio->setMasterVolume(1.f);
}

TEST_F(MenuTest, AutoDaubSwitchGoesToTheSettingsFileNotTheSave) {
    openScreen(SceneNames::kTitle);
    openOverlay(SceneNames::kControlsSelectOverlay);
    auto* settings = find<UI_ControlsSelectOverlay>();
    EXPECT_FALSE(AssistSettings::autoDaub);
    EXPECT_TRUE(settings->autoDaubOff->activeSelf());
    press(settings->buttonAutoDaub);
    EXPECT_TRUE(AssistSettings::autoDaub);
    EXPECT_TRUE(settings->autoDaubOn->activeSelf());
    EXPECT_FALSE(settings->autoDaubOff->activeSelf());
    // Looks at the settings file as raw text, because the switch is kept apart from the saved game
    // and savedFile() would not show it.
    auto text = core::files::readText(PreferencesScript::SettingsFileName());
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("AutoDaub=1"), std::string::npos);
    // Switched off in memory first, so that true after Load() can only have come from the file.
    AssistSettings::autoDaub = false;
    AssistSettings::Load();
    EXPECT_TRUE(AssistSettings::autoDaub);
    AssistSettings::autoDaub = false;
}

TEST_F(MenuTest, FlagButtonsSwitchEveryVisibleTextAtOnceWithoutSaving) {
    openScreen(SceneNames::kTitle);
    // Both overlays are stacked on the title, so one flag press has texts on three layers to
    // change.
    openOverlay(SceneNames::kControlsOverlay);
    openOverlay(SceneNames::kControlsSelectOverlay);
    auto flags = ButtonFlag::AllActive();
    ASSERT_EQ(flags.size(), 13u);
    auto flagOf = [&flags](L l) {
        for (ButtonFlag* f : flags)
            if (f->language == l) return f;
        // The cast gives both returns the same type; a bare nullptr would keep the lambda's return
        // type from being deduced.
        return static_cast<ButtonFlag*>(nullptr);
    };
    EXPECT_EQ(flagOf(L::French)->gameObject().name(), "Flag_French");
    press(flagOf(L::French)->button);
    EXPECT_EQ(GameVars::GetCurrentLanguage(), L::French);
    // Exactly the flag of the current language is marked, and the other twelve are not.
    for (ButtonFlag* f : flags) EXPECT_EQ(f->selectedImage->activeSelf(), f->language == L::French) << f->gameObject().name();
    EXPECT_EQ(textOf("buttonPlay"), "Jouer");
    EXPECT_EQ(textOf("UI_OptionsMenuOverlay/sliderGO/header/title"), "Options");
    EXPECT_EQ(textOf("UI_ControlsSelectOverlay/panel/header/title"), "Réglages");
    // A second switch shows that the texts follow each press, not just the first one away from
    // English.
    press(flagOf(L::Korean)->button);
    EXPECT_EQ(textOf("buttonPlay"), "플레이");
    EXPECT_EQ(textOf("UI_OptionsMenuOverlay/sliderGO/header/title"), "옵션");
    EXPECT_EQ(savedFile().currentLanguage, L::English) << "the flags do not save";
}

TEST_F(MenuTest, ClearSaveResetsTheFileAndConfirmsInTheCurrentLanguage) {
    saved().cash = 5000;
    saved().slots[0].numBingos = 42;
    saved().numKeys = 7;
    saved().currentLanguage = L::German;
    // The device language is German as well, so the confirmation is expected in German whether the
    // reset keeps the record's language or takes the device's.
    core::device::setSystemLanguageOverride("German");
    SaveData::LocalSaveAll();
    openScreen(SceneNames::kTitle);
    openOverlay(SceneNames::kClearSaveGameOverlay);
    auto* clear = find<UI_ClearSaveGame>();
    ASSERT_NE(clear, nullptr);
    press(clear->buttonYes);
    const auto file = savedFile();
    EXPECT_EQ(file.cash, GameVars::initialCash);
    EXPECT_EQ(file.slots[0].numBingos, 0);
    EXPECT_EQ(file.numKeys, 0);
    EXPECT_EQ(clear->textInfo->text, "Spielstand gelöscht");
    // With both buttons hidden the player cannot press again while the message is up.
    EXPECT_FALSE(clear->buttonYes->gameObject().activeSelf());
    EXPECT_FALSE(clear->buttonNo->gameObject().activeSelf());
    // The message stays for two seconds: 115 frames have run here, counting the one in press(),
    // and 127 after the next wait, on either side of 120.
    seconds(1.9f);
    EXPECT_EQ(GlobalUIController::overlayStack.size(), 1u);
    seconds(0.2f);
    EXPECT_TRUE(GlobalUIController::overlayStack.empty());
    // The override belongs to the device layer and not to the engine, so it has to be set back by
    // hand.
    core::device::setSystemLanguageOverride("English");
}

TEST_F(MenuTest, ClearSaveNoLeavesTheRecordAlone) {
    saved().cash = 5000;
    SaveData::LocalSaveAll();  // the start-up loads the game from the file
    openScreen(SceneNames::kTitle);
    openOverlay(SceneNames::kClearSaveGameOverlay);
    // Unlike the yes button, no closes the overlay within the single frame that press() runs.
    press(find<UI_ClearSaveGame>()->buttonNo);
    EXPECT_EQ(saved().cash, 5000);
    EXPECT_TRUE(GlobalUIController::overlayStack.empty());
}

TEST_F(MenuTest, LanguagesScreenStoresAndSavesEvenTheSameFlagAndIgnoresALockedOne) {
    saved().currentLanguage = L::German;
    SaveData::LocalSaveAll();
    openScreen(SceneNames::kLanguages);
    auto* screen = find<UI_Languages>();
    ASSERT_NE(screen, nullptr);
    auto& items = screen->flagsGroup.GetItems();
    ASSERT_EQ(items.size(), 13u);
    // The items are in the order of the language enum, so a language's value serves as its index.
    EXPECT_TRUE(items[static_cast<size_t>(L::German)]->selectedGO->activeSelf());
    std::vector<std::string> screens;
    ZvAnalytics::sink = [&screens](const ZvAnalytics::Report& r) { screens.push_back(r.name); };
    // German is already selected; pressing it must still go through the whole path, as the
    // reported name shows.
    press(items[static_cast<size_t>(L::German)]->button);
    EXPECT_EQ(savedFile().currentLanguage, L::German);
    EXPECT_NE(std::find(screens.begin(), screens.end(), "Languages_German"), screens.end());

    auto* korean = items[static_cast<size_t>(L::Korean)];
    // A flag counts as locked while its lock object is active. The new child starts active, and
    // switching it off below unlocks the same flag without rebuilding the screen.
    korean->lockedGO = &korean->gameObject().addChild("lock");
    press(korean->button);
    EXPECT_EQ(saved().currentLanguage, L::German) << "a locked flag does nothing";
    korean->lockedGO->setActive(false);
    press(korean->button);
    EXPECT_EQ(saved().currentLanguage, L::Korean);
    EXPECT_EQ(savedFile().currentLanguage, L::Korean);
    EXPECT_TRUE(korean->selectedGO->activeSelf());
    EXPECT_FALSE(items[static_cast<size_t>(L::German)]->selectedGO->activeSelf());
    // The sink refers to the local list, so it must not outlive the test body.
    ZvAnalytics::sink = nullptr;
}

TEST_F(MenuTest, RatePromptCountsTitleVisitsAsksOnTheThirdAndNeverAfterYes) {
    // Two visits so far, so opening the title makes the third and reaches the first step of the
    // table. It is saved because the start-up load would otherwise replace it.
    saved().numRatingStarts = 2;
    SaveData::LocalSaveAll();
    openScreen(SceneNames::kTitle);
    auto* rate = find<UI_RateApp>();
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(saved().numRatingStarts, 3);
    EXPECT_EQ(savedFile().numRatingStarts, 3);
    // openScreen() ran only 0.6 s. The prompt object exists from the start, but its visible part
    // waits for the delay.
    EXPECT_FALSE(rate->innerGO->activeSelf()) << "two seconds after the title";
    seconds(2);
    EXPECT_TRUE(rate->innerGO->activeSelf());
    EXPECT_EQ(rate->textTitle->text, "Enjoying the game?");
    EXPECT_FLOAT_EQ(rate->innerGO->localScale().x, 1.f);
    press(rate->buttonYes);
    EXPECT_TRUE(saved().beenRated);
    EXPECT_TRUE(savedFile().beenRated);
    EXPECT_EQ(ZvLinks::lastAddress, "market://details?id=" + core::device::appIdentifier());

    // Without the rating the next visit would be the twelfth and would ask again, so the missing
    // prompt is due to beenRated alone.
    saved().numRatingStarts = 11;
    GlobalUIController::Reset();
    openScreen(SceneNames::kTitle);
    EXPECT_EQ(find<UI_RateApp>(), nullptr) << "gone at once once rated";
    EXPECT_EQ(saved().numRatingStarts, 11) << "no longer counted";
}

TEST_F(MenuTest, RatePromptNotNowComesBackAtTheNextStep) {
    saved().numRatingStarts = 2;
    SaveData::LocalSaveAll();
    openScreen(SceneNames::kTitle);
    seconds(2);
    press(find<UI_RateApp>()->buttonNo);
    EXPECT_FALSE(saved().beenRated);
    // Each pass is one more title visit. Visits 4 to 11 must leave no prompt behind, and 12 brings
    // it back.
    for (int visit = 4; visit <= 12; ++visit) {
        GlobalUIController::Reset();
        openScreen(SceneNames::kTitle);
        EXPECT_EQ(find<UI_RateApp>() != nullptr, visit == 12) << "visit " << visit;
    }
    // The delay applies to each prompt, and the second step has its own title, unlike the one on
    // the third visit.
    seconds(2);
    EXPECT_EQ(find<UI_RateApp>()->textTitle->text, "Having fun?");
}

TEST_F(MenuTest, AwardsShowTheLifetimeFigures) {
    auto& st = saved().statsLevels;
    st.Set(static_cast<int32_t>(GlobalStat::Rounds), 12);
    st.Set(static_cast<int32_t>(GlobalStat::SingleBingos), 5);
    st.Set(static_cast<int32_t>(GlobalStat::DoubleBingos), 2);
    st.Set(static_cast<int32_t>(GlobalStat::TripleBingos), 1);
    st.Set(static_cast<int32_t>(GlobalStat::CoinsWon), 12345);
    // The pictures are added up over the slots: 2 + 1 = 3, with the untouched slots adding
    // nothing.
    saved().slots[0].currentImageBeingRevealed = 2;
    saved().slots[3].currentImageBeingRevealed = 1;
    // Rows() works on the record alone, so no screen has to be opened.
    const auto rows = UI_AwardsOverlay::Rows(saved());
    auto value = [&rows](const std::string& name) {
        for (const auto& r : rows)
            if (name == r.name) return r.value;
        // A row that is absent gives a text no figure can equal, so the check fails with a
        // readable message.
        return std::string("<missing>");
    };
    EXPECT_EQ(value("stat_rounds"), "12");
    EXPECT_EQ(value("stat_bingos"), "12") << "5 + 2 x 2 + 3 x 1 lines";
    // The best bingo is the highest kind won, here the triple. The literal is split because a hex
    // escape would otherwise take the digit 3 as part of itself.
    EXPECT_EQ(value("stat_best_bingo"), "\xC3\x97" "3");
    // Thousands are set apart by a thin space, written as its UTF-8 bytes and split before the
    // digits for the same reason.
    EXPECT_EQ(value("stat_coins"), "12\xE2\x80\x89" "345");
    EXPECT_EQ(value("stat_pictures"), "3");
    // The keys were never set, and their row is still there with a zero.
    EXPECT_EQ(value("stat_keys"), "0");
}

// ---- every text fits in every language ---------------------------------------

struct Opened {
    const char* screen;
    const char* overlay;  // nullptr: the screen alone
    bool ratePrompt = false;
};
class EveryLanguage : public MenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryLanguage, EveryTextOfTheMenusFitsItsBox) {
    const auto language = static_cast<L>(GetParam());
    const Opened all[] = {
        {SceneNames::kTitle, nullptr},
        {SceneNames::kTitle, nullptr, true},
        {SceneNames::kTitle, SceneNames::kControlsOverlay},
        {SceneNames::kTitle, SceneNames::kControlsSelectOverlay},
        {SceneNames::kTitle, SceneNames::kAwardsOverlay},
        {SceneNames::kTitle, SceneNames::kCreditsOverlay},
        {SceneNames::kTitle, SceneNames::kClearSaveGameOverlay},
        {SceneNames::kLanguages, nullptr},
        {SceneNames::kOptions, nullptr},
        {SceneNames::kRateApp, nullptr},
    };
    frames(2);  // the start-up loads the (empty) save first
    for (const Opened& o : all) {
        // Set before the screen opens, on each pass, so that its texts are built in the language
        // under test.
        saved().currentLanguage = language;
        // Opening the title adds one: 2 becomes the third visit and brings the prompt, 0 becomes
        // the first and keeps it away from the other cases.
        saved().numRatingStarts = o.ratePrompt ? 2 : 0;
        GlobalUIController::Reset();
        openScreen(o.screen);
        if (o.overlay) openOverlay(o.overlay);
        if (o.ratePrompt) {
            // Together with the 0.6 s of openScreen() this passes the two-second delay, so the
            // prompt's texts are active and get measured too.
            seconds(2.5f);
            ASSERT_NE(find<UI_RateApp>(), nullptr);
            ASSERT_TRUE(find<UI_RateApp>()->innerGO->activeInHierarchy());
        }
        // Goes through all loaded scenes, so that texts of an overlay are measured along with
        // those of the screen under it.
        for (core::Scene* s : engine->scenes().loadedScenes())
            for (auto& r : s->roots()) {
                std::vector<core::ui::Text*> texts;
                r->getComponentsInChildren(texts, false);
                for (core::ui::Text* t : texts) {
                    // Hidden and empty texts are passed over, as the player sees nothing of them.
                    if (!t->gameObject().activeInHierarchy() || t->text.empty()) continue;
                    // A text that still contains the key prefix was never replaced by its
                    // translation.
                    EXPECT_EQ(t->text.find("loctxt_"), std::string::npos) << t->gameObject().path();
                    EXPECT_TRUE(t->layout().fits) << Localization_LanguageName(language) << ": " << t->gameObject().path()
                                                  << " \"" << t->text << "\"";
                }
            }
    }
}
// The end of the range is left out, so Max itself is not run. The language name becomes part of
// the test name, where only letters, digits and underscores are allowed.
INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage, ::testing::Range(0, static_cast<int>(L::Max)),
                         [](const auto& info) { return std::string(Localization_LanguageName(static_cast<L>(info.param))); });

}  // namespace
}  // namespace menutest
