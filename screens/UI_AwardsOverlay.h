#pragma once
// UI_AwardsOverlay: the player's lifetime statistics, one plate per figure
// (rounds, cards, daubs, bingos, the biggest bingo at once, coins won, keys,
// puzzle pieces and pictures revealed), labelled in the current language.
// The statistics survive a cleared saved game, so this page does too.
//
// Ownership: a component of the overlay scene's root.
#include <string>
#include <vector>

#include "core/Scene.h"
#include "progress/SaveState_GameVars.h"
#include "ui/UI_Overlay_Base.h"

class UI_AwardsOverlay : public UI_Overlay_Base {
public:
    struct Row {
        const char* name;   // object name ("stat_rounds")
        const char* icon;   // sprite
        const char* label;  // text key
        std::string value;  // what the plate shows
    };
    // The page's rows for a record (reads only).
    static std::vector<Row> Rows(const SaveState_GameVars& s);

    static void Build(core::Scene& scene);

    void InitScreen() override { InitOnce(); }
    void InitOverlay() override { InitOverlayOnce(); }
    void DoInit() override;
};
