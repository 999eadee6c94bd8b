/*
 * Rolls a number toward its target and writes it to the label. The Init functions load the values
 * and set active; update then calls Step, which moves the counter, formats it and passes the text
 * on. Whole numbers and times have separate counters, and the format decides which one moves.
 * Named values come from one source shared by all labels.
 */
#include "ui/UI_TextCountup.h"

#include "core/ui/Text.h"

namespace {
UI_TextCountup::StatSource& statSource() {
    // Built on first use, so it does not depend on the order in which static objects are
    // initialised.
    static UI_TextCountup::StatSource s;
    return s;
}

int32_t IntStat(const std::string& name) {
    const auto& s = statSource();
    if (!s.intStat) return UI_TextCountup::kMissingInt;
    return s.intStat(name).value_or(UI_TextCountup::kMissingInt);
}
}  // namespace

void UI_TextCountup::SetStatSource(StatSource source) { statSource() = std::move(source); }

void UI_TextCountup::start() {
    // A count started before the label's first frame belongs to a panel that
    // has not appeared yet; the holder starts it again when it shows.
    firstTime = true;
    active = false;
}

// Loads the whole-number counter only. A label in TimeFloat format counts the other pair and needs
// the float overload.
void UI_TextCountup::Init(int32_t initialValue, int32_t to) {
    currentValue = initialValue;
    toValue = to;
    active = true;
}

void UI_TextCountup::Init(float initialValueF, float toF) {
    currentValueF = initialValueF;
    toValueF = toF;
    active = true;
}

void UI_TextCountup::InitUsingVariable() {
    currentValue = 0;
    currentValueF = 0.f;
    // Both counters are loaded whatever the format. The one whose kind does not match the
    // statistic may get a missing marker, which stays unseen because the format shows the other.
    toValue = GetVariableValueInt();
    toValueF = GetVariableValueFloat();
    if (format == Format::IntOutOfInt) outOfValue = GetVariableValueInt2();
    active = true;
}

int32_t UI_TextCountup::GetVariableValueInt() const { return IntStat(variable); }

int32_t UI_TextCountup::GetVariableValueInt2() const { return IntStat(outOfVariable); }

float UI_TextCountup::GetVariableValueFloat() const {
    const auto& s = statSource();
    if (!s.floatStat) return kMissingFloat;
    return s.floatStat(variable).value_or(kMissingFloat);
}

void UI_TextCountup::ClearText() { SetTextInner(""); }

void UI_TextCountup::SetTextInner(const std::string& t) {
    if (text) text->text = t;
    if (tmProText) tmProText->text = t;
}

std::string UI_TextCountup::FormattedText() const {
    const std::string v = std::to_string(currentValue);
    switch (format) {
        case Format::Integer: return v;
        case Format::Cash: return cashString + v;
        case Format::TimeFloat: return ZvUtils::FloatToTimeString(currentValueF, timeStringFormat);
        case Format::IntOutOfInt: return v + "/" + std::to_string(outOfValue);
        // The value is a 0-based place, so 0 reads "1st".
        case Format::Cardinal: return ZvUtils::GetCardinalString(currentValue);
        case Format::IntMultiplier: return "x" + v;
    }
    return v;
}

void UI_TextCountup::Step() {
    if (!active) return;
    const bool changed = format == Format::TimeFloat ? ZvUtils::UpdateFloatIncrementer(currentValueF, toValueF)
                                                     : ZvUtils::UpdateIntIncrementer(currentValue, toValue);
    // The first step writes even when nothing moved; otherwise a count from 0 to 0 would leave the
    // label blank. Later steps skip the formatting once the target is reached.
    if (firstTime) {
        firstTime = false;
    } else if (!changed) {
        return;
    }
    SetTextInner(FormattedText());
}

void UI_TextCountup::update(float) { Step(); }
