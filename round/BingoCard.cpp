/*
 * Lays out a card's numbers, pickups and lines, then watches it through the round. The numbers
 * come from the generator passed in, so cards have to be initialised in the same order to get the
 * same numbers again; pickups are then put on the dealt cells. On each update completed lines are
 * found first, each adding a bingo and a queued banner, then banners, cells and the flash advance.
 * These steps share cardNumbers, where a slot may be null, so code that walks it has to check.
 */
#include "round/BingoCard.h"

#include <algorithm>
#include <optional>

#include "core/GameObject.h"
#include "core/Log.h"
#include "progress/GameVars.h"
#include "round/BingoCardBuilder.h"
#include "round/BingoCardNumber.h"
#include "round/PickupKinds.h"
#include "round/Card_BingoLinePopup.h"
#include "util/ZvSeededRandom.h"
#include "util/ZvUtils.h"

namespace {
// Places `count` pickups (a fractional count rounds up) on the first
// candidates; a count beyond the candidates stops at the last one.
template <class Place>
void PlaceOnCandidates(const std::vector<BingoCardNumber*>& candidates, float count, Place place) {
    // A count of 2.25 places three, since k = 0, 1 and 2 are all below it; zero or less places
    // none.
    for (size_t k = 0; static_cast<float>(k) < count && k < candidates.size(); ++k) place(*candidates[k]);
}
}  // namespace

void BingoCard::InitFromController(int /*_cardIndex*/, int /*_bonusCard*/, ZvSeededRandom& randSeed) {
    pulseTimer = 0.f;
    doingPulse = true;  // every card flashes once as the round starts
    numBingosCollected = 0;
    currentBingoPopupIndex = 0;
    // Banners still waiting from an earlier round belong to that round (the
    // card is kept across auto-played rounds, where the queue would only grow).
    popupsToPlay.clear();
    // The order matters: InitPickups picks among the cells that InitCard has just dealt.
    InitCard(randSeed);
    InitPickups();
    InitLines();
}

void BingoCard::InitCard(ZvSeededRandom& randSeed) {
    // A column hands out one number per row without repeats, so it needs at least gridH numbers;
    // without the cut, the lookup by y below would run past its end.
    if (numBallNumbersPerColumnGroup < gridH) {
        core::logError("card has more rows than numbers per column; rows cut to " +
                       std::to_string(numBallNumbersPerColumnGroup));
        gridH = std::max(0, numBallNumbersPerColumnGroup);
    }

    std::vector<std::vector<int32_t>> columns;
    for (int i = 0; i < gridW; ++i) {
        std::vector<int32_t> column;
        // Column 2 with 15 numbers holds indices 30 to 44, the same zero-based scale as a ball's
        // ballNumberIndex. After the shuffle the first gridH of them go on the card, so no number
        // appears on it twice.
        for (int k = 0; k < numBallNumbersPerColumnGroup; ++k) column.push_back(i * numBallNumbersPerColumnGroup + k);
        ZvUtils::Shuffle(randSeed, column, 50);
        columns.push_back(std::move(column));
    }
    // The occupancy flags are all true today, but their shuffles still draw
    // from the seed, which fixes what the following cards receive.
    std::vector<std::vector<bool>> occupied;
    for (int r = 0; r < gridH; ++r) {
        std::vector<bool> flags(static_cast<size_t>(std::max(gridW, 5)), true);
        ZvUtils::Shuffle(randSeed, flags, 50);
        occupied.push_back(std::move(flags));
    }

    if (!HasAllCells()) SpawnCells();
    for (int y = 0; y < gridH; ++y) {
        for (int x = 0; x < gridW; ++x) {
            BingoCardNumber* cell = cardNumbers[static_cast<size_t>(y * gridW + x)];
            if (!cell) continue;
            cell->InitNumberCardFromController(this, &gameObject(), x, y, columns[static_cast<size_t>(x)][static_cast<size_t>(y)],
                                               occupied[static_cast<size_t>(y)][static_cast<size_t>(x)]);
        }
    }
}

bool BingoCard::HasAllCells() const {
    return cardNumbers.size() == static_cast<size_t>(gridW * gridH) &&
           std::none_of(cardNumbers.begin(), cardNumbers.end(), [](const BingoCardNumber* c) { return !c; });
}

void BingoCard::SpawnCells() {
    for (BingoCardNumber* cell : cardNumbers)
        if (cell) cell->gameObject().destroy();
    // Slots start as null and stay so when the template is missing or fails; HasAllCells then
    // reports false and the next layout spawns the whole grid again.
    cardNumbers.assign(static_cast<size_t>(gridW * gridH), nullptr);
    if (!cardNumberTemplate) return;
    for (BingoCardNumber*& slot : cardNumbers) {
        std::unique_ptr<core::GameObject> spawned = cardNumberTemplate();
        if (!spawned) continue;
        auto* cell = spawned->getComponent<BingoCardNumber>();
        core::GameObject& obj = gameObject().adoptChild(std::move(spawned));
        if (cell) slot = cell;
        else obj.destroy();
    }
}

