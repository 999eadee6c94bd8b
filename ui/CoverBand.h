#pragma once
// CoverBand: one ribbon of the screen transition. The cover drives its
// fillAmount like any filled image, but instead of being cut off the band
// slides in as a candy ribbon: a rounded leading end, a soft gloss along
// the top, a darker lip along the bottom and a soft shadow ahead of it on
// the screen it covers. Drawn from vertex colours (no texture), with
// feathered edges so the rounded end stays smooth at any display scale.
//
// Ownership: a component of its object, like any Image; owns nothing else.
#include "core/ui/Image.h"

class CoverBand : public core::ui::Image {
public:
    bool fromRight = false;                               // the side it sweeps in from
    core::Color topColor = core::Color::hex(0x7E58E8);    // face gradient, top
    core::Color bottomColor = core::Color::hex(0x6A3FD6); // face gradient, bottom
    core::Color lipColor = core::Color::hex(0x40208F);
    core::Color shadowColor = core::Color::hex(0x1A0B3A).withAlpha(0.32f);

    void populateMesh(core::ui::MeshBuilder& mesh) override;
};
