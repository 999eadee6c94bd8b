/*
 * Runs one cell through a round: laying it out, taking a tap, daubing it and animating what the
 * daub sets off. Laying out comes first, because it clears the pickup, instant bingo and powerup
 * bonus that are then put on the cell. A tap or another caller ends in SetDaubed, which updates
 * the cell's state and pictures, starts the mark's animation and reports to the round.
 * UpdateFromController then advances the mark and the bonus icon frame by frame, each guarded by
 * its own state number. Parts may be null, and a missing part is skipped.
 */
#include "round/BingoCardNumber.h"

#include "core/GameObject.h"
#include "core/Scene.h"
#include "core/anim/Tween.h"
#include "progress/GameVars.h"
#include "progress/GlobalDatabase.h"
#include "round/BingoBallsHolder.h"
#include "round/BingoCard.h"
#include "round/BingoPowerupHolder.h"
#include "round/BingoRoundBase.h"
#include "round/RoundArt.h"

namespace {
void SetAlpha(core::SpriteRenderer* sr, float a) {
    if (sr) sr->color.a = a;
}
void SetAlpha(SpriteLabel* label, float a) {
    if (label) label->color.a = a;
}
void SetActive(core::GameObject* go, bool active) {
    if (go) go->setActive(active);
}
}  // namespace

void BingoCardNumber::InitNumberCardFromController(BingoCard* _card, core::GameObject* _holder, int _gridX,
                                                   int _gridY, int _cardIndex, bool _activeSlot) {
    parentTransform = _holder;
    holderCard = _card;
    cardNumberIndex = _cardIndex;
    isOccupied = _activeSlot;
    gridX = static_cast<float>(_gridX);
    gridY = static_cast<float>(_gridY);

    // Must come before anything below touches the parts: the first layout records their untouched
    // look, and later ones start again from that record.
    if (spawnedLookTaken_) RestoreSpawnedLook();
    else TakeSpawnedLook();

    if (_holder && gameObject().parent() != _holder) gameObject().setParent(_holder);
    gameObject().setLocalScale(1.f);
    if (textSpriteGO) textSpriteGO->setLocalScale(1.5f);

    if (numberText_SPR) {
        // The number is drawn by the font; the tuning asset's picture name is not needed.
        numberText_SPR->text = std::to_string(cardNumberIndex + 1);
        RoundArt::SetShown(numberText_SPR, isOccupied);
    }

    RoundArt::SetShown(freeTile_SPR, false);
    isFreeCentre = false;
    RoundArt::SetShown(instantBingo_SPR, false);
    SetPickup(PickupKind::None);
    SetActive(offLineByOneGO, false);
    SetPowerupBonus(-1);
    daubState = 0;
    // With false this only clears the daub and refreshes the dauber picture; it returns before the
    // round is told, so a layout never counts as a daub.
    SetDaubed(false, false, false);
    SetBingoMark(false);

    type = Type::Number;
    // Read after the look is restored and textSpriteGO is scaled, so it is the resting scale that
    // the no-ball wobble starts from and returns to.
    origNumberScale = numberText_SPR ? numberText_SPR->gameObject().localScale().x : 1.f;
    hasInstantBingo = false;

    UpdatePosAndScale();
}

void BingoCardNumber::TakeSpawnedLook() {
    spawnedLookTaken_ = true;
    SpawnedLook& look = spawnedLook_;
    if (numberText_SPR) {
        look.numberAlpha = numberText_SPR->color.a;
        look.numberScale = numberText_SPR->gameObject().localScale();
    }
    if (checkSpriteRenderer) {
        look.checkAlpha = checkSpriteRenderer->color.a;
        look.checkShown = RoundArt::IsShown(checkSpriteRenderer);
    }
    if (checkHolderGO) {
        look.checkHolderPos = checkHolderGO->localPosition();
        look.checkHolderScale = checkHolderGO->localScale();
    }
    if (powerupBonus_SPR) {
        look.bonusPos = powerupBonus_SPR->gameObject().localPosition();
        look.bonusTexture = powerupBonus_SPR->texture;
    }
    if (bingo_SPR) look.bingoTexture = bingo_SPR->texture;
}

