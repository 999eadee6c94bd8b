/*
 * Assembles one card as a child object of the parent: the frame sprite, five header letters, a
 * transparent flash overlay, and a BingoCard component filled with its settings. The cells are not
 * made here; the card only receives a factory for them, with the grid origin and pitch that place
 * them. The returned reference points into the parent's object tree, which owns it.
 */
#include "round/BingoCardBuilder.h"

#include "round/BingoPopupTemplates.h"
#include "round/CardNumberTemplate.h"
#include "round/RoundArt.h"

namespace {
constexpr int kFrameOrder = 0;
constexpr int kHeaderOrder = 2;
constexpr int kFlashOrder = 50;
constexpr const char* kLetters[5] = {"B", "I", "N", "G", "O"};
}  // namespace

BingoCard& BuildBingoCard(core::GameObject& parent, const std::string& name, core::Vec2 position, float scale) {
    namespace G = BingoCardGeometry;
    auto& go = parent.addChild(name);
    go.setLocalPosition(position);
    go.setLocalScale(scale);
    RoundArt::AddSprite(go, "frame", "sprites/round/card.svg", G::kFrameSize, kFrameOrder);
    for (int i = 0; i < 5; ++i) {
        // White on the dark plates, ink on the light ones (white on the amber
        // G plate read at 1.7:1).
        const core::Color ink = RoundArt::ReadableTextOn(RoundArt::ColumnBase(i));
        auto& letter = RoundArt::AddLabel(go, std::string("letter_") + kLetters[i], kLetters[i], 76, ink, kHeaderOrder);
        // An exact comparison picks the shadow: a dark one under white letters, a faint light one
        // under ink letters.
        const bool whiteLetter = ink == core::Color::white();
        letter.shadowColor = whiteLetter ? RoundArt::ColumnDark(i).withAlpha(0.9f) : core::Color::white().withAlpha(0.35f);
        letter.shadowOffset = {0, whiteLetter ? 4.f : 3.f};
        // Same origin and pitch as the cells, so each letter stands over its column: G, at i = 3,
        // gets x = -300 + 3 * 150 = 150.
        letter.gameObject().setLocalPosition({G::kGridOffsetX + G::kCellPitch * static_cast<float>(i), G::kHeaderY});
    }

    auto& card = go.addComponent<BingoCard>();
    card.coverFlash = &RoundArt::AddSprite(go, "coverFlash", "sprites/round/card_flash.svg", G::kFrameSize, kFlashOrder);
    card.coverFlash->color = core::Color::white().withAlpha(0.f);
    card.pulseAnimCurve = core::AnimationCurve::smooth({{0.f, 0.f}, {0.25f, 0.7f}, {1.f, 0.f}});
    card.cardNumberTemplate = [] { return BuildCardNumber(); };
    card.gridW = card.gridH = 5;
    card.numBallNumbersPerColumnGroup = 15;
    card.spacingX = card.spacingY = G::kCellPitch;
    card.cardNumberScale = 1.f;
    card.gridOffsetX = G::kGridOffsetX;
    card.gridOffsetY = G::kGridOffsetY;
    // The line set must match gridW and gridH above.
    card.bingoLines = BingoLineDef::StandardLines(5, 5);
    card.bingoPopupTemplates = BingoPopupTemplates();
    return card;
}
