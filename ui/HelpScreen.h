#pragma once
// HelpScreen: which screen a help page explains. The values are stored in
// scene content, so they keep their numbers.
enum class HelpScreen { Title = 0, LevelSelect = 1, LevelOver = 2, Powerups = 3, Spinner = 4, Gallery = 5, LandSelect = 6 };
inline constexpr int kNumHelpScreens = 7;
