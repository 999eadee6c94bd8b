#pragma once
// UiMaterial: gives a UI graphic (typically a RawImage) a Material, such as
// the level map's colour picture with its alpha mask, or a gradient panel.
// The graphic still lays out and colours its rectangle; this component draws
// that rectangle with the material instead of the graphic's own texture.
//
// Ownership: the material is shared (screens may hand one material to
// several images); put the component on the graphic's object.
#include <memory>

#include "core/Component.h"
#include "core/gfx/Material.h"
#include "core/ui/Graphic.h"

namespace core {

class UiMaterial : public Component, public ui::MaterialDrawer {
public:
    std::shared_ptr<Material> material;
    int gridColumns = 16, gridRows = 16;  // for displacement and gradients

    bool drawMesh(const ui::Graphic& graphic, const ui::MeshBuilder& mesh, Renderer& renderer,
                  const Affine& toScreen) override;
};

}  // namespace core
