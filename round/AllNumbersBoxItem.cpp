/*
 * Switches one board number between its uncalled and called looks. Initialising works out the back
 * colour and the lit text colour from the column and resets the item; checking only applies the
 * stored colour, so it has to come after initialising.
 */
#include "round/AllNumbersBoxItem.h"

#include "core/GameObject.h"
#include "progress/GlobalDatabase.h"
#include "round/RoundArt.h"

void AllNumbersBoxItem::InitFromController(int32_t _numberIndex, int32_t columnIndex) {
    numberIndex = _numberIndex;
    const auto column = static_cast<size_t>(columnIndex);
    const auto& tints = GlobalDatabase::GetAsset().bingoGlobalDatabase.numberBallBackTints;
    const core::Color tint = column < tints.size() ? RoundArt::ToColor(tints[column]) : RoundArt::ColumnBase(columnIndex);
    // The lit chip is a near-white pill with a gloss, so reckon with the tint itself.
    const RoundArt::ReadableTint readable = RoundArt::ReadableTintFor(tint, 1.f);
    // A given text colour goes with the plain column tint; without one, back and text both come
    // from the readable pair. This line and the next must use the same test, or the two colours
    // would not belong together.
    if (backSpriteRenderer) backSpriteRenderer->color = column < textColors.size() ? tint : readable.tint;
    litColor_ = column < textColors.size() ? textColors[column] : readable.text;
    // The board reuses its items: every layout starts from the uncalled look.
    if (numberSpriteRenderer) {
        numberSpriteRenderer->text = std::to_string(numberIndex + 1);
        numberSpriteRenderer->color = unlitTextColor.withAlpha(unlitTextColor.a * unlitNumberAlpha);
        numberSpriteRenderer->bold = false;
    }
    isChecked = false;
    if (enabledGO) enabledGO->setActive(false);
    if (disabledGO) disabledGO->setActive(true);
}

void AllNumbersBoxItem::SetChecked() {
    isChecked = true;
    if (enabledGO) enabledGO->setActive(true);
    if (disabledGO) disabledGO->setActive(false);
    if (numberSpriteRenderer) {
        numberSpriteRenderer->color = litColor_;
        numberSpriteRenderer->bold = true;
    }
}
