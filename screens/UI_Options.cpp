#include "screens/UI_Options.h"

#include <cfenv>
#include <cmath>

std::string UI_Options::GetPercentText(float value, float max) {
    if (max == 0) return "0%";
    // nearbyint rounds halves to even in the default rounding mode.
    const double percent = std::nearbyint(100.0 / static_cast<double>(max) * static_cast<double>(value));
    return std::to_string(static_cast<long long>(percent)) + "%";
}
