#pragma once
// UI_LoadBackgroundImage: puts the menu background picture
// ("Sets/Set1/menu") into its raw image once the image loader has it.
//
// Ownership: borrows backgroundRawImage from its own scene.
#include <memory>

#include "core/Component.h"
#include "core/Texture.h"
#include "core/ui/RawImage.h"

class UI_LoadBackgroundImage : public core::Component {
public:
    core::ui::RawImage* backgroundRawImage = nullptr;

    void start() override;
    void LoadImageCB(core::Texture texture);

private:
    std::shared_ptr<int> alive_;  // answers check it before they touch this
};
