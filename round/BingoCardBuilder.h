#pragma once
// Builds a bingo card object: the frame with its B I N G O header, the card
// flash, the cell layout, the line set and the popup templates. The round
// scene places one per card of each layout.
#include <string>

#include "core/GameObject.h"
#include "round/BingoCard.h"

// Card frame geometry, design pixels at card scale 1 (800 x 925 frame,
// 150-pixel cells under an 150-pixel header).
namespace BingoCardGeometry {
inline constexpr core::Vec2 kFrameSize{800, 925};
inline constexpr float kCellPitch = 150.f;
inline constexpr float kGridOffsetX = -300.f;   // centre of column 0 from the frame centre
inline constexpr float kGridOffsetY = -237.5f;  // centre of row 0
inline constexpr float kHeaderY = -384.5f;      // centre of the letter plates
// A bingo's banner sits over the letter plates, sized to them, so the line
// it celebrates stays in view (it reaches a few pixels into the top row's
// margin, never to its numbers).
inline constexpr core::Vec2 kBannerSeat{0, kHeaderY};
inline constexpr float kBannerScale = 0.58f;
}  // namespace BingoCardGeometry

BingoCard& BuildBingoCard(core::GameObject& parent, const std::string& name, core::Vec2 position, float scale);
