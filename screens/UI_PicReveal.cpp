/*
 * Runs the picture reveal overlay, from building its tree to saving what was uncovered. Build
 * creates the parts and ends with Setup; each opening goes through InitFromController, which lays
 * out the grid and requests the picture. Taps and the apply-all task both end in PiecePressed,
 * which spends from GameVars::bingo and hands over to CompletePicture once no piece is left
 * covered. After the banner the next grid and picture are set up the same way. Two counters,
 * layoutGeneration_ and imageRequest_, let waiting tasks and late image replies notice that they
 * are out of date.
 */
#include "screens/UI_PicReveal.h"

#include <algorithm>

#include "audio_anim/AudioPlayerGroup.h"
#include "audio_anim/SoundTable.h"
#include "content/ImageLoader.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "core/anim/Tween.h"
#include "core/ui/Button.h"
#include "core/ui/Canvas.h"
#include "core/ui/RawImage.h"
#include "core/ui/UiBuild.h"
#include "localization/LocalizationDatabase.h"
#include "localization/Localization_Plural.h"
#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"
#include "progress/SaveData.h"
#include "screens/UI_LevelOver.h"
#include "screens/UI_PicReveal_JigsawPiece.h"
#include "screens/MenuLook.h"
#include "ui/ButtonAnimator.h"
#include "ui/MenuScene.h"
#include "ui/UIHelper.h"
#include "ui/UI_Animator.h"

using namespace core::ui;

namespace {
constexpr const char* kArt = "sprites/reveal/";
constexpr int kSortingOrder = 100;
const core::Color kInk{0x3B / 255.f, 0x2A / 255.f, 0x5A / 255.f, 1};
// Both buttons are 420 wide. Beside apply-all (100 to 520) the close button spans 560 to 980;
// alone it spans 330 to 750, centred on 540.
constexpr core::Vec2 kCloseBeside{560, 1560}, kCloseAlone{330, 1560};

std::string Art(const std::string& file) { return kArt + file; }

// The button must have a descendant named "label" that carries a Text. Build calls this only to
// set the shrinking and ignores the result.
Text& Label(Button& b) {
    auto* t = b.gameObject().findDescendant("label")->getComponent<Text>();
    t->shrinkToFit = true;
    t->resizeTextMinSize = 26;
    return *t;
}

void Play(AudioPlayerGroup* group, const char* sound) {
    if (group) group->Play(sound);
}
}  // namespace

