/*
 * Shows the saved coin balance in a label: Build makes the box once, and Refresh then compares the
 * text with GameVars::GetCash each frame.
 */
#include "screens/UI_CashBox.h"

#include "core/ui/UiBuild.h"
#include "progress/GameVars.h"

using namespace core::ui;

void UI_CashBox::Refresh() {
    if (!cashText) return;
    std::string s = preText + std::to_string(GameVars::GetCash());
    // Assigned only on a difference, so frames with an unchanged balance leave the Text untouched.
    if (cashText->text != s) cashText->text = std::move(s);
}

UI_CashBox& UI_CashBox::Build(core::GameObject& parent) {
    auto& box = build::image(parent, "UI_CashBox", "sprites/ui/cash_box.svg",
                             {{1, 0}, {1, 0}, {1, 0}, {-36, 56}, {340, 110}});
    // The box is only for show, so it takes no presses.
    box.raycastTarget = false;
    auto& cash = box.gameObject().addComponent<UI_CashBox>();
    cash.image = &build::image(box.gameObject(), "coin", "sprites/ui/coin_small.svg", Place::topLeft({6, 7}, {96, 96}));
    cash.cashText = &build::text(box.gameObject(), "cashText", "0", 54, Place::fill(112, 8, 28, 14), core::Color::white(),
                                 TextAnchor::MiddleRight);
    cash.cashText->shrinkToFit = true;
    cash.cashText->resizeTextMinSize = 30;
    return cash;
}
