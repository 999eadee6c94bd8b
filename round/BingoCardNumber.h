#pragma once
// BingoCardNumber: one cell of a bingo card. It shows its ball number, takes
// the player's taps, plays the dauber mark's short flight and pop when it is
// daubed, carries at most one pickup (one of round/PickupKinds.h: key,
// coin, puzzle piece, land token), possibly an instant bingo or a powerup
// bonus, and shows the marks its card
// puts on it (bingo mark, off-by-one marker). A daub is reported to the round,
// which collects what the cell carried.
//
// Spawned by its card from the cell template and kept by the card for the
// card's life: every round lays the same cell out again, and laying out
// puts back the cell's spawned look first (see RestoreSpawnedLook). The
// pointers below are parts of the cell's own object tree, set by the
// template.
#include <array>
#include <cstdint>
#include <vector>

#include "core/Component.h"
#include "core/Renderer.h"
#include "core/anim/AnimationCurve.h"
#include "round/Mover.h"
#include "round/PickupKinds.h"
#include "round/RoundArt.h"
#include "round/SpriteLabel.h"

class BingoCard;

class BingoCardNumber : public core::Component {
public:
    enum class Type : int32_t { Number = 0 };

    // ---- set by the template ----
    std::vector<core::Texture> bingoSprites;  // 0: scored through an instant bingo, 1: scored in a line
    core::SpriteRenderer* checkSpriteRenderer = nullptr;
    core::GameObject* checkGO = nullptr;
    core::GameObject* checkHolderGO = nullptr;
    core::GameObject* textSpriteGO = nullptr;
    core::GameObject* offLineByOneGO = nullptr;
    // The part showing each pickup kind, by PickupIndex; named after the
    // table's rows ("keyGO", "coin_SPR", ...).
    std::array<core::GameObject*, kPickupKindCount> pickupParts{};
    core::SpriteRenderer* instantBingo_SPR = nullptr;
    core::SpriteRenderer* bingo_SPR = nullptr;
    SpriteLabel* numberText_SPR = nullptr;
    core::SpriteRenderer* powerupBonus_SPR = nullptr;
    core::SpriteRenderer* freeTile_SPR = nullptr;  // the free centre's tile, in place of a daub
    float checkAlpha = RoundArt::kDauberMarkAlpha;  // the mark lets the number show through
    core::AnimationCurve checkAnimCurve;
    core::AnimationCurve daubMoveVelCurve;
    float checkTimerMax = 0.5f;
    float checkAlphaTimerMax = 0.5f;

    // ---- state ----
    core::GameObject* parentTransform = nullptr;
    BingoCard* holderCard = nullptr;
    Type type = Type::Number;
    int32_t cardNumberIndex = 0;
    float gridX = 0.f, gridY = 0.f;
    bool isDaubed = false;
    bool isFreeCentre = false;  // daubed for free as the round starts
    bool isBingoMarked = false;
    bool isOccupied = false;
    PickupKind pickup = PickupKind::None;  // kept after the daub: the round reads it then
    core::Vec2 daubToPos{}, daubFromPos{};
    float daubMoveTimer = 0.f, daubMoveTimerMax = 0.5f;
    int32_t daubState = 0;  // 0 idle, 1 mark animating, 2 done
    float daubTimer = 0.f;
    float daubAlphaTimer = 0.f;
    bool hasInstantBingo = false;
    int32_t powerupBonusType = -1;  // -1 none, 0 extra key, 1 extra coins
    float origNumberScale = 1.f;
    bool fromPowerupPot = false;
    Mover powerupBonusMover;
    int32_t powerupBonusState = 0;  // 0 none, 1 flying in, 2 in place

    void InitNumberCardFromController(BingoCard* _card, core::GameObject* _holder, int _gridX, int _gridY,
                                      int _cardIndex, bool _activeSlot);
    void UpdateFromController(float dt);
    void DoPress(bool dontPressEmpty);
    void SetDaubed(bool _isDaubed, bool _fromPowerupPot, bool isFreeNumber);
    bool IsDaubed() const { return isDaubed; }
    void SetBingoMark(bool _marked);
    void SetOffLineByOne(bool active);
    // Carries `kind` from now on and shows its part (None: nothing).
    void SetPickup(PickupKind kind);
    core::GameObject* PickupPart(PickupKind kind) const {
        return kind == PickupKind::None ? nullptr : pickupParts[PickupIndex(kind)];
    }
    // The carried kind asked by name.
    bool hasKey() const { return pickup == PickupKind::Key; }
    bool hasCoin() const { return pickup == PickupKind::Coin; }
    bool hasPuzzlePiece() const { return pickup == PickupKind::PuzzlePiece; }
    bool hasLandToken() const { return pickup == PickupKind::LandToken; }
    void SetInstantBingo();
    void SetPowerupBonus(int32_t _bonusType);
    void UpdatePosAndScale();
    void StartClickedNoBallAnim();

private:
    // What a round changes on the cell's parts beyond the shown/hidden
    // pictures: taken from the freshly spawned cell at its first layout, put
    // back at every later one, so a reused cell looks like a new one.
    struct SpawnedLook {
        float numberAlpha = 1.f;
        core::Vec2 numberScale{1, 1};
        float checkAlpha = 1.f;
        bool checkShown = true;
        core::Vec2 checkHolderPos{}, checkHolderScale{1, 1};
        core::Vec2 bonusPos{};
        core::Texture bonusTexture;
        core::Texture bingoTexture;
    };
    void TakeSpawnedLook();
    void RestoreSpawnedLook();

    void UpdatePowerupBonus(float dt);
    void UpdateDaubAnim(float dt);
    void SpawnDaubBurst();
    static core::Vec2 MeterWorldPos(core::Vec2 fallback);

    SpawnedLook spawnedLook_;
    bool spawnedLookTaken_ = false;
};