UI_PicReveal& UI_PicReveal::Build(core::Scene& scene) {
    const MenuScene::Frame frame =
        MenuScene::BeginInSceneOverlay(scene, {.rootName = kRootName, .sortingOrder = kSortingOrder, .dimAlpha = 0.6f});
    auto& root = frame.root;
    auto& reveal = root.addComponent<UI_PicReveal>();
    auto& safe = frame.safeArea;

    build::image(safe, "panel", "sprites/ui/panel.svg", Place::topLeft({80, 300}, {920, 1240}));
    MenuLook::RibbonTitle(safe, "loctxt_picture_reveal", {160, 230});
    auto& hint = build::text(safe, "hint", "loctxt_tap_to_reveal", 42, Place::topLeft({140, 418}, {800, 64}), kInk);
    hint.shrinkToFit = true;
    hint.resizeTextMinSize = 22;

    // The board: a frame with the picture inside and the grid over it.
    const core::Vec2 board{static_cast<float>(reveal.boardWidth), static_cast<float>(reveal.boardHeight)};
    const core::Vec2 boardAt{150, 520};
    // The frame art reaches 34 beyond the board on each side, hence 68 more in width and height.
    build::image(safe, "boardFrame", Art("board.svg"), Place::topLeft(boardAt - core::Vec2{34, 34}, board + core::Vec2{68, 68}));
    auto& picture = build::element(safe, "imagePanel", Place::topLeft(boardAt, board));
    reveal.imagePanel = &picture.addComponent<RawImage>();
    reveal.imagePanel->color = core::Color(0.23f, 0.16f, 0.35f, 1);  // until the picture arrives
    // Same place and size as the picture, and created after it, so the pieces cover it exactly.
    reveal.grid = &build::element(safe, "grid", Place::topLeft(boardAt, board));

    auto& plate = build::image(safe, "picksPlate", "sprites/treasures/keys_plate.svg", Place::topLeft({190, 1336}, {700, 130}));
    build::image(plate.gameObject(), "puzzleIcon", "sprites/round/puzzle.svg", Place::topLeft({30, 8}, {110, 110}));
    auto& picks = build::text(plate.gameObject(), "picksLeftText", "", 54, Place::fill(150, 10, 40, 20), kInk);
    picks.shrinkToFit = true;
    picks.resizeTextMinSize = 26;
    reveal.picksLeftText = &picks;

    reveal.applyAllButton = &build::button(safe, "applyAllButton", "sprites/ui/button_blue.svg",
                                           Place::topLeft({100, 1560}, {420, 150}), "loctxt_apply_all", 54);
    reveal.closeButton = &build::button(safe, "closeButton", "sprites/ui/button_green.svg",
                                        Place::topLeft(kCloseBeside, {420, 150}), "loctxt_close", 54);
    for (Button* b : {reveal.applyAllButton, reveal.closeButton}) {
        Label(*b);
        b->gameObject().addComponent<ButtonAnimator>();
    }
    reveal.controllerBackButtonGO = &reveal.closeButton->gameObject();

    // Centres the 880 by 380 banner on the board: half the board is 390, half the banner 440 and
    // 190, so the corner lands at (100, 720) and the centre at (540, 910).
    auto& bannerImg = build::image(safe, "pictureRevealed", Art("revealed_banner.svg"),
                                   Place::topLeft(boardAt + core::Vec2{390 - 440, 390 - 190}, {880, 380}));
    auto& bannerText = build::text(bannerImg.gameObject(), "text", "loctxt_picture_complete", 76,
                                   Place::topLeft({150, 110}, {580, 150}));
    bannerText.shrinkToFit = true;
    bannerText.resizeTextMinSize = 32;
    bannerText.effect = TextEffect::Outline;
    bannerText.effectColor = core::Color(0.03f, 0.33f, 0.29f, 1);
    bannerText.effectDistance = {3, 3};
    reveal.pictureRevealedGO = &bannerImg.gameObject();

    // pieceSprites_ has nine slots, so kNumTypes must not exceed nine. The sprites are made larger
    // than the cell by kArtOverCell.
    for (int t = 0; t < UI_PicReveal_JigsawPiece::kNumTypes; ++t)
        reveal.pieceSprites_[static_cast<size_t>(t)] =
            build::sprite(Art("piece_" + std::to_string(t) + ".svg"), reveal.gridCellSize * UI_PicReveal_JigsawPiece::kArtOverCell);
    reveal.audioGroup = SoundTable::BuildGroup(root.addChild("audioGroup"), "results");
    reveal.Setup();  // now, not on first activation: the root starts hidden
    return reveal;
}

// Setup normally fills the cached pointer; the scene search is the fallback. With nothing cached
// and no engine the result is null, so callers must check it.
UI_PicReveal* UI_PicReveal::Inst() {
    if (!instance_ && core::hasEngine()) instance_ = core::engine().scenes().findComponent<UI_PicReveal>();
    return instance_;
}

void UI_PicReveal::onDestroy() {
    // Only the registered overlay clears the pointer; an older one destroyed late must not wipe
    // out its successor's entry.
    if (instance_ == this) instance_ = nullptr;
}

void UI_PicReveal::Setup() {
    // Build and every InitFromController call this, but the body may run only once, or the buttons
    // would be wired again.
    if (wired_) return;
    wired_ = true;
    // The tree is handed over here once, so the texts have to be built before Setup runs.
    texts_.Remember(gameObject());
    instance_ = this;
    gameObject().setActive(false);
    gameObject().setLocalPosition({0, 0});
    if (pictureRevealedGO) pictureRevealedGO->setActive(false);
    if (closeButton) UIHelper::AddButton(closeButton, [this](core::GameObject*) { CloseButtonPressed(); });
    if (applyAllButton) UIHelper::AddButton(applyAllButton, [this](core::GameObject*) { ApplyAllButtonPressed(); });
}

