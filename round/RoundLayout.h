#pragma once
// Where the round's pieces sit on the 1080 x 1920 portrait design screen
// (design pixels from the top-left corner; objects are placed by their
// centre). Both card counts share one frame, so nothing a player learned
// moves: the calls across the top, the board, the meter, the level and the
// tallies in a left column with the pause button at its foot, two cards
// stacked on the right. Four cards are two such pairs side by side, the
// second pair off the right edge; the scroller under the tallies slides the
// pair in view. Cells keep a 129 px pitch (about 8 mm on a phone), and a
// tap anywhere in a cell's pitch counts for that cell.
//
// Plain numbers shared by the scene builders, the round's developer scene
// and the readability tests.
#include "core/Math.h"

namespace RoundLayout {

// The calls: the newest ball large at the marker, five older ones on the tray.
inline constexpr core::Vec2 kRack{150, 150};

// The left column (x 8 ... 376).
inline constexpr float kColumnX = 192.f;
inline constexpr core::Vec2 kBoard{kColumnX, 664};
inline constexpr core::Vec2 kMeter{kColumnX, 1168};
inline constexpr float kMeterScale = 0.78f;
inline constexpr core::Vec2 kLevelText{kColumnX, 1338};
inline constexpr core::Vec2 kLuckyCharm{330, 1060};
inline constexpr float kTallyScale = 0.6f;
inline constexpr core::Vec2 kTallies[4] = {{100, 1440}, {286, 1440}, {100, 1530}, {286, 1530}};
inline constexpr core::Vec2 kCallSpeedPanel{kColumnX, 1480};  // over the tallies, which read 0 at the start
inline constexpr core::Vec2 kPauseButton{92, 1835};
inline constexpr core::Vec2 kCardsScroller{286, 1835};
inline constexpr float kButtonSize = 150.f;

// The cards.
inline constexpr float kCardScale = 0.86f;
inline constexpr core::Vec2 kCards[2] = {{726, 698}, {726, 1505}};
// The second pair of the four-card layout, one screen width further right;
// the scroller moves their holder between these x offsets.
inline constexpr float kSecondPairOffset = 1080.f;
inline constexpr float kScrollerPositions[2] = {0.f, -kSecondPairOffset};

}  // namespace RoundLayout
