/*
 * Keeps a set of language flags in agreement with the one current language in GameVars. No flag
 * stores whether it is selected: each compares its own language with the current one, at start and
 * again whenever an active flag is pressed.
 */
#include "screens/ButtonFlag.h"

#include "core/Engine.h"
#include "localization/Localization_SceneAutoReplacer.h"
#include "progress/GameVars.h"
#include "screens/FlagArt.h"
#include "ui/ButtonAnimator.h"
#include "ui/UIHelper.h"

using namespace core::ui;

void ButtonFlag::start() {
    UIHelper::AddButton(button, UIHelper::ButtonFunctionDelegateNoData([this] { ButtonPressed(); }), true);
    SetSelection();
}

void ButtonFlag::SetSelection() {
    if (selectedImage) selectedImage->setActive(language == GameVars::GetCurrentLanguage());
}

std::vector<ButtonFlag*> ButtonFlag::AllActive() {
    std::vector<ButtonFlag*> out;
    if (!core::hasEngine()) return out;
    // One list collects the matches from every root of every loaded scene; roots already destroyed
    // are passed over.
    for (core::Scene* s : core::engine().scenes().loadedScenes())
        for (auto& r : s->roots())
            if (!r->isDestroyed()) r->getComponentsInChildren(out, false);
    return out;
}

void ButtonFlag::ButtonPressed() {
    // Must come first, since SetSelection() compares against the current language and would
    // otherwise mark the old flag again.
    GameVars::SetCurrentLanguage(language);
    for (ButtonFlag* f : AllActive()) f->SetSelection();
    Localization_SceneAutoReplacer::RetranslateAllScenes();
}

ButtonFlag& ButtonFlag::Build(core::GameObject& parent, Localization_Language language, const Place& place) {
    auto& go = build::element(parent, FlagArt::ObjectName(language), place);
    // An invisible graphic over the whole cell takes the taps.
    go.addComponent<Image>().color = core::Color(0, 0, 0, 0);
    auto& b = go.addComponent<Button>();
    // Both sides come from the cell's width, which keeps the flag 3:2. A cell 100 wide gives a 78
    // x 52 flag and a ring of 88.4 x 62.4.
    const core::Vec2 flagSize{place.size.x * 0.78f, place.size.x * 0.52f};
    auto& ring = build::image(go, "selectedImage", "sprites/ui/flag_frame.svg",
                              Place::at({0.5f, 0.5f}, {flagSize.x * 340.f / 300.f, flagSize.y * 240.f / 200.f}));
    ring.raycastTarget = false;
    FlagArt::Flag(go, "flag", language, Place::at({0.5f, 0.5f}, flagSize)).raycastTarget = false;
    go.addComponent<ButtonAnimator>();
    auto& flag = go.addComponent<ButtonFlag>();
    flag.language = language;
    flag.button = &b;
    flag.selectedImage = &ring.gameObject();
    return flag;
}