// Returns 0 to numImages, where numImages means that every picture is out. A negative index is
// also corrected in the record; one that is too large is capped only in the result.
int UI_PicReveal::PictureIndex() {
    const int p = GameVars::bingo.GetCurrentImageBeingRevealed();
    if (p < 0) {
        core::logError("picture reveal: the saved picture index " + std::to_string(p) + " is not a picture; using 0");
        GameVars::bingo.SetCurrentImageBeingRevealed(0);
        return 0;
    }
    return std::min(p, GameVars_Bingo::numImages);
}

// The clamp keeps the name on a real picture: when all 20 are out, index 20 gives picture 19, so
// the last one stays on show.
std::string UI_PicReveal::PictureName(int picture) {
    return GameVars::bingo.GetCurrentQuestFilePathBase() +
           std::to_string(std::clamp(picture, 0, GameVars_Bingo::numImages - 1));
}

void UI_PicReveal::InitFromController() {
    Setup();
    // Ends a banner or apply-all task left from before. A stopped ApplyAllCR cannot clear its own
    // flag, so that is done here.
    stopAllTasks();
    applyAllRunning_ = false;
    gameObject().setActive(true);
    texts_.Translate();
    AddPieces();
    SetCorrectImage();
    if (pictureRevealedGO) pictureRevealedGO->setActive(false);
    UI_Animator::StartAllRecursive(gameObject());
    // Starts from a known state, close hidden and apply-all shown; UpdateCloseButton then swaps
    // them if there is nothing to spend.
    if (closeButton) closeButton->gameObject().setActive(false);
    if (applyAllButton) applyAllButton->gameObject().setActive(true);
    UpdateCloseButton();
    if (picksLeftText) picksLeftText->text = PicksText(GameVars::bingo.saveState.numPuzzlePiecesOwned);
}

void UI_PicReveal::AddPieces() {
    const int picture = PictureIndex();
    if (picture >= GameVars_Bingo::numImages) return;  // every picture is out: the last grid stays
    // Tells a suspended ApplyAllCR that the piece pointers it copied are no longer valid.
    ++layoutGeneration_;
    if (grid)
        for (const auto& child : grid->children()) child->destroy();
    pieces.clear();
    width = 0;

    const auto& sizes = GlobalDatabase::GetAsset().pictureRevealSizes;
    // A picture beyond the end of the size list gets 0, which the range check below refuses like
    // any other bad size.
    const int n = static_cast<size_t>(picture) < sizes.size() ? sizes[static_cast<size_t>(picture)] : 0;
    gridReady_ = n >= 1 && n <= kMaxGridSide && grid;
    if (!gridReady_) {
        core::logError("picture reveal: picture " + std::to_string(picture) + " has grid size " + std::to_string(n) +
                       " (1 to " + std::to_string(kMaxGridSide) + " pieces a side expected, " +
                       std::to_string(sizes.size()) + " sizes authored); no piece can be spent on it");
        return;
    }
    width = n;
    const core::Vec2 cell{static_cast<float>(boardWidth / n), static_cast<float>(boardHeight / n)};
    // Scales a piece from the cell its art is drawn for to the cell of this grid. With n = 4 the
    // cell is 780 / 4 = 195 and s = 1 / (260 / 780 * 4) = 0.75, and 260 * 0.75 = 195.
    const float s = 1.f / ((gridCellSize.x / static_cast<float>(boardWidth)) * static_cast<float>(n));
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            // The name puts the column first, while the index passed below is row-major: with n =
            // 4, row 1 and column 2 give "piece_2_1" and index 6.
            auto& piece = UI_PicReveal_JigsawPiece::Spawn(*grid, "piece_" + std::to_string(c) + "_" + std::to_string(r),
                                                          gridCellSize, pieceSprites_);
            piece.gameObject().getComponent<RectTransform>()->setAnchoredPosition(
                {cell.x * (static_cast<float>(c) + 0.5f), cell.y * (static_cast<float>(r) + 0.5f)});
            piece.gameObject().setLocalScale(s);
            // The position in this vector must equal the piece's index, because the saved list is
            // applied through pieces[k].
            pieces.push_back(&piece);
            piece.InitFromController(UI_PicReveal_JigsawPiece::TypeFor(r, c, n), r * n + c,
                                     [this](UI_PicReveal_JigsawPiece* p) { PiecePressed(p); });
        }
    }
    if (SerializableIntArray* revealed = GameVars::bingo.GetCurrentImageRevealedItems()) {
        for (int k : revealed->list)
            if (k >= 0 && static_cast<size_t>(k) < pieces.size()) pieces[static_cast<size_t>(k)]->SetInitiallyRevealed();
    }
    // A record that lists every piece (it was never moved on) would leave a
    // grid with nothing to tap for ever: count the picture as revealed.
    if (std::all_of(pieces.begin(), pieces.end(), [](const UI_PicReveal_JigsawPiece* p) { return p->isRevealed; })) {
        core::logError("picture reveal: every piece of picture " + std::to_string(picture) +
                       " was already uncovered; moving on to the next picture");
        CompletePicture();
    }
}