std::vector<BingoCardNumber*> BingoCard::ShuffledPickupCandidates() const {
    std::vector<BingoCardNumber*> candidates = GetAllOccupiedNumbersWithoutBonusesEtc();
    ZvUtils::Shuffle(candidates, 200);
    return candidates;
}

// Each kind in the table's order on a fresh shuffle of the cells that carry
// nothing yet, so no cell carries two kinds.
void BingoCard::InitPickups() {
    // Earlier rows choose first, so when free cells run short the later kinds get fewer or none. A
    // full 5 x 5 card starts with 24 candidates, as the centre is left out.
    for (const PickupKindRow& row : PickupKinds()) {
        const std::optional<float> count = row.perCard();
        if (!count) continue;
        PlaceOnCandidates(ShuffledPickupCandidates(), *count, [&row](BingoCardNumber& c) { c.SetPickup(row.kind); });
    }
}

void BingoCard::InitLines() {
    numBingosCollected = 0;
    linesComplete.assign(bingoLines.size(), false);
}

void BingoCard::UpdateFromController(float dt) {
    CheckLines();
    UpdatePopupsToPlay();
    UpdateNumbers(dt);
    UpdatePulse(dt);
}

BingoCardNumber* BingoCard::CellAt(const IntVector2& c) const {
    // The x check is needed even where the index would be valid: on a grid 5 wide, x = 5, y = 0
    // would give 5, the first cell of the next row.
    if (c.x < 0 || c.y < 0 || c.x >= gridW || c.y >= gridH) return nullptr;
    const size_t i = static_cast<size_t>(c.y * gridW + c.x);
    return i < cardNumbers.size() ? cardNumbers[i] : nullptr;
}

// A line is complete when its cells are all daubed or unoccupied; four of five is not enough. One
// daub that finishes two crossing lines scores both in the same pass.
void BingoCard::CheckLines() {
    if (linesComplete.size() != bingoLines.size()) linesComplete.resize(bingoLines.size(), false);
    for (size_t i = 0; i < bingoLines.size(); ++i) {
        if (linesComplete[i]) continue;
        const BingoLineDef& line = bingoLines[i];
        size_t count = 0;
        for (const IntVector2& c : line.cells) {
            const BingoCardNumber* cell = CellAt(c);
            // A cell outside the grid can never be daubed, so its line never scores.
            if (cell && (cell->isDaubed || !cell->isOccupied)) ++count;
        }
        if (count != line.cells.size()) continue;
        // From here on later passes skip the line, so it scores once per round.
        linesComplete[i] = true;
        for (const IntVector2& c : line.cells)
            if (BingoCardNumber* cell = CellAt(c)) cell->SetBingoMark(true);
        StartBingoPopup();
    }
}

// GetInstantBingo comes through here too, so a bingo can count without a complete line.
void BingoCard::StartBingoPopup() {
    numBingosCollected += 1;
    popupsToPlay.push_back({numBingosCollected, false});
    if (BingoRoundBase* round = BingoRoundBase::Inst()) round->CollectLine();
}

// Shows one banner at a time. The step that destroys a finished banner returns as well, so the
// next one starts a step later at the earliest.
void BingoCard::UpdatePopupsToPlay() {
    if (popup) {
        if (popup->isComplete) {
            popup->gameObject().destroy();
            popup = nullptr;
        }
        return;
    }
    if (popupsToPlay.empty()) return;
    const BingoPopupQueue entry = popupsToPlay.front();
    popupsToPlay.erase(popupsToPlay.begin());
    BingoRoundBase* round = BingoRoundBase::Inst();
    // Without popup templates the bingo still counts and is shouted; nothing shows.
    if (!bingoPopupTemplates.empty()) {
        // Advanced before use: after a reset, three templates are shown in the order 1, 2, 0,
        // while with a single one the index stays 0.
        currentBingoPopupIndex += 1;
        if (currentBingoPopupIndex >= static_cast<int32_t>(bingoPopupTemplates.size())) currentBingoPopupIndex = 0;
        const ObjectTemplate& tmpl = bingoPopupTemplates[static_cast<size_t>(currentBingoPopupIndex)];
        if (std::unique_ptr<core::GameObject> spawned = tmpl ? tmpl() : nullptr) {
            core::GameObject& obj = gameObject().adoptChild(std::move(spawned));
            obj.setLocalScale(BingoCardGeometry::kBannerScale);
            obj.setLocalPosition(BingoCardGeometry::kBannerSeat);
            popup = obj.getComponent<Card_BingoLinePopup>();
            if (popup) popup->InitFromController(0, entry.lastOne);
            else obj.destroy();
        }
    }
    if (round) round->PlayBingoSfx(0);
}

