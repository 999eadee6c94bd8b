#pragma once
// UI_TextCountup: a label whose number rolls from a start value to its
// final value, one step per frame (the steps shrink as the target nears, so
// even large sums settle within a few dozen frames), shown in one of six
// formats: plain, money, time, a count out of a total, an ordinal place, or
// a multiplier.
//
// Final values can be named instead of given: InitUsingVariable reads the
// round statistic called `variable` through the statistics source the game
// installs at start-up, so a results panel is put together as data.
// Unknown names count to the markers 88888 (whole numbers) and 99999
// (times), which stand out on screen while a panel is being authored.
//
// Ownership: a component of its label's object; `text` and `tmProText` are
// borrowed from the same subtree (either may be absent, both receive the
// text when present).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/Component.h"
#include "util/ZvUtils.h"

namespace core::ui {
class Text;
}

class UI_TextCountup : public core::Component {
public:
    enum class Format : int32_t { Integer = 0, Cash = 1, TimeFloat = 2, IntOutOfInt = 3, Cardinal = 4, IntMultiplier = 5 };

    static constexpr int32_t kMissingInt = 88888;
    static constexpr float kMissingFloat = 99999.f;

    // Where named values come from: the game's round statistics. Each answers
    // nullopt for a name it does not hold (or one of another kind).
    struct StatSource {
        std::function<std::optional<int32_t>(std::string_view)> intStat;
        std::function<std::optional<float>(std::string_view)> floatStat;
    };
    static void SetStatSource(StatSource source);

    core::ui::Text* text = nullptr;
    core::ui::Text* tmProText = nullptr;  // the rich-text label, when the panel uses one
    Format format = Format::Integer;
    ZvUtils::TimeStringFormat timeStringFormat = ZvUtils::TimeStringFormat::Format_0_0;
    std::string variable;
    std::string outOfVariable;
    std::string cashString = "$";

    bool firstTime = true;
    bool active = false;
    int32_t currentValue = 0, toValue = 0;
    int32_t outOfValue = 0;
    float currentValueF = 0.f, toValueF = 0.f;

    void Init(int32_t initialValue, int32_t toValue);
    void Init(float initialValueF, float toValueF);
    void InitUsingVariable();
    void ClearText();
    void SetTextInner(const std::string& t);

    int32_t GetVariableValueInt() const;
    float GetVariableValueFloat() const;
    int32_t GetVariableValueInt2() const;

    // The text of the current value in the current format.
    std::string FormattedText() const;
    // One frame of counting (update() calls it).
    void Step();

    void start() override;
    void update(float dt) override;
};
