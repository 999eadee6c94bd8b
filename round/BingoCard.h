#pragma once
// BingoCard: one card of the round — a grid of cells, the lines that score
// on it, which of them are complete, a queue of "bingo" popups and a short
// flash of the whole card.
//
// Every card of a round is laid out from one seeded generator, so one seed
// fixes the numbers of all cards, while the pickups on the cells come from
// the global random source and differ every time.
//
// A component on a card object placed in the round scene. It owns its cells
// (spawned from cardNumberTemplate as its children at the first layout) and
// its one live popup. The cells are kept from round to round: each layout
// deals the new numbers onto the same cell objects, which put back their
// spawned look, because rebuilding 25 cell trees every round cost more than
// playing the round. Only a change of grid size spawns them anew. Lists
// returned by the queries are new lists; the cells in them stay the card's.
#include <cstdint>
#include <vector>

#include "core/Component.h"
#include "core/Renderer.h"
#include "core/anim/AnimationCurve.h"
#include "round/BingoLineDef.h"
#include "round/BingoRoundBase.h"

class BingoCardNumber;
class Card_BingoLinePopup;
class ZvSeededRandom;

class BingoCard : public core::Component {
public:
    struct BingoPopupQueue {
        int32_t numBingosCollected = 0;
        bool lastOne = false;
    };

    // A card accepts taps while it has fewer bingos than this.
    static constexpr int32_t kMaxBingosPerCard = 999999;

    // ---- set by the scene ----
    core::SpriteRenderer* coverFlash = nullptr;
    core::AnimationCurve pulseAnimCurve;
    ObjectTemplate cardNumberTemplate;
    int gridW = 5, gridH = 5;
    int numBallNumbersPerColumnGroup = 15;
    float spacingX = 150.f, spacingY = 150.f, cardNumberScale = 1.f, gridOffsetX = 0.f, gridOffsetY = 0.f;
    std::vector<BingoLineDef> bingoLines;
    std::vector<ObjectTemplate> bingoPopupTemplates;

    // ---- state ----
    std::vector<BingoCardNumber*> cardNumbers;  // row-major: y * gridW + x
    std::vector<bool> linesComplete;
    int32_t numBingosCollected = 0;
    int32_t currentBingoPopupIndex = 0;
    float pulseTimer = 0.f;
    bool doingPulse = false;
    Card_BingoLinePopup* popup = nullptr;
    std::vector<BingoPopupQueue> popupsToPlay;

    static constexpr float kPulseTime = 0.35f;

    void InitFromController(int _cardIndex, int _bonusCard, ZvSeededRandom& randSeed);
    void UpdateFromController(float dt);
    void ShowOffByOneLines(bool justCount);
    void PulseCard();
    void PressAllNumbers();
    void PressAllNumbersDontPressEmpty();
    void GetInstantBingo() { StartBingoPopup(); }
    int32_t GetNumBingos() const { return numBingosCollected; }
    void StartBingoPopup();

    const std::vector<BingoCardNumber*>& GetAllNumbers() const { return cardNumbers; }
    BingoCardNumber* GetCentreNumber() const;
    BingoCardNumber* GetNumberByBallIndex(int32_t ballIndex) const;
    std::vector<BingoCardNumber*> GetAllNonCheckedNumbers() const;
    std::vector<BingoCardNumber*> GetAllNonCheckedNumbersWithoutInstantBingos() const;
    std::vector<BingoCardNumber*> GetAllPotentialPowerupBonusNumbers() const;
    std::vector<BingoCardNumber*> GetAllOccupiedNumbersWithoutBonusesEtc() const;
    bool CanPressNumber() const { return numBingosCollected < kMaxBingosPerCard; }

private:
    void InitCard(ZvSeededRandom& randSeed);
    void InitPickups();
    void InitLines();
    void CheckLines();
    void UpdatePopupsToPlay();
    void UpdateNumbers(float dt);
    void UpdatePulse(float dt);
    BingoCardNumber* CellAt(const IntVector2& c) const;
    // One live cell for every grid position.
    bool HasAllCells() const;
    // Replaces the cells with gridW x gridH new ones from the template.
    void SpawnCells();
    // Fresh pickup candidates in a globally shuffled order.
    std::vector<BingoCardNumber*> ShuffledPickupCandidates() const;
};