// Undoes what last round's play did to the parts: the daub dims the number
// and a tap on an uncalled one wobbles it, the mark flies in and pops, a bonus
// icon flies from the meter (a round can end mid-flight), and a bingo mark
// hides the number and the mark. Which pickups and marks show is set by the
// layout that follows.
void BingoCardNumber::RestoreSpawnedLook() {
    const SpawnedLook& look = spawnedLook_;
    if (numberText_SPR) {
        // Stop a wobble still running from the last round first, or it could write over the scale
        // restored below.
        core::killTweens(numberText_SPR->gameObject());
        numberText_SPR->color.a = look.numberAlpha;
        numberText_SPR->gameObject().setLocalScale(look.numberScale);
    }
    if (checkSpriteRenderer) {
        checkSpriteRenderer->color.a = look.checkAlpha;
        RoundArt::SetShown(checkSpriteRenderer, look.checkShown);
    }
    if (checkHolderGO) {
        checkHolderGO->setLocalPosition(look.checkHolderPos);
        checkHolderGO->setLocalScale(look.checkHolderScale);
    }
    if (powerupBonus_SPR) {
        // SetPowerupBonus takes the icon's current position as its landing spot, so an icon
        // stopped mid-flight has to be back in place before the next bonus.
        powerupBonus_SPR->gameObject().setLocalPosition(look.bonusPos);
        powerupBonus_SPR->texture = look.bonusTexture;
    }
    if (bingo_SPR) bingo_SPR->texture = look.bingoTexture;
    powerupBonusState = 0;
    daubTimer = daubAlphaTimer = daubMoveTimer = 0.f;
}

void BingoCardNumber::UpdateFromController(float dt) {
    UpdatePowerupBonus(dt);
    UpdateDaubAnim(dt);
}

// Daubs the cell if its ball is in the rack. An uncalled number wobbles instead, unless
// dontPressEmpty asks for silence. Cells already daubed, and cards that refuse presses, ignore the
// tap.
void BingoCardNumber::DoPress(bool dontPressEmpty) {
    if (isDaubed) return;
    if (holderCard && !holderCard->CanPressNumber()) return;
    BingoRoundBase* round = BingoRoundBase::Inst();
    const bool called = round && round->ballsHolder && round->ballsHolder->IsInRack(cardNumberIndex);
    if (called) {
        SetDaubed(true, false, false);
    } else if (!dontPressEmpty) {
        StartClickedNoBallAnim();
    }
}

// Sets or clears the daub. Only setting it goes past the early return to start the animation, hide
// what the cell carried and notify the round. The function has no guard against a second daub;
// DoPress checks isDaubed before calling it.
void BingoCardNumber::SetDaubed(bool _isDaubed, bool _fromPowerupPot, bool isFreeNumber) {
    fromPowerupPot = _fromPowerupPot;
    isDaubed = _isDaubed;
    // All the conditions are needed: a free daub on a cell other than the centre still gets the
    // ordinary dauber mark.
    isFreeCentre = _isDaubed && isFreeNumber && holderCard && holderCard->GetCentreNumber() == this;
    SetActive(checkGO, _isDaubed && !isFreeCentre);
    RoundArt::SetShown(freeTile_SPR, isFreeCentre);
    if (checkSpriteRenderer) {
        const std::string dauber = GameVars::bingo.GetDauberSpriteUsingQuest(GameVars::bingo.currentDauber);
        checkSpriteRenderer->texture = RoundArt::LoadSprite(dauber, 150, 150);
    }
    if (!_isDaubed) return;

    SetAlpha(numberText_SPR, RoundArt::kDaubedNumberAlpha);
    // Keeps the mark invisible until the first UpdateDaubAnim has given it a scale and position;
    // that step also sets its real alpha.
    SetAlpha(checkSpriteRenderer, 0.f);
    daubTimer = 0.f;
    daubAlphaTimer = 0.f;
    daubState = 1;
    daubMoveTimer = 0.f;
    daubMoveTimerMax = 0.5f;

    SetActive(offLineByOneGO, false);
    for (core::GameObject* part : pickupParts) SetActive(part, false);  // collected; `pickup` stays for the round

    // An instant bingo scores by itself, without a completed line: the cell is marked and the
    // card's popup started before the round hears of the daub.
    if (hasInstantBingo) {
        SetBingoMark(true);
        if (holderCard) holderCard->StartBingoPopup();
    }
    RoundArt::SetShown(powerupBonus_SPR, false);

    // Comes last so that the round sees the finished state. The pictures are hidden by now, but
    // pickup and powerupBonusType still hold what the cell carried.
    if (BingoRoundBase* round = BingoRoundBase::Inst()) round->GetNumber(*this, isFreeNumber);
}

