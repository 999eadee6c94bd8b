#pragma once
// UI_DevLauncher: the game's start screen until the title screen exists. A
// menu screen over the menu picture with a big button for each part of the
// game that can be played or checked today; every button goes through the
// navigator, so the screen's cover closes before the next scene comes up.
// It stays a development scene, reached with --scene.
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

    // One button of the screen: its object, its label and the scene it starts.
    struct Entry {
        const char* buttonName;
        const char* label;
        const char* scene;
    };
    static constexpr std::array<Entry, 5> kEntries{{
        {"buttonPlay2Cards", "Play \xE2\x80\x93 2 cards", SceneNames::kRound},
        {"buttonPlay4Cards", "Play \xE2\x80\x93 4 cards", SceneNames::kRound4Cards},
        {"buttonAllTexts", "All texts", SceneNames::kAllTexts},
        {"buttonScreens", "Screens & fades", SceneNames::kDevScreenA},
        {"buttonEngineDemo", "Engine demo", SceneNames::kEngineDemo},
    }};

    static void Build(core::Scene& scene);
    void InitScreen() override;
};
