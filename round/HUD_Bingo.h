#pragma once
// HUD_Bingo: the call-speed panel that slides in early in every round to
// show how fast balls will be called, and leaves a few seconds into play.
//
// A component of the round HUD; the panel and its two animators are parts
// of the HUD's own tree. Its task belongs to it and stops with the scene.
#include <cstdint>
#include <functional>

#include "core/Component.h"
#include "core/Task.h"
#include "ui/LevelLoader.h"

class UI_Animator;

class HUD_Bingo : public core::Component, public IInitForLevel {
public:
    // ---- set by the scene ----
    core::GameObject* callSpeedGO = nullptr;
    UI_Animator* animator_On = nullptr;
    UI_Animator* animator_Off = nullptr;
    // Shows the current call speed on the panel (the scene's own display).
    std::function<void(int32_t callSpeedIndex)> showCallSpeed;

    // Starts the panel's run; a run already under way starts over.
    void StartCallSpeedPanel();
    core::Task UpdateCallSpeedCR();
    void InitForLevel() override { StartCallSpeedPanel(); }

private:
    uint64_t task_ = 0;
};