void BingoCardNumber::SetBingoMark(bool _marked) {
    isBingoMarked = _marked;
    RoundArt::SetShown(bingo_SPR, _marked);
    if (!_marked) return;
    // If bingoSprites has no entry for this index, the mark keeps the texture it already has.
    const size_t which = hasInstantBingo ? 0 : 1;
    if (bingo_SPR && which < bingoSprites.size()) bingo_SPR->texture = bingoSprites[which];
    RoundArt::SetShown(checkSpriteRenderer, false);
    RoundArt::SetShown(numberText_SPR, false);
}

void BingoCardNumber::SetOffLineByOne(bool active) { SetActive(offLineByOneGO, active); }

// Replaces the former kind, since every other part is switched off in the same pass. None is
// tested first, so PickupIndex is not asked about it.
void BingoCardNumber::SetPickup(PickupKind kind) {
    pickup = kind;
    for (size_t i = 0; i < pickupParts.size(); ++i)
        SetActive(pickupParts[i], kind != PickupKind::None && i == PickupIndex(kind));
}

void BingoCardNumber::SetInstantBingo() {
    RoundArt::SetShown(instantBingo_SPR, true);
    hasInstantBingo = true;
}

// -1 clears the bonus; another type shows its icon and starts it flying from the powerup meter to
// the cell. A type without a database item keeps the icon's present texture.
void BingoCardNumber::SetPowerupBonus(int32_t _bonusType) {
    powerupBonusType = _bonusType;
    if (_bonusType == -1) {
        RoundArt::SetShown(powerupBonus_SPR, false);
        return;
    }
    if (!powerupBonus_SPR) return;
    RoundArt::SetShown(powerupBonus_SPR, true);
    if (const PowerupDatabaseItem* item = GlobalDatabase::GetAsset().powerupDatabase.GetItem(_bonusType))
        powerupBonus_SPR->texture = RoundArt::LoadSprite(item->GetGameBoardSprite(), 160, 160);
    core::GameObject& sprite = powerupBonus_SPR->gameObject();
    // The landing spot has to be read before the icon is moved to the start of its flight.
    const core::Vec2 to = sprite.worldPosition();
    powerupBonusMover.Init(MeterWorldPos(to), to, 0.25f);
    sprite.setWorldPosition(powerupBonusMover.GetPos());
    powerupBonusState = 1;
}

void BingoCardNumber::UpdatePowerupBonus(float dt) {
    if (powerupBonusState != 1) return;
    powerupBonusMover.UpdateFromController(dt);
    if (powerupBonus_SPR) powerupBonus_SPR->gameObject().setWorldPosition(powerupBonusMover.GetPos());
    if (powerupBonusMover.HasFinished()) powerupBonusState = 2;
}

