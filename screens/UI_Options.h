#pragma once
// UI_Options: the percent texts of the options' sliders.
#include <string>

class UI_Options {
public:
    // 100 / max x value rounded to the nearest whole number, halves to the
    // even neighbour, then "%": 0.5 -> "50%", 0.125 -> "12%".
    static std::string GetPercentText(float value, float max);
};
