#include "round/AllNumbersBoxItem.h"

#include "core/GameObject.h"
#include "progress/GlobalDatabase.h"
#include "round/RoundArt.h"

void AllNumbersBoxItem::InitFromController(int32_t _numberIndex, int32_t columnIndex) {
    numberIndex = _numberIndex;
    const auto column = static_cast<size_t>(columnIndex);
    if (numberSpriteRenderer) {
        // The board reuses its items: one laid out before starts from its lit
        // colour, as a fresh one does, not from last round's unlit one.
        if (laidOut_) numberSpriteRenderer->color.a = litNumberAlpha_;
        numberSpriteRenderer->text = std::to_string(numberIndex + 1);
        if (column < textColors.size()) numberSpriteRenderer->color = textColors[column];
        litNumberAlpha_ = numberSpriteRenderer->color.a;
        numberSpriteRenderer->color.a = litNumberAlpha_ * unlitNumberAlpha;
    }
    const auto& tints = GlobalDatabase::GetAsset().bingoGlobalDatabase.numberBallBackTints;
    if (backSpriteRenderer)
        backSpriteRenderer->color = column < tints.size() ? RoundArt::ToColor(tints[column])
                                                          : RoundArt::ColumnBase(columnIndex);
    isChecked = false;
    laidOut_ = true;
    if (enabledGO) enabledGO->setActive(false);
    if (disabledGO) disabledGO->setActive(true);
}

void AllNumbersBoxItem::SetChecked() {
    isChecked = true;
    if (enabledGO) enabledGO->setActive(true);
    if (disabledGO) disabledGO->setActive(false);
    if (numberSpriteRenderer) numberSpriteRenderer->color.a = litNumberAlpha_;
}
