#pragma once
// UI_WheelOfFortune: the daily prize wheel. Twelve segments, each paying
// coins, treasures or bingos; the wheel idles slowly, spins at full speed for
// a randomised time, slows down with a tick per segment passing the pointer,
// and pays the segment under the pointer. Opening the wheel uses up the day.
//
// Screens that lead on to somewhere else call StartScreenOrWheel(next): when
// the daily spin is due it opens the wheel, which goes to `next` when the
// player leaves it; otherwise it opens `next` directly.
//
// Ownership: a component of the wheel scene's root; the prize table is
// authored content (resources/GlobalDatabase.json, "wheelOfFortune").
#include <string>

#include "ui/SceneNames.h"
#include "ui/UI_Screen_Base.h"

class UI_WheelOfFortune : public UI_Screen_Base {
public:
    // Where Quit goes. Callers set it before opening the wheel; the powerup
    // screen until one does.
    static inline std::string nextScreenName = SceneNames::kPowerups;

    // The one way to move on from the title, the land selection and the
    // level map: opens the wheel (with `nextScreen` as its exit) when the
    // daily spin is due, else `nextScreen` itself. Both are pushed onto the
    // back stack. Returns true when the wheel was opened.
    //
    //   UI_WheelOfFortune::StartScreenOrWheel(SceneNames::kLandSelection);  // title
    //   UI_WheelOfFortune::StartScreenOrWheel(SceneNames::kLevelSelect);    // land selection
    //   UI_WheelOfFortune::StartScreenOrWheel(SceneNames::kPowerups);       // level map
    static bool StartScreenOrWheel(const std::string& nextScreen, float fadeTime = 0.3f);
    // The daily spin is due and the wheel is part of the game.
    static bool IsWheelDue();
};
