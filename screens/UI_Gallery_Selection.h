#pragma once
// The gallery's two kinds of list item. UI_Gallery_Selection is a thumbnail
// or an effect button: a picture (thumbnails load theirs from the slot's
// folder), a name or number label and a cost badge that is always hidden,
// since every effect is free. UI_Gallery_ImageGroupButton is one of the four
// quest buttons.
//
// Ownership: components on their item's object in the gallery's scene; the
// picture is a shared texture handle from the image loader's cache.
#include <string>

#include "core/Task.h"
#include "core/Texture.h"
#include "ui/UI_Selectable_Base.h"

namespace core::ui {
class RawImage;
}  // namespace core::ui

class UI_Gallery_Selection : public UI_Selectable_Base {
public:
    core::ui::RawImage* rawImage = nullptr;
    core::ui::Text* text = nullptr;
    core::GameObject* cost = nullptr;

    // Loads picture `index` of slot (set, path) onto rawImage; ends when it is there.
    core::Task LoadImageCR(int set, int path);
    void LoadImageCB(core::Texture texture);
    void SetText(const std::string& str) { UI_Selectable_Base::SetText(text, str); }
};

class UI_Gallery_ImageGroupButton : public UI_Selectable_Base {
public:
    core::ui::Text* text = nullptr;
    void SetText(const std::string& str) { UI_Selectable_Base::SetText(text, str); }
};
