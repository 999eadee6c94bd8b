#pragma once
// Text: a UI label drawn with the FontLibrary's faces, from UTF-8, plain or
// with the small markup of RichText.h.
//
// The label lays itself out inside its RectTransform: words wrap at spaces
// (a word wider than the box breaks after its hyphens, or else between
// characters and the layout counts as not fitting), lines advance by the
// font height times lineSpacing, and the block is placed by one of nine
// anchors. With shrinkToFit the size steps down from fontSize (not below
// resizeTextMinSize) until the text fits its box, which long German and
// Hungarian texts need; resizeTextForBestFit picks the largest size between
// resizeTextMinSize and resizeTextMaxSize that fits. Layout is redone only
// when an input changes (text, size, box, options or the font faces).
//
// Ownership: the label owns its layout and holds the textures of its runs.
#include <optional>
#include <string>
#include <vector>

#include "core/ui/Graphic.h"

namespace core::ui {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class TextEffect { None, Shadow, Outline };

// One run of one face, size, style and colour, placed in the label's local space.
struct TextPiece {
    std::string text;
    int face = 0, px = 0, style = 0;
    std::optional<Color> color;
    Vec2 pos;      // top-left of the rendered run
    float width = 0;
    Texture tex;   // rendered on first draw
};

struct TextLayout {
    std::vector<TextPiece> pieces;
    Vec2 size;            // extent of the laid-out lines
    int fontSize = 0;     // size used after fitting
    int lineCount = 0;
    bool fits = true;
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    int fontSize = 40;
    int fontStyle = 0;  // FontStyle bits for the whole label
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    float lineSpacing = 1;
    bool shrinkToFit = false;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    TextEffect effect = TextEffect::None;
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{2, 2};

    // The current layout (recomputed when needed).
    const TextLayout& layout();
    // Size the text needs without wrapping or fitting.
    float preferredWidth();
    float preferredHeight();

    void drawGraphic(Renderer& renderer, float alpha) override;
    void populateMesh(MeshBuilder&) override {}

private:
    struct Key {
        std::string text;
        int fontSize, fontStyle, alignment, minSize, maxSize;
        bool rich, wrap, truncate, shrink, bestFit;
        float lineSpacing;
        Vec2 box;
        uint64_t generation;
        bool operator==(const Key&) const = default;
    };
    Key currentKey() const;
    std::optional<Key> key_;
    TextLayout layout_;
};

}  // namespace core::ui
