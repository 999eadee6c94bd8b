#pragma once
// UI_PicReveal: the picture reveal. The current picture of the player's
// progress slot lies under a square grid of jigsaw pieces; every tap spends
// one puzzle piece and uncovers one jigsaw piece. An uncovered picture
// counts once: the slot moves on to its next picture (20 in all), a banner
// tells so for two seconds, and the next picture comes up with its own grid.
// Which pieces are uncovered is kept in the saved record between visits.
// Closing clears UI_LevelOver::nextState.
//
// Like the chest overlay it lives inside the scene that opens it: Build adds
// its root, hidden. A grid size outside 1 ... 12 (or missing) or a picture
// that does not load is refused with a log line: no piece can be spent,
// and the close button shows.
//
// Ownership: a component of the overlay's root "UI_PicReveal"; the grid's
// pieces, the picture, labels and buttons are parts of its tree.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/Math.h"
#include "core/Scene.h"
#include "core/Task.h"
#include "core/Texture.h"
#include "core/ui/Image.h"
#include "screens/OverlayTexts.h"
#include "ui/UI_Screen_Base.h"

namespace core::ui {
class Button;
class RawImage;
class Text;
}  // namespace core::ui
class AudioPlayerGroup;
class UI_PicReveal_JigsawPiece;

class UI_PicReveal : public UI_Screen_Base {
public:
    static constexpr const char* kRootName = "UI_PicReveal";
    static constexpr int kMaxGridSide = 12;
    static constexpr float kBannerTime = 2.f;  // seconds, scaled time
    static constexpr const char* kPicksRemainingKey = "loctxt_picks_remaining";

    core::GameObject* grid = nullptr;
    int boardWidth = 780, boardHeight = 780;
    core::Vec2 gridCellSize{260, 260};  // the cell the piece art is drawn for
    core::ui::Text* picksLeftText = nullptr;
    core::ui::RawImage* imagePanel = nullptr;
    core::GameObject* pictureRevealedGO = nullptr;
    core::ui::Button* closeButton = nullptr;
    core::ui::Button* applyAllButton = nullptr;
    std::vector<UI_PicReveal_JigsawPiece*> pieces;  // row-major
    int width = 0;
    // Plays "RemovePiece" and "RevealPicture" (may be none).
    AudioPlayerGroup* audioGroup = nullptr;
    // Called after the overlay closed (may be empty).
    std::function<void()> onClosed;

    static UI_PicReveal& Build(core::Scene& scene);
    static UI_PicReveal* Inst();

    void InitFromController();
    void AddPieces();
    void SetCorrectImage();
    void PiecePressed(UI_PicReveal_JigsawPiece* piece);
    void ApplyAllButtonPressed();
    void CloseButtonPressed();
    void UpdateCloseButton();
    static std::string PicksText(int numPieces);
    // The content name of picture `picture` of the current slot ("Sets/Set1/4").
    static std::string PictureName(int picture);
    // False while the grid or its picture is refused or still loading.
    bool ready() const { return gridReady_ && imageReady_; }

    void onDestroy() override;
    void update(float dt) override;

private:
    void Setup();
    // The picture being revealed, kept to 0 ... 20.
    static int PictureIndex();
    void CompletePicture();
    core::Task RevealedOverlayCR();
    core::Task ApplyAllCR();
    std::array<core::ui::Sprite, 9> pieceSprites_{};
    bool wired_ = false;
    OverlayTexts texts_;
    bool gridReady_ = false;
    bool imageReady_ = false;
    bool imageFailed_ = false;
    bool applyAllRunning_ = false;
    int layoutGeneration_ = 0;
    int imageRequest_ = 0;
    static inline UI_PicReveal* instance_ = nullptr;
};
