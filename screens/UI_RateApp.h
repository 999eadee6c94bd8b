#pragma once
// UI_RateApp: the "enjoying the game?" prompt on the title. Every time the
// title comes up (while the player has not rated) it counts one start; on
// the 3rd, 12th and 25th it asks, two seconds after the title appears, with
// that step's title and text. Rate now opens the store's page of the game
// and never asks again; Not now closes it until the next step of the table.
// On iOS it never asks and never counts.
//
// On its own screen ("UI_RateApp", opened by UI_RateAppButton) the player
// has asked to rate: the prompt comes up at once, counts nothing, and Not
// now or the thanks after Rate now go back to the screen it came from.
//
// UI_RateAppButton: a button that opens that screen (from the credits),
// closing the overlays it sits in first.
//
// Ownership: a component of the prompt's object in the title scene or the
// rate screen; the body, the dimmed background and the buttons are its
// children.
#include <array>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Task.h"
#include "core/ui/Button.h"
#include "core/ui/Text.h"
#include "core/Scene.h"
#include "ui/UI_Screen_Base.h"

class UI_RateApp : public core::Component {
public:
    static constexpr std::array<int, 3> showAtStarts{3, 12, 25};
    static constexpr std::array<const char*, 3> loctxt_rateapp_titles{"loctxt_rateapp_title_1", "loctxt_rateapp_title_2",
                                                                      "loctxt_rateapp_title_3"};
    static constexpr std::array<const char*, 3> loctxt_rateapp_infos{"loctxt_rateapp_info_1", "loctxt_rateapp_info_2",
                                                                     "loctxt_rateapp_info_3"};
    static constexpr const char* loctxt_rateapp_thank_you = "loctxt_rateapp_thank_you";
    static constexpr float kAppearDelay = 2.f;
    static constexpr float kThanksSeconds = 2.f;

    core::ui::Button* buttonNo = nullptr;
    core::ui::Button* buttonYes = nullptr;
    core::ui::Text* textTitle = nullptr;
    core::ui::Text* textInfo = nullptr;
    core::GameObject* innerGO = nullptr;
    core::GameObject* backgroundGO = nullptr;
    // Opened by the player on the rate screen rather than by the count.
    bool askedByPlayer = false;

    // The table position whose entry is `count`, or -1.
    static int ShownIndexFor(int count);
    // The prompt over the whole of `parent`; its body is made only when it
    // asks.
    static UI_RateApp& Build(core::GameObject& parent);
    // The scene "UI_RateApp": the menu background with the prompt asked at once.
    static void BuildScreen(core::Scene& scene);
    void BuildLook();

    void Show(int shownTimeIndex);
    void NoShow();
    void NoPressed(core::GameObject* go);
    void YesPressed(core::GameObject* go);

    void start() override;

private:
    core::Task AppearCR(int index);
    core::Task RemoveCR();
    void Leave();
};

class UI_RateAppButton : public core::Component {
public:
    core::ui::Button* button = nullptr;
    void start() override;
    void ButtonPressed(core::GameObject* go);
};

// The rate screen's own component: the frame's back control and the back
// key lead where the player came from.
class UI_RateAppScreen : public UI_Screen_Base {
public:
    void InitScreen() override;
};
