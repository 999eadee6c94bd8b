/*
 * Helpers for counting labels, time and ordinal texts, and linear range maps. The incrementers
 * move a value one step per call and report whether it moved, which lets callers skip redrawing.
 * The time texts are built in one shared buffer and handed out as copies.
 */
#include "util/ZvUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const char* postfixForNumber(int n) {
    // The teens are tested first: 112 gives 12 and so "th", while 22 falls through to its last
    // digit and gives "nd".
    const int lastTwo = n % 100;
    if (lastTwo >= 11 && lastTwo <= 13) return "th";
    switch (n % 10) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

// Whole numbers are written without a fractional part ("-0" never appears).
void appendWhole(std::string& sb, float whole) {
    const long long n = static_cast<long long>(whole);
    sb += std::to_string(n);
}

}  // namespace

std::string& ZvUtils::SharedBuffer() {
    static std::string sb = [] {
        std::string s;
        s.reserve(256);
        return s;
    }();
    return sb;
}

bool ZvUtils::UpdateIntIncrementer(int32_t& value, int32_t toValue) {
    // Widened to 64 bits because the distance between two extreme ints does not fit in 32.
    const int64_t d = std::llabs(static_cast<int64_t>(toValue) - value);
    // From 0 to 250 this takes two steps of 100, four of 10 and ten of 1, 16 calls in all.
    const int64_t step = d >= 10001 ? 10000 : d >= 1001 ? 1000 : d >= 101 ? 100 : d >= 11 ? 10 : 1;
    if (value < toValue) {
        value = static_cast<int32_t>(std::min<int64_t>(toValue, value + step));
        return true;
    }
    if (value > toValue) {
        value = static_cast<int32_t>(std::max<int64_t>(toValue, value - step));
        return true;
    }
    return false;
}

bool ZvUtils::UpdateFloatIncrementer(float& value, float toValue) {
    const float d = std::fabs(toValue - value);
    const float step = d > 10000.f ? 10000.f : d > 1000.f ? 1000.f : d > 100.f ? 100.f : d > 10.f ? 10.f : 1.f;
    if (value < toValue) {
        // The smallest step can be longer than the distance left, so the limit matters here: a
        // target of 2.3 is reached as 1, 2, 2.3.
        value = std::min(toValue, value + step);
        return true;
    }
    if (value > toValue) {
        value = std::max(toValue, value - step);
        return true;
    }
    return false;
}

void ZvUtils::AppendFloatToTimeString(std::string& sb, float time, TimeStringFormat format) {
    // Cut off, not rounded: 65.37 gives 653 and then 3, so the longer format reads "1:05.3".
    const float tenths = std::fmod(std::floor(time * 10.f), 10.f);
    switch (format) {
        case TimeStringFormat::Format_0_0:
            appendWhole(sb, std::floor(time));
            break;
        case TimeStringFormat::Format_0_00_0: {
            appendWhole(sb, std::floor(time / 60.f));
            sb += ':';
            const std::string secs = std::to_string(static_cast<long long>(std::fmod(std::floor(time), 60.f)));
            if (secs.size() == 1) sb += '0';
            sb += secs;
            break;
        }
        default:
            return;
    }
    sb += '.';
    appendWhole(sb, tenths);
}

std::string ZvUtils::FloatToTimeString(float time, TimeStringFormat format) {
    std::string& sb = SharedBuffer();
    sb.clear();
    AppendFloatToTimeString(sb, time, format);
    return sb;
}

// Places past the fiftieth follow the same English rule ("51st", "111th"),
// so a long ranking never reads "51th".
const char* ZvUtils::GetPlacePostfixString(int32_t place) {
    // Two digits are enough for the suffix rule. The sum is done in 64 bits so the largest place
    // does not overflow, and negative places count as the first.
    return postfixForNumber(static_cast<int>((static_cast<int64_t>(std::max(place, 0)) + 1) % 100));
}

std::string ZvUtils::GetCardinalString(int32_t number) {
    return std::to_string(static_cast<int64_t>(number) + 1) + GetPlacePostfixString(number);
}

float ZvUtils::ScaleTo(float f0, float f1, float o0, float o1, float val) {
    const float width = o1 - o0;
    if (width == 0.f) return f0;
    // Mapping 15 from [10, 20] onto [0, 100] gives t = 0.5 and a result of 50.
    const float t = (1.f / width) * (val - o0);
    const float offset = (f1 - f0) * t;
    return f0 + offset;
}

float ZvUtils::ScaleToPreLimit(float f0, float f1, float o0, float o1, float val) {
    if (o1 - o0 == 0.f) return f0;
    // The two limits expect o0 <= o1; with the ends reversed, every val is moved to o1.
    if (val < o0) val = o0;
    if (val > o1) val = o1;
    return ScaleTo(f0, f1, o0, o1, val);
}

void ZvUtils::LimitFloat(float min, float max, float& var) {
    if (var < min) var = min;
    else if (var > max) var = max;
}
