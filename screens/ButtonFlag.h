#pragma once
// ButtonFlag: a flag that switches the game's language at once. A press
// sets the current language, marks exactly the flags of that language as
// selected on every loaded screen, and re-translates every loaded scene's
// texts. It does not write the save; the language goes with the next save.
//
// Ownership: a component of the flag button's object; `selectedImage` is a
// child shown only while its language is current.
#include <vector>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/ui/Button.h"
#include "core/ui/UiBuild.h"
#include "util/Localization_Language.h"

class ButtonFlag : public core::Component {
public:
    Localization_Language language = Localization_Language::English;
    core::ui::Button* button = nullptr;
    core::GameObject* selectedImage = nullptr;

    // A flag button named "Flag_<language>" in `place` (a 3:2 flag with
    // room for its selection ring around it).
    static ButtonFlag& Build(core::GameObject& parent, Localization_Language language, const core::ui::Place& place);
    // The active flag buttons of the loaded scenes.
    static std::vector<ButtonFlag*> AllActive();

    void SetSelection();
    void ButtonPressed();

    void start() override;
};
