#pragma once
// FineMesh: splits a UI image's quads into a grid of small ones. The
// software renderer (headless runs, machines without a GPU) maps textures
// wrongly onto large rotated triangles; a turning wheel drawn in small
// pieces comes out right on every renderer.
//
// A component beside the Image it refines (the Image finds it as its mesh
// modifier); `cells` pieces per side.
#include "core/Component.h"
#include "core/ui/Graphic.h"

class FineMesh : public core::Component, public core::ui::MeshModifier {
public:
    int cells = 8;

    void modifyMesh(const core::ui::Graphic& graphic, core::ui::MeshBuilder& mesh) override;
};
