// "UI_TitleScreen": the menu picture, the logo (five called balls spelling
// the game's name over a ribbon), a large Play pill, the options and
// language buttons under it, the coin box, and the back-to-quit prompt.
#include "screens/UI_TitleScreen.h"

#include <array>

#include "audio_anim/MusicController.h"
#include "core/Device.h"
#include "core/Engine.h"
#include "core/Input.h"
#include "core/Log.h"
#include "core/audio/AudioClip.h"
#include "core/ui/UiBuild.h"
#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"
#include "screens/CrossPromoBannerAd.h"
#include "screens/FlagArt.h"
#include "screens/MenuLook.h"
#include "screens/TitleLogo.h"
#include "screens/TitleMascot.h"
#include "screens/UI_BackToQuitOverlay.h"
#include "screens/UI_ButtonMoregamesScript.h"
#include "screens/UI_CashBox.h"
#include "screens/UI_RateApp.h"
#include "screens/UI_WheelOfFortune.h"
#include "services/ZvAnalytics.h"
#include "ui/GlobalUIController.h"
#include "ui/MenuScene.h"
#include "ui/Pop_Scene_HelpButton.h"
#include "ui/SKUHelper.h"
#include "ui/SceneNames.h"
#include "ui/UIHelper.h"

using namespace core::ui;

namespace {
bool Registered(const char* scene) { return core::hasEngine() && core::engine().scenes().isRegistered(scene); }
}  // namespace

void UI_TitleScreen::InitScreen() {
    InitScreenBase();
    UIHelper::AddButton(buttonPlay, UIHelper::ButtonFunctionDelegateNoData([this] { PlayPressed(); }), true);
    // Both open the options menu; without it in the game they stay hidden.
    const bool hasOptions = Registered(SceneNames::kControlsOverlay);
    for (core::ui::Button* b : {buttonOptions, buttonFlags}) {
        if (!b) continue;
        b->gameObject().setActive(hasOptions);
        if (hasOptions) UIHelper::AddButton(b, [this](core::GameObject* go) { OptionsPressed(go); });
    }
    if (backToQuitOverlay) backToQuitOverlay->Hide();
    if (MusicController* music = MusicController::Inst())
        music->PlayMusic(core::audio::AudioClip::stream(GlobalDatabase::GetAsset().uiMusicClip), 0.5f);
    ZvAnalytics::LogScreen("Title");
}

void UI_TitleScreen::OptionsPressed(core::GameObject*) { StartOverlay(SceneNames::kControlsOverlay); }

void UI_TitleScreen::PlayPressed() { GoToNextScreen(); }

std::string UI_TitleScreen::NextScreenName() {
    return Registered(SceneNames::kLandSelection) ? SceneNames::kLandSelection : SceneNames::kRound;
}

void UI_TitleScreen::GoToNextScreen() { UI_WheelOfFortune::StartScreenOrWheel(NextScreenName()); }

// The flag follows the language picked in the options.
void UI_TitleScreen::ShowCurrentFlag() {
    const auto language = GameVars::GetCurrentLanguage();
    if (!flagImage || static_cast<int>(language) == shownLanguage_) return;
    shownLanguage_ = static_cast<int>(language);
    flagImage->sprite = build::sprite(FlagArt::SpritePath(language), {flagImage->rect().w, flagImage->rect().h});
}

void UI_TitleScreen::update(float dt) {
    UI_Screen_Base::update(dt);
    ShowCurrentFlag();
    // The back key belongs to an open overlay (and to the one that closed
    // with this very press), not to the title.
    const bool overlayOpen = !GlobalUIController::overlayStack.empty();
    const bool overlayWasOpen = overlayOpenLastFrame_;
    overlayOpenLastFrame_ = overlayOpen;
    if (BackClosedHelpPanel()) return;
    if (!SKUHelper::IsMobile() || !core::input().backPressed() || overlayOpen || overlayWasOpen) return;
    if (!backToQuitOverlay) return;
    if (backToQuitOverlay->IsShowing()) {
        core::logDebug("back pressed twice on the title: quitting");
        core::device::quit();
    } else {
        backToQuitOverlay->Show();
    }
}

void UI_TitleScreen::Build(core::Scene& scene) {
    MenuScene::Screen<UI_TitleScreen>(scene, {SceneNames::kTitle}, [](UI_TitleScreen& t, const MenuScene::Frame& f) {
        auto& safe = f.safeArea;
        UI_CashBox::Build(safe);
        // The studio's other games: the cycling button at the lower left,
        // the rotating banner along the bottom.
        UI_ButtonMoregamesScript::Build(safe, Place::topLeft({40, 1380}, {240, 280}));
        CrossPromoBannerAd::Build(safe, Place::bottom(34, {900, 220}));
        TitleLogo::Build(safe, Place::top(210, {1000, 600}));
        // Bingo Bob stands on the hill between the logo and Play.
        TitleMascot::Build(safe, Place::at({0.5f, 0}, {300, 300}, {0, 962}));

        t.buttonPlay = &MenuLook::PillButton(safe, "buttonPlay", MenuLook::Pill::Green, {0.5f, 0.655f}, 1.75f, "loctxt_play");
        t.buttonOptions = &MenuLook::RoundButton(safe, "buttonOptions", "sprites/ui/icon_settings.svg",
                                                 Place::at({0.5f, 0.8f}, {190, 190}, {-130, 0}));
        auto& flags = MenuLook::RoundButton(safe, "buttonFlags", "", Place::at({0.5f, 0.8f}, {190, 190}, {130, 0}));
        t.flagImage = &FlagArt::FlagOnRoundButton(flags.gameObject(), GameVars::GetCurrentLanguage());
        t.shownLanguage_ = static_cast<int>(GameVars::GetCurrentLanguage());
        t.buttonFlags = &flags;
        // Top left, clear of the coin box on the right.
        Pop_Scene_HelpButton::Place(safe, HelpScreen::Title, Place::topLeft({36, 56}, {150, 150}));

        // The prompt: a dark rounded bar near the bottom; a tap on it
        // takes it down.
        auto& prompt = build::sliced(safe, "backToQuitOverlay", "sprites/ui/toast.svg", Place::bottom(90, {940, 150}), 60, 0.5f);
        auto& quit = prompt.gameObject().addComponent<Button>();
        auto& label = build::text(prompt.gameObject(), "label", "loctxt_press_back_to_quit", 46, Place::fill(50, 10, 50, 16));
        label.shrinkToFit = true;
        label.resizeTextMinSize = 26;
        t.backToQuitOverlay = &prompt.gameObject().addComponent<UI_BackToQuitOverlay>();
        t.backToQuitOverlay->button = &quit;

        // Asks for a rating on the few visits its table names; above all else.
        UI_RateApp::Build(safe);
    });
}
