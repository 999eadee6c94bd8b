#pragma once
// UI_LevelOver: the results screen after a round. It shows what the round
// earned as reward cards that pop in half a second apart and roll their
// amounts up, then, on Next, runs the between-rounds rewards in a fixed
// order, each only when it applies: the treasure chests while keys are
// held, the picture reveal while puzzle pieces are held and a picture is
// left, and once in the player's life the game-complete overlay. Last it
// saves and returns to the level map (the land selection after a new land).
//
// The overlays live in this screen's scene. nextState is the one piece of
// state shared with them: the screen sets it when it opens one, and the
// overlay sets it back to None when the player closes it; the Next task
// polls it once a frame.
//
// Opened without a round (a developer start), it shows made-up results and
// gives the player one key and one puzzle piece, so every step can be seen.
// Development keys: K adds a key, H shows the house-ad panel.
//
// Ownership: a component of the screen's root; every pointer is borrowed
// from the screen's scene.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Task.h"
#include "ui/UI_Screen_Base.h"

namespace core {
class Scene;
}
namespace core::ui {
class Button;
}
class AudioPlayerGroup;
class UI_LevelOver_StatCard;
class UI_LevelOverHouseAds;

class UI_LevelOver : public UI_Screen_Base {
public:
    enum class NextState { None = 0, Treasures = 1, PicReveal = 2, GameComplete = 3 };
    static inline NextState nextState = NextState::None;
    static inline UI_LevelOver* instance = nullptr;

    // How the screen reaches an overlay of its scene: its root (hidden while
    // another is up) and how to open it.
    struct OverlayHandle {
        core::GameObject* root = nullptr;
        std::function<void()> open;
        explicit operator bool() const { return root && open; }
        void Hide() const;
    };
    template <class Overlay>
    static OverlayHandle HandleOf(Overlay& o) {
        return {&o.gameObject(), [&o] { o.InitFromController(); }};
    }

    AudioPlayerGroup* audioGroup = nullptr;
    core::GameObject* statCardLayout4 = nullptr;
    core::GameObject* statCardLayout5 = nullptr;
    std::vector<UI_LevelOver_StatCard*> statCards4;
    std::vector<UI_LevelOver_StatCard*> statCards5;
    OverlayHandle treasuresOverlay;
    OverlayHandle picRevealOverlay;
    OverlayHandle gameCompleteOverlay;
    UI_LevelOverHouseAds* houseAds = nullptr;
    core::GameObject* panelGO = nullptr;
    core::ui::Button* buttonNextLevel = nullptr;

    // Card types in screen order; the five-card row adds land tokens.
    static constexpr int32_t kCardOrder[5] = {0, 1, 3, 2, 4};

    static UI_LevelOver* Inst();
    static void Build(core::Scene& scene);

    void InitScreen() override;
    void StartCards();
    void NextPressed();
    bool TryTreasures();
    bool TryPicReveal();
    bool TryGameComplete();
    void DoNext();
    void CloseDownUnderlays();
    // Whether Next has been pressed and the between-rounds steps are running.
    bool IsRunningNext() const { return runningNext_; }

    void fixedUpdate(float dt) override;
    void update(float dt) override;
    void onDestroy() override;

private:
    core::Task NextPressedCR();
    bool HouseAdsShown() const;
    bool runningNext_ = false;
};
