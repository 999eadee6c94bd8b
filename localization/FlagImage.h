#pragma once
// FlagImage: a UI image that waves like cloth in the wind. The first time
// its mesh is built it captures the image's own rectangle and replaces it by
// a grid of numVertsX x numVertsY vertices; every frame after, each row
// sways sideways and each column bobs up and down, the phase moving on by
// waveLength per row or column:
//
//   x = rest x + amplitudeY * sin(speedY * (t + waveLengthY * row))
//   y = rest y + amplitudeX * cos(speedX * (t + waveLengthX * column))
//
// t is the scaled time since the flag's scene came up. The grid is built
// once; later changes of the image's size or picture do not rebuild it.
//
// Ownership: a component of its object, like any Image; it owns its grid.
#include <vector>

#include "core/Math.h"
#include "core/ui/Image.h"

class FlagImage : public core::ui::Image {
public:
    int numVertsX = 6;
    int numVertsY = 6;
    float speedX = 5;
    float speedY = 5;
    float waveLengthX = 1;
    float waveLengthY = 1;
    float amplitudeX = 2;  // vertical displacement of the column wave, UI units
    float amplitudeY = 3;  // horizontal displacement of the row wave
    bool firstTime = true;

    std::vector<core::Vertex> originalVerts;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    float minU = 0, maxU = 0, minV = 0, maxV = 0;
    std::vector<core::Vec2> gridVerts;  // rest positions, row by row
    std::vector<int> gridIndices;
    std::vector<core::Vec2> gridUvs;

    void awake() override;
    void populateMesh(core::ui::MeshBuilder& mesh) override;

    // The steps of a rebuild, public for tests: capture and grid (once),
    // then the wave at time t.
    void FirstTime(const core::ui::MeshBuilder& mesh);
    void DoFlagWave(core::ui::MeshBuilder& mesh, float t) const;
    int CalcVertIndex(int x, int y) const { return x + y * numVertsX; }

private:
    double startTime_ = 0;
};