void BingoCard::UpdateNumbers(float dt) {
    for (BingoCardNumber* cell : cardNumbers)
        if (cell) cell->UpdateFromController(dt);
}

void BingoCard::PulseCard() {
    doingPulse = true;
    pulseTimer = 0.f;
}

void BingoCard::UpdatePulse(float dt) {
    if (!doingPulse) return;
    pulseTimer += dt;
    if (pulseTimer >= kPulseTime) {
        pulseTimer = kPulseTime;
        doingPulse = false;
    }
    if (!coverFlash) return;
    // Halfway, at 0.175 of 0.35 seconds, the curve is read at 0.5. On the closing step doingPulse
    // is already false, so alpha ends at 0 whatever the curve's last value.
    const float a = doingPulse ? (pulseAnimCurve.empty() ? 0.f : pulseAnimCurve.evaluate(pulseTimer / kPulseTime)) : 0.f;
    coverFlash->color = core::Color::white().withAlpha(a);
}

void BingoCard::ShowOffByOneLines(bool justCount) {
    const BingoCardNumber* centre = GetCentreNumber();
    for (const BingoLineDef& line : bingoLines) {
        if (line.cells.empty()) continue;
        size_t daubed = 0;
        for (const IntVector2& c : line.cells)
            if (const BingoCardNumber* cell = CellAt(c); cell && cell->isDaubed) ++daubed;
        // Goes on only for lines one daub short, such as four daubed cells out of five.
        if (daubed + 1 != line.cells.size() || justCount) continue;
        for (const IntVector2& c : line.cells) {
            BingoCardNumber* cell = CellAt(c);
            if (!cell || cell->isDaubed) continue;
            // The centre cell is not marked, even when it is the one missing.
            if (centre && cell->cardNumberIndex == centre->cardNumberIndex) continue;
            cell->SetOffLineByOne(true);
        }
    }
}

void BingoCard::PressAllNumbers() {
    for (BingoCardNumber* cell : cardNumbers)
        if (cell) cell->DoPress(false);
}

void BingoCard::PressAllNumbersDontPressEmpty() {
    for (BingoCardNumber* cell : cardNumbers)
        if (cell) cell->DoPress(true);
}

BingoCardNumber* BingoCard::GetCentreNumber() const {
    // A 5 x 5 grid gives 2 * 5 + 2 = 12. An even size has no true middle: 4 x 4 gives 10, at
    // column 2 and row 2.
    const size_t centre = static_cast<size_t>((gridH / 2) * gridW + gridW / 2);
    return centre < cardNumbers.size() ? cardNumbers[centre] : nullptr;
}

// Numbers are unique within a card, so the first match is the only one; null means no occupied
// cell has that number.
BingoCardNumber* BingoCard::GetNumberByBallIndex(int32_t ballIndex) const {
    for (BingoCardNumber* cell : cardNumbers)
        if (cell && cell->isOccupied && cell->cardNumberIndex == ballIndex) return cell;
    return nullptr;
}

namespace {
// Keeps the order of the grid and drops null slots; code that wants a random pick has to shuffle
// the result, as ShuffledPickupCandidates does.
template <class Pred>
std::vector<BingoCardNumber*> Filter(const std::vector<BingoCardNumber*>& cells, Pred pred) {
    std::vector<BingoCardNumber*> out;
    for (BingoCardNumber* cell : cells)
        if (cell && pred(*cell)) out.push_back(cell);
    return out;
}
}  // namespace

std::vector<BingoCardNumber*> BingoCard::GetAllNonCheckedNumbers() const {
    return Filter(cardNumbers, [](const BingoCardNumber& c) { return c.isOccupied && !c.isDaubed; });
}

std::vector<BingoCardNumber*> BingoCard::GetAllNonCheckedNumbersWithoutInstantBingos() const {
    return Filter(cardNumbers,
                  [](const BingoCardNumber& c) { return c.isOccupied && !c.isDaubed && !c.hasInstantBingo; });
}

// A pickup does not rule a cell out here, unlike in GetAllOccupiedNumbersWithoutBonusesEtc; a
// powerupBonusType of -1 stands for no bonus.
std::vector<BingoCardNumber*> BingoCard::GetAllPotentialPowerupBonusNumbers() const {
    return Filter(cardNumbers,
                  [](const BingoCardNumber& c) { return c.isOccupied && !c.isDaubed && c.powerupBonusType == -1; });
}

// The centre is compared by address, so a missing centre excludes nothing. Daubed cells are not
// filtered out.
std::vector<BingoCardNumber*> BingoCard::GetAllOccupiedNumbersWithoutBonusesEtc() const {
    const BingoCardNumber* centre = GetCentreNumber();
    return Filter(cardNumbers, [centre](const BingoCardNumber& c) {
        return c.isOccupied && &c != centre && c.pickup == PickupKind::None && c.powerupBonusType == -1;
    });
}
