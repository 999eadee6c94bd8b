#pragma once
// FontLibrary: the fonts of the UI and a cache of rendered text.
//
// Faces are tried in order for every character: the first face whose font has
// the glyph draws it, so a Latin primary face with a Hangul face behind it
// shows Korean. A face's bold uses its bold file, or the regular file with
// synthetic bold when it has none.
//
// Rendered runs are white textures (tinted when drawn), cached by face, pixel
// size, style and text; entries unused for a few seconds are dropped at the
// end of a frame, so count-up labels do not pile up textures.
//
// Ownership: an engine system, created on first use (the EventSystem makes
// it at start-up). It owns the TTF fonts and the cache; the textures it hands
// out are shared handles that stay valid while held.
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/Engine.h"
#include "core/Texture.h"

namespace core::ui {

struct FontFace {
    std::string regular;  // full path of the regular font file
    std::string bold;     // full path; empty: synthetic bold
};

enum FontStyle : int { StyleNormal = 0, StyleBold = 1, StyleItalic = 2 };

// UTF-8 helpers; malformed bytes decode to U+FFFD.
std::vector<char32_t> utf8Decode(std::string_view s);
void utf8Append(std::string& out, char32_t cp);

class FontLibrary : public EngineSystem {
public:
    FontLibrary();
    ~FontLibrary() override;

    static FontLibrary& instance();
    // The shipped fonts from the content folder ("fonts/"), the ones present.
    static std::vector<FontFace> defaultFaces();

    // Replaces the face list (first = primary). Drops every cache.
    void setFaces(std::vector<FontFace> faces);
    // Lets the game pick the faces from its own state (the language: some
    // scripts read better in another face). Asked at the first use and at
    // the start of every frame; a different answer replaces the faces, so a
    // language change redraws every text in its face. An empty answer keeps
    // the shipped default faces.
    void setFaceChooser(std::function<std::vector<FontFace>()> chooser);
    void onFrameBegin() override;
    const std::vector<FontFace>& faces();
    // Changes whenever the faces change (labels lay themselves out again).
    uint64_t generation() const { return generation_; }

    // First face that has the character; 0 when none has it.
    int faceFor(char32_t cp);
    struct FaceRun {
        std::string text;
        int face;
    };
    // Splits a text into runs drawn by one face each. Spaces and punctuation
    // stay with the run they are in when that face has them.
    std::vector<FaceRun> splitByFace(std::string_view utf8);

    // nullptr when the face cannot be opened.
    TTF_Font* font(int face, int px, int style);
    struct Metrics {
        int ascent = 0, descent = 0, height = 0;
    };
    Metrics metrics(int face, int px, int style = StyleNormal);
    float measure(const std::string& utf8, int face, int px, int style);
    // White text texture, cached.
    Texture render(const std::string& utf8, int face, int px, int style);
    size_t cachedTextCount() const { return textCache_.size(); }

    void onFrameEnd() override;

private:
    void closeAll();
    std::vector<FontFace> chosenFaces();
    std::function<std::vector<FontFace>()> chooser_;
    std::vector<FontFace> faces_;
    bool facesSet_ = false;
    uint64_t generation_ = 1;
    std::map<std::tuple<int, int, int>, TTF_Font*> fonts_;
    std::unordered_map<char32_t, int> glyphFace_;
    struct CachedText {
        Texture tex;
        uint64_t lastUsed = 0;
    };
    std::unordered_map<std::string, CachedText> textCache_;
};

}  // namespace core::ui
