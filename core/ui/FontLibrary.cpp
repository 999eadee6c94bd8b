/*
 * Chooses a font face for each character and renders text to cached white textures. splitByFace
 * divides a text with the help of faceFor, while measure, metrics and render get their font from
 * font(), which opens it once per face, size and style. The fonts, the glyph lookups and the
 * textures all depend on the face list, so setFaces empties them together and raises the
 * generation. onFrameBegin swaps the faces when the chooser's answer changes, and onFrameEnd drops
 * old textures.
 */
#include "core/ui/FontLibrary.h"

#include <algorithm>

#include "core/Files.h"
#include "core/Log.h"
#include "core/Renderer.h"
#include "core/Time.h"

namespace core::ui {
namespace {

constexpr uint64_t kUnusedFramesBeforeEviction = 300;
constexpr int kGlyphProbeSize = 24;

bool isBreakOrPunct(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0xA0 || (cp >= '!' && cp <= '/') || (cp >= ':' && cp <= '@') ||
           (cp >= '[' && cp <= '`') || (cp >= '{' && cp <= '~');
}

}  // namespace

// The lead byte gives the length and each following byte adds six bits: E2 82 AC starts as 2,
// becomes 0x82 and ends as 0x20AC. A rejected sequence yields one U+FFFD and skips a single byte,
// so decoding resumes at the next possible lead byte.
std::vector<char32_t> utf8Decode(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

void utf8Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) logError(std::string("font init failed: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed while SDL_ttf is still initialised, so this comes before TTF_Quit.
    closeAll();
    TTF_Quit();
}

FontLibrary& FontLibrary::instance() {
    if (auto* f = engine().system<FontLibrary>()) return *f;
    return engine().addSystem(std::make_unique<FontLibrary>());
}

std::vector<FontFace> FontLibrary::defaultFaces() {
    // Latin and Cyrillic first, Hangul behind it.
    static const FontFace shipped[] = {
        {"fonts/Comfortaa-Regular.ttf", "fonts/Comfortaa-Bold.ttf"},
        {"fonts/NanumSquareRoundR.ttf", "fonts/NanumSquareRoundB.ttf"},
    };
    std::vector<FontFace> out;
    for (const FontFace& f : shipped) {
        const std::string reg = files::contentPath(f.regular), bold = files::contentPath(f.bold);
        if (files::exists(reg)) out.push_back({reg, files::exists(bold) ? bold : std::string{}});
    }
    return out;
}

// Pointers handed out by font() dangle after this, so callers must not keep them across a face
// change.
void FontLibrary::closeAll() {
    textCache_.clear();
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    fonts_.clear();
    glyphFace_.clear();
}

void FontLibrary::setFaces(std::vector<FontFace> faces) {
    closeAll();
    faces_ = std::move(faces);
    facesSet_ = true;
    ++generation_;
}

void FontLibrary::setFaceChooser(std::function<std::vector<FontFace>()> chooser) {
    chooser_ = std::move(chooser);
    // An empty chooser leaves the current faces in place and ends the query at each frame start.
    if (chooser_) setFaces(chosenFaces());
}

std::vector<FontFace> FontLibrary::chosenFaces() {
    std::vector<FontFace> chosen = chooser_ ? chooser_() : std::vector<FontFace>{};
    return chosen.empty() ? defaultFaces() : chosen;
}

void FontLibrary::onFrameBegin() {
    if (!chooser_) return;
    std::vector<FontFace> chosen = chosenFaces();
    const auto same = [](const FontFace& a, const FontFace& b) { return a.regular == b.regular && a.bold == b.bold; };
    // The comparison covers both lengths, so a longer or shorter list counts as a change. An equal
    // list keeps the caches.
    if (!std::equal(chosen.begin(), chosen.end(), faces_.begin(), faces_.end(), same)) setFaces(std::move(chosen));
}

const std::vector<FontFace>& FontLibrary::faces() {
    if (!facesSet_) {
        faces_ = chosenFaces();
        facesSet_ = true;
        if (faces_.empty()) logError("no UI fonts found under " + files::contentPath("fonts"));
    }
    return faces_;
}

TTF_Font* FontLibrary::font(int face, int px, int style) {
    const auto& fs = faces();
    if (face < 0 || face >= static_cast<int>(fs.size()) || px <= 0) return nullptr;
    const auto key = std::make_tuple(face, px, style);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const FontFace& f = fs[face];
    const bool boldFile = (style & StyleBold) && !f.bold.empty();
    TTF_Font* font = TTF_OpenFont((boldFile ? f.bold : f.regular).c_str(), px);
    if (!font && boldFile) font = TTF_OpenFont(f.regular.c_str(), px);
    if (!font) {
        logError("font not loaded: " + f.regular);
    } else {
        int ttfStyle = TTF_STYLE_NORMAL;
        // Synthetic bold is added only when the face names no bold file; on a real bold file it
        // would thicken the glyphs twice.
        if ((style & StyleBold) && !boldFile) ttfStyle |= TTF_STYLE_BOLD;
        if (style & StyleItalic) ttfStyle |= TTF_STYLE_ITALIC;
        TTF_SetFontStyle(font, ttfStyle);
    }
    // A failed open is stored as nullptr, so the error is logged once per key, not on each
    // request, until the faces are replaced.
    fonts_[key] = font;
    return font;
}

// Which glyphs a font has does not depend on the size, so one small size is enough for probing.
// The result is remembered per character, including the fallback to 0.
int FontLibrary::faceFor(char32_t cp) {
    if (auto it = glyphFace_.find(cp); it != glyphFace_.end()) return it->second;
    int found = 0;
    const int n = static_cast<int>(faces().size());
    for (int i = 0; i < n; ++i)
        if (TTF_Font* f = font(i, kGlyphProbeSize, StyleNormal); f && TTF_GlyphIsProvided32(f, cp)) {
            found = i;
            break;
        }
    glyphFace_[cp] = found;
    return found;
}

std::vector<FontLibrary::FaceRun> FontLibrary::splitByFace(std::string_view utf8) {
    std::vector<FaceRun> runs;
    for (char32_t cp : utf8Decode(utf8)) {
        int face = faceFor(cp);
        // Between two Hangul words drawn by face 1, a space found in face 0 would make three runs;
        // keeping it in face 1 makes one. Only the run before is considered, so leading
        // punctuation takes its own face.
        if (!runs.empty() && face != runs.back().face && isBreakOrPunct(cp)) {
            TTF_Font* cur = font(runs.back().face, kGlyphProbeSize, StyleNormal);
            if (cur && TTF_GlyphIsProvided32(cur, cp)) face = runs.back().face;
        }
        if (runs.empty() || runs.back().face != face) runs.push_back({{}, face});
        utf8Append(runs.back().text, cp);
    }
    return runs;
}

FontLibrary::Metrics FontLibrary::metrics(int face, int px, int style) {
    TTF_Font* f = font(face, px, style);
    // Without a font a line still gets the height px. Below, the descent changes sign because
    // SDL_ttf reports it as negative.
    if (!f) return {px, 0, px};
    return {TTF_FontAscent(f), -TTF_FontDescent(f), TTF_FontHeight(f)};
}

float FontLibrary::measure(const std::string& utf8, int face, int px, int style) {
    TTF_Font* f = font(face, px, style);
    if (!f || utf8.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

Texture FontLibrary::render(const std::string& utf8, int face, int px, int style) {
    if (utf8.empty()) return {};
    // The three numbers come first, so a '|' inside the text cannot make two keys equal. Face 0,
    // size 24, bold and "Hi" give 0|24|1|Hi.
    std::string key = std::to_string(face) + "|" + std::to_string(px) + "|" + std::to_string(style) + "|" + utf8;
    const uint64_t now = time().frameCount;
    if (auto it = textCache_.find(key); it != textCache_.end()) {
        it->second.lastUsed = now;
        return it->second.tex;
    }
    Texture tex;
    Renderer* r = hasEngine() ? engine().system<Renderer>() : nullptr;
    if (TTF_Font* f = font(face, px, style); f && r) {
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255})) {
            tex = r->textureFromSurface(s, "text");
            SDL_FreeSurface(s);
        }
    }
    // An empty texture is stored as well, so text that failed to render is not tried again on
    // every call.
    textCache_[std::move(key)] = {tex, now};
    return tex;
}

void FontLibrary::onFrameEnd() {
    const uint64_t now = time().frameCount;
    // The sweep runs every 60 frames, so an entry goes 301 to 360 frames after its last use.
    if (now % 60 != 0) return;
    std::erase_if(textCache_, [now](const auto& kv) { return now - kv.second.lastUsed > kUnusedFramesBeforeEviction; });
}

}  // namespace core::ui