void UI_PicReveal::SetCorrectImage() {
    // Clearing both flags first makes ready() false, so no piece can be spent until the new
    // picture has arrived.
    imageReady_ = false;
    imageFailed_ = false;
    const int request = ++imageRequest_;
    const std::string name = PictureName(PictureIndex());
    ImageLoader* loader = ImageLoader::Inst();
    if (!loader) {
        // Counts as a failed load, which makes UpdateCloseButton offer the way out.
        imageFailed_ = true;
        core::logError("picture reveal: no image loader for " + name);
        return;
    }
    // The reply carries the number of its request: if request 4 is made while 3 is pending, the
    // reply to 3 no longer matches imageRequest_ and changes nothing.
    loader->LoadJpeg(name, [this, request, name](core::Texture tex) {
        if (request != imageRequest_) return;  // a newer picture was asked for
        if (!tex) {
            imageFailed_ = true;
            core::logError("picture reveal: the picture " + name + ".jpg does not load; no piece can be spent on it");
            return;
        }
        if (imagePanel) {
            imagePanel->texture = tex;
            imagePanel->color = core::Color::white();
        }
        imageReady_ = true;
    });
}

void UI_PicReveal::PiecePressed(UI_PicReveal_JigsawPiece* piece) {
    auto& saved = GameVars::bingo.saveState;
    // Every refusal comes before the count is lowered, so a tap on an uncovered piece, on an
    // unready board or with nothing owned costs nothing.
    if (!ready() || !piece || piece->isRevealed || saved.numPuzzlePiecesOwned <= 0) return;
    if (PictureIndex() >= GameVars_Bingo::numImages) return;
    --saved.numPuzzlePiecesOwned;
    piece->StartReveal();
    Play(audioGroup, "RemovePiece");
    // The index goes into the saved record in memory only; LocalSaveAll runs when the picture is
    // complete or the overlay closes.
    if (SerializableIntArray* revealed = GameVars::bingo.GetCurrentImageRevealedItems())
        revealed->list.push_back(piece->index);
    // This reads isRevealed right after StartReveal, so the last piece completes the picture only
    // if StartReveal sets the flag at once.
    if (std::all_of(pieces.begin(), pieces.end(), [](const UI_PicReveal_JigsawPiece* p) { return p->isRevealed; }))
        CompletePicture();
}

void UI_PicReveal::CompletePicture() {
    Play(audioGroup, "RevealPicture");
    // A picture counts once: the slot's index only ever moves past it here.
    if (const int picture = PictureIndex(); picture < GameVars_Bingo::numImages) {
        // The record moves on and is saved before the banner starts, so closing during the banner
        // still counts the picture. Until the banner ends, the old, fully uncovered grid stays up.
        GameVars::bingo.SetCurrentImageBeingRevealed(picture + 1);
        GameVars::bingo.ResetCurrentImageRevealedItems();
        SaveData::LocalSaveAll();
    }
    startTask(RevealedOverlayCR());
}