// Pops and moves the dauber mark while daubState is 1. The flight stops with the pop, so
// daubMoveTimerMax should not exceed checkTimerMax, or the mark halts short of the cell. Both are
// 0.5 by default.
void BingoCardNumber::UpdateDaubAnim(float dt) {
    if (daubState != 1) return;
    daubTimer += dt;
    if (daubTimer >= checkTimerMax) {
        // Clamped so that this last step evaluates the curve at exactly 1. daubState is already 2,
        // so later frames return early and the burst appears once per daub.
        daubTimer = checkTimerMax;
        daubState = 2;
        SpawnDaubBurst();
    }
    const float norm = checkTimerMax > 0.f ? daubTimer / checkTimerMax : 1.f;
    const float s = checkAnimCurve.empty() ? 1.f : checkAnimCurve.evaluate(norm);
    if (checkHolderGO) checkHolderGO->setLocalScale(s);

    daubMoveTimer = std::min(daubMoveTimer + dt, daubMoveTimerMax);
    const float moveNorm = daubMoveTimerMax > 0.f ? daubMoveTimer / daubMoveTimerMax : 1.f;
    // An empty curve gives linear motion. Clamping cuts off any overshoot, so the mark stays
    // between its two end points.
    const float p = core::clamp01(daubMoveVelCurve.empty() ? moveNorm : daubMoveVelCurve.evaluate(moveNorm));
    // Both ends are read again each frame, so the flight follows a cell that moves. Without the
    // powerup pot they are equal and the mark pops in place.
    daubToPos = gameObject().worldPosition();
    daubFromPos = fromPowerupPot ? MeterWorldPos(daubToPos) : daubToPos;
    if (checkHolderGO) checkHolderGO->setWorldPosition(daubFromPos + (daubToPos - daubFromPos) * p);

    daubAlphaTimer = std::min(daubAlphaTimer + dt, checkAlphaTimerMax);
    SetAlpha(checkSpriteRenderer, checkAlpha);
}

void BingoCardNumber::SpawnDaubBurst() {
    BingoRoundBase* round = BingoRoundBase::Inst();
    core::Scene* scene = gameObject().scene();
    if (!round || !round->keyParticleSystem || !scene) return;
    std::unique_ptr<core::GameObject> burst = round->keyParticleSystem();
    if (!burst) return;
    // The burst becomes a scene root, where local and world position agree. The scene takes
    // ownership, and the card's scale does not affect the burst.
    burst->setLocalPosition(gameObject().worldPosition());
    burst->setLocalScale(1.f);
    scene->adoptRoot(std::move(burst));
}

void BingoCardNumber::StartClickedNoBallAnim() {
    if (!numberText_SPR || !core::hasEngine()) return;
    core::GameObject& number = numberText_SPR->gameObject();
    // A quick second tap restarts from the resting scale instead of stretching an already
    // stretched number.
    core::killTweens(number);
    number.setLocalScale(origNumberScale);
    // Width and height run as separate sequences of 0.3 s and 0.45 s, so they drift out of step
    // and the number wobbles rather than simply growing.
    core::makeSequence()
        .append(core::tweenScaleX(number, origNumberScale * 1.35f, 0.15f))
        .append(core::tweenScaleX(number, origNumberScale, 0.15f))
        .setTarget(&number);
    core::makeSequence()
        .append(core::tweenScaleY(number, origNumberScale * 1.35f, 0.225f))
        .append(core::tweenScaleY(number, origNumberScale, 0.225f))
        .setTarget(&number);
}

void BingoCardNumber::UpdatePosAndScale() {
    BingoRoundBase* round = BingoRoundBase::Inst();
    // The round's first card sets the layout for cells of every card; the cell's own card is used
    // only when there is no round or its list is empty. With the builder's values, column 4, row 0
    // lands at x = -300 + 4 * 150 = 300, y = -237.5.
    const BingoCard* layout = round && !round->bingoCards.empty() ? round->bingoCards[0] : holderCard;
    if (!layout) return;
    gameObject().setLocalScale(layout->cardNumberScale);
    gameObject().setLocalPosition(
        {layout->gridOffsetX + gridX * layout->spacingX, layout->gridOffsetY + gridY * layout->spacingY});
}

// Without a meter the fallback is returned; callers pass the destination, so the flight has no
// length.
core::Vec2 BingoCardNumber::MeterWorldPos(core::Vec2 fallback) {
    BingoRoundBase* round = BingoRoundBase::Inst();
    if (!round || !round->powerupHolder) return fallback;
    return round->powerupHolder->gameObject().worldPosition();
}
