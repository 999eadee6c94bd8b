#pragma once
// UI_DialogBox: a yes/no box. The caller hands it a callback; either button
// answers it (when there is one) and closes the box.
//
// Ownership: owns the callback until the next StartDialog.
#include <string>

#include "ui/UIController.h"
#include "ui/UI_Screen_Base.h"

class UI_DialogBox : public UI_Screen_Base {
public:
    UIController::DialogResultDelegate callback;

    void StartDialog(const std::string& title, const std::string& message, UIController::DialogResultDelegate cb);
    void YesPressed(core::GameObject* go);
    void NoPressed(core::GameObject* go);
    void InitScreen() override { ResetPosition(); }
};
