#pragma once
// UI_DevLauncher: the game's start screen until the title screen exists. A
// menu screen over the menu picture with a big button for each part of the
// game that can be played or checked today; every button goes through the
// navigator, so the screen's cover closes before the next scene comes up.
// It stays a development scene, reached with --scene. Its rounds start as
// the menus start theirs, so they are saved and keep to their quest path.
//
// Ownership: a component of its scene's root, alive as long as the screen.
#include <array>
#include <string>

#include "ui/SceneNames.h"
#include "ui/UI_Screen_Base.h"

namespace core {
class Scene;
}

class UI_DevLauncher : public UI_Screen_Base {
public:
    static constexpr const char* kSceneName = SceneNames::kDevLauncher;

    static constexpr int kNotARound = -1;
    // One button of the screen: its object, its label, the scene it starts
    // and, for a round, the quest path and land it plays.
    struct Entry {
        const char* buttonName;
        const char* label;
        const char* scene;
        int questPath;  // kNotARound for a page
        int land;
    };
    static constexpr std::array<Entry, 5> kEntries{{
        {"buttonPlay2Cards", "Play \xE2\x80\x93 2 cards", SceneNames::kRound, 0, 0},
        {"buttonPlay4Cards", "Play \xE2\x80\x93 4 cards", SceneNames::kRound, 1, 0},
        {"buttonAllTexts", "All texts", SceneNames::kAllTexts, kNotARound, 0},
        {"buttonScreens", "Screens & fades", SceneNames::kDevScreenA, kNotARound, 0},
        {"buttonEngineDemo", "Engine demo", SceneNames::kEngineDemo, kNotARound, 0},
    }};

    static void Build(core::Scene& scene);
    void InitScreen() override;
    // Readies a round of `questPath` on `land` as the level map and the
    // powerup screen do before theirs: the saved slot, the slot's next level
    // and its dauber, no powerups, a menu start (so the round is saved when
    // it ends), and the record written.
    static void PrepareRound(int questPath, int land);
};
