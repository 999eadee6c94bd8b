/*
 * Hands Yes or No to the stored callback first and deactivates the box afterwards. With no
 * callback set, either button still closes it.
 */
#include "ui/UI_DialogBox.h"

#include "core/Log.h"

void UI_DialogBox::StartDialog(const std::string&, const std::string&, UIController::DialogResultDelegate cb) {
    callback = std::move(cb);
}

void UI_DialogBox::YesPressed(core::GameObject*) {
    if (callback) callback(UIController::DialogResult::Yes);
    else core::logError("Yes Pressed, callback is null");
    gameObject().setActive(false);
}

void UI_DialogBox::NoPressed(core::GameObject*) {
    if (callback) callback(UIController::DialogResult::No);
    gameObject().setActive(false);
}