core::Task UI_PicReveal::RevealedOverlayCR() {
    if (pictureRevealedGO) {
        pictureRevealedGO->setActive(true);
        // Pops in from 0.4 of its size; OutBack overshoots full size a little before it settles.
        pictureRevealedGO->setLocalScale(0.4f);
        core::tweenScale(*pictureRevealedGO, 1.f, 0.45f).setEase(core::Ease::OutBack);
    }
    co_await core::waitSeconds(kBannerTime);
    if (pictureRevealedGO) pictureRevealedGO->setActive(false);
    // Both calls read the index that CompletePicture has already advanced. After the last picture
    // AddPieces returns at once and the uncovered grid stays.
    AddPieces();
    SetCorrectImage();
}

void UI_PicReveal::ApplyAllButtonPressed() { startTask(ApplyAllCR()); }

core::Task UI_PicReveal::ApplyAllCR() {
    // While set, this keeps UpdateCloseButton from bringing the apply-all button back in the
    // middle of the run.
    applyAllRunning_ = true;
    if (applyAllButton) applyAllButton->gameObject().setActive(false);
    core::logDebug("ApplyAllButtonPressed");
    const int generation = layoutGeneration_;
    // A copy, because AddPieces can clear and refill pieces while this task is suspended.
    const std::vector<UI_PicReveal_JigsawPiece*> walk = pieces;
    for (UI_PicReveal_JigsawPiece* p : walk) {
        // Must come before p is touched: after a new layout the copied pointers refer to destroyed
        // pieces.
        if (generation != layoutGeneration_) break;  // the grid was laid out anew
        if (p->isRevealed) continue;
        // Goes through the same checks as a tap, one piece per frame. When the owned pieces run
        // out the walk goes on without effect: 5 owned on a covered 4 by 4 grid uncover the first
        // 5, and the other 11 calls are refused.
        PiecePressed(p);
        co_await core::endOfFrame();
    }
    applyAllRunning_ = false;
    // If the close button is showing by now, there is nothing left to spend here and apply-all
    // stays hidden.
    if (applyAllButton && !(closeButton && closeButton->gameObject().activeSelf()))
        applyAllButton->gameObject().setActive(true);
}

void UI_PicReveal::UpdateCloseButton() {
    if (!closeButton) return;
    // Close is offered only when no piece can be spent: none owned, all pictures out, grid refused
    // or picture failed. A picture that is still loading does not count.
    const bool show = GameVars::bingo.saveState.numPuzzlePiecesOwned <= 0 ||
                      PictureIndex() >= GameVars_Bingo::numImages || !gridReady_ ||
                      imageFailed_;
    if (closeButton->gameObject().activeSelf() != show) closeButton->gameObject().setActive(show);
    // Spending all is offered only while there is something to spend.
    if (applyAllButton && !applyAllRunning_ && applyAllButton->gameObject().activeSelf() == show)
        applyAllButton->gameObject().setActive(!show);
    // Alone, the close button takes the middle.
    const bool alone = !(applyAllButton && applyAllButton->gameObject().activeSelf());
    if (auto* rt = closeButton->gameObject().getComponent<RectTransform>())
        rt->setAnchoredPosition(alone ? kCloseAlone : kCloseBeside);
}

std::string UI_PicReveal::PicksText(int numPieces) {
    // The wording follows the language's plural rule (Russian and Czech have
    // a form for 2-4).
    return std::to_string(numPieces) + " " + Localization_TranslateCount(kPicksRemainingKey, numPieces);
}

void UI_PicReveal::update(float dt) {
    UI_Screen_Base::update(dt);
    // Checked every frame, so PiecePressed and the image reply need not touch the buttons or the
    // count label themselves.
    UpdateCloseButton();
    if (picksLeftText) picksLeftText->text = PicksText(GameVars::bingo.saveState.numPuzzlePiecesOwned);
}

void UI_PicReveal::CloseButtonPressed() {
    // A second press after closing is ignored, so onClosed is not called twice for one opening.
    if (!gameObject().activeSelf()) return;
    // Without this a waiting banner or apply-all task could still change the grid of an overlay
    // that is closed.
    stopAllTasks();
    gameObject().setActive(false);
    // The uncovered pieces and the pieces spent on them go to the save now,
    // so leaving the app right after closing loses nothing.
    SaveData::LocalSaveAll();
    UI_LevelOver::nextState = UI_LevelOver::NextState::None;
    // Comes last, when the overlay is already hidden and saved, so the callback finds the finished
    // state.
    if (onClosed) onClosed();
}
