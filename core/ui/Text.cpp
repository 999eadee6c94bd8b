/*
 * Lays out marked-up UTF-8 text as positioned runs and draws them as textured quads.
 * parseRichText() gives spans, atomize() cuts them into measured words, spaces and breaks, and
 * layoutAtoms() fills lines, decides whether the result fits and places the runs. layout() repeats
 * the last two steps at different sizes when fitting is on, and caches the result under a key of
 * its inputs. drawGraphic() draws from that cache and fills in missing textures, so these are kept
 * with the layout that holds them.
 */
#include "core/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "core/ui/FontLibrary.h"
#include "core/ui/RichText.h"

namespace core::ui {
namespace {

// Smallest unit of layout: a word, a space or a line break, of one face,
// size, style and colour.
struct Atom {
    enum Kind { Word, Space, Newline } kind;
    std::string text;
    int face, px, style;
    std::optional<Color> color;
    float width = 0;
    bool joinsNext = false;  // part of a word that continues in the next atom
    bool hyphen = false;     // ends on a hyphen inside a word: a word too wide for a line breaks here
};

struct Params {
    float boxW, boxH;
    bool wrap, truncate;
    float lineSpacing;
    TextAnchor alignment;
    Rect rect;
};

// px is the size being tried and baseSize the label's own, so explicit span sizes shrink along
// with the text: a 60 span in a 40 label tried at 20 becomes 30. Widths depend on the size, hence
// fresh atoms for each attempt.
std::vector<Atom> atomize(FontLibrary& lib, const std::vector<TextSpan>& spans, int baseSize, int px, int baseStyle) {
    std::vector<Atom> atoms;
    for (const TextSpan& sp : spans) {
        const int size = sp.size ? std::max(1, static_cast<int>(std::lround(*sp.size * double(px) / baseSize))) : px;
        const int style = sp.style | baseStyle;
        for (auto& run : lib.splitByFace(sp.text)) {
            std::string cur;
            auto flush = [&](Atom::Kind k, bool hyphen = false) {
                if (cur.empty()) return;
                atoms.push_back({k, cur, run.face, size, style, sp.color});
                atoms.back().hyphen = hyphen;
                cur.clear();
            };
            for (char32_t cp : utf8Decode(run.text)) {
                if (cp == '\n') {
                    flush(Atom::Word);
                    atoms.push_back({Atom::Newline, {}, run.face, size, style, sp.color});
                } else if (cp == ' ' || cp == '\t') {
                    flush(Atom::Word);
                    utf8Append(cur, ' ');
                    flush(Atom::Space);
                } else if (cp == '-' && !cur.empty()) {
                    // "4-Karten-Quest" may wrap after a hyphen rather than shrink.
                    utf8Append(cur, cp);
                    flush(Atom::Word, true);
                } else if (cp != '\r') {
                    utf8Append(cur, cp);
                }
            }
            flush(Atom::Word);
        }
    }
    // Neighbouring words with no space between them are one word cut by a hyphen, a face change or
    // a markup span. "4-Karten-Quest" gives "4-", "Karten-" and "Quest", with joinsNext set on the
    // first two so that wrapping first treats them as one.
    for (size_t i = 0; i + 1 < atoms.size(); ++i)
        atoms[i].joinsNext = atoms[i].kind == Atom::Word && atoms[i + 1].kind == Atom::Word;
    for (Atom& a : atoms)
        if (a.kind != Atom::Newline) a.width = lib.measure(a.text, a.face, a.px, a.style);
    return atoms;
}

// Breaks a too-wide word into one atom per character.
std::vector<Atom> splitChars(FontLibrary& lib, const std::vector<Atom>& word) {
    std::vector<Atom> out;
    for (const Atom& a : word)
        for (char32_t cp : utf8Decode(a.text)) {
            Atom c = a;
            c.text.clear();
            utf8Append(c.text, cp);
            c.width = lib.measure(c.text, c.face, c.px, c.style);
            c.joinsNext = false;
            out.push_back(std::move(c));
        }
    return out;
}

TextLayout layoutAtoms(FontLibrary& lib, std::vector<Atom> atoms, int px, const Params& p) {
    struct Line {
        std::vector<Atom> atoms;
        float width = 0;
    };
    std::vector<Line> lines(1);
    auto trimmedWidth = [](Line& l) {
        while (!l.atoms.empty() && l.atoms.back().kind == Atom::Space) l.atoms.pop_back();
        float w = 0;
        for (auto& a : l.atoms) w += a.width;
        l.width = w;
    };
    auto newLine = [&] {
        trimmedWidth(lines.back());
        lines.emplace_back();
    };
    size_t i = 0;
    bool brokeWord = false;     // a word had to be split between characters
    std::vector<Atom> pending;  // a word being placed (may be several atoms)
    // pending outlives a pass of the loop: a word that doesn't fit starts a new line and is tried
    // again there, where no word precedes it.
    while (i < atoms.size() || !pending.empty()) {
        if (pending.empty()) {
            Atom& a = atoms[i++];
            if (a.kind == Atom::Newline) {
                newLine();
                continue;
            }
            if (a.kind == Atom::Space) {
                // A space at the start of a line is dropped, both after a wrap and after a line
                // break.
                if (!lines.back().atoms.empty()) {
                    lines.back().width += a.width;
                    lines.back().atoms.push_back(a);
                }
                continue;
            }
            pending.push_back(a);
            while (pending.back().joinsNext && i < atoms.size()) pending.push_back(atoms[i++]);
        }
        float w = 0;
        for (auto& a : pending) w += a.width;
        Line& line = lines.back();
        if (p.wrap && line.width + w > p.boxW + 0.5f) {
            const bool lineHasWord = std::any_of(line.atoms.begin(), line.atoms.end(),
                                                 [](const Atom& a) { return a.kind == Atom::Word; });
            if (lineHasWord) {
                newLine();
                continue;
            }
            // Alone on its line and still too wide: after its hyphens when
            // each part then fits a line ("Power-ups" stays whole when it fits).
            std::vector<std::vector<Atom>> parts(1);
            for (const Atom& a : pending) {
                parts.back().push_back(a);
                if (a.hyphen) parts.emplace_back();
            }
            if (parts.back().empty()) parts.pop_back();
            auto widthOf = [](const std::vector<Atom>& part) {
                float pw = 0;
                for (const Atom& a : part) pw += a.width;
                return pw;
            };
            if (parts.size() > 1 && std::all_of(parts.begin(), parts.end(), [&](const std::vector<Atom>& part) {
                    return widthOf(part) <= p.boxW + 0.5f;
                })) {
                pending.clear();
                for (const auto& part : parts) {
                    // Parts share a line while they fit: in a box of 100, widths 60, 30 and 50
                    // give a line of 90 and one of 50.
                    if (!lines.back().atoms.empty() && lines.back().width + widthOf(part) > p.boxW + 0.5f) newLine();
                    for (const Atom& a : part) {
                        lines.back().atoms.push_back(a);
                        lines.back().width += a.width;
                    }
                }
                continue;
            }
            // A lone character too wide for the box can't be cut further; it is placed below as it
            // is, without setting brokeWord.
            if (pending.size() > 1 || utf8Decode(pending[0].text).size() > 1) {
                // Not even that: place it character by character.
                brokeWord = true;
                auto chars = splitChars(lib, pending);
                pending.clear();
                line.atoms.push_back(chars[0]);
                line.width += chars[0].width;
                for (size_t k = 1; k < chars.size(); ++k) {
                    if (lines.back().width + chars[k].width > p.boxW + 0.5f) newLine();
                    lines.back().atoms.push_back(chars[k]);
                    lines.back().width += chars[k].width;
                }
                continue;
            }
        }
        for (auto& a : pending) {
            line.atoms.push_back(a);
            line.width += a.width;
        }
        pending.clear();
    }
    trimmedWidth(lines.back());

    // Vertical metrics come from the primary face so a fallback face does not
    // change the line spacing.
    TextLayout out;
    out.fontSize = px;
    struct Placed {
        float ascent, height;
    };
    std::vector<Placed> metrics;
    float total = 0, maxW = 0;
    for (size_t li = 0; li < lines.size(); ++li) {
        // An empty line has no atom to size it and takes the label's px, so blank lines keep their
        // height. Other lines go by their largest atom.
        int mpx = lines[li].atoms.empty() ? px : 0;
        for (auto& a : lines[li].atoms) mpx = std::max(mpx, a.px);
        const auto m = lib.metrics(0, mpx);
        metrics.push_back({static_cast<float>(m.ascent), static_cast<float>(m.height)});
        total += li + 1 < lines.size() ? m.height * p.lineSpacing : m.height;
        maxW = std::max(maxW, lines[li].width);
    }
    // A word cut in two ("INGYENE" / "S") reads as a fault even when the
    // pieces fit, so fitting steps down until whole words fit.
    out.fits = total <= p.boxH + 0.5f && (p.wrap || maxW <= p.boxW + 0.5f) && !brokeWord;
    size_t shown = lines.size();
    // Only whole lines are kept, and total is summed again so that alignment uses the visible
    // block. fits was settled above on all lines, so a size that needs truncation doesn't pass as
    // fitting; layout() relies on that order.
    if (p.truncate) {
        float y = 0;
        shown = 0;
        for (size_t li = 0; li < lines.size(); ++li) {
            if (y + metrics[li].height > p.boxH + 0.5f) break;
            y += metrics[li].height * p.lineSpacing;
            shown = li + 1;
        }
        total = 0;
        for (size_t li = 0; li < shown; ++li)
            total += li + 1 < shown ? metrics[li].height * p.lineSpacing : metrics[li].height;
    }
    // The enum runs row by row: MiddleRight is 5, giving column 2 and row 1, so x gets all of the
    // spare width and y half of the spare height. Spare space is negative when text overflows, and
    // centred text then sticks out equally on both sides.
    const int col = static_cast<int>(p.alignment) % 3, row = static_cast<int>(p.alignment) / 3;
    float y = p.rect.y + (p.boxH - total) * row * 0.5f;
    for (size_t li = 0; li < shown; ++li) {
        Line& line = lines[li];
        float x = p.rect.x + (p.boxW - line.width) * col * 0.5f;
        const float baseline = y + metrics[li].ascent;
        for (size_t k = 0; k < line.atoms.size(); ++k) {
            const Atom& a = line.atoms[k];
            // Atoms of equal look merge into one piece and so share a texture; k > 0 keeps a piece
            // from continuing across lines.
            const bool same = !out.pieces.empty() && k > 0 && out.pieces.back().face == a.face &&
                              out.pieces.back().px == a.px && out.pieces.back().style == a.style &&
                              out.pieces.back().color == a.color;
            if (same) {
                out.pieces.back().text += a.text;
                out.pieces.back().width += a.width;
            } else {
                // Each run hangs from the shared baseline by its own ascent: on a line with ascent
                // 40, a run with ascent 25 starts 15 below the line's top.
                const float asc = static_cast<float>(lib.metrics(a.face, a.px, a.style).ascent);
                out.pieces.push_back({a.text, a.face, a.px, a.style, a.color, {x, baseline - asc}, a.width, {}});
            }
            x += a.width;
        }
        y += metrics[li].height * p.lineSpacing;
    }
    out.size = {maxW, total};
    out.lineCount = static_cast<int>(shown);
    return out;
}

}  // namespace

// Values are listed in the order of Key's fields. A new option that affects layout must join both,
// or layout() keeps returning the old result. The label's colour, tint and effects stay out
// because drawing applies them, so changing them costs no new layout.
Text::Key Text::currentKey() const {
    const Rect r = rect();
    const uint64_t gen = hasEngine() ? FontLibrary::instance().generation() : 0;
    return {text, fontSize, fontStyle, static_cast<int>(alignment), resizeTextMinSize, resizeTextMaxSize,
            supportRichText, horizontalOverflow == HorizontalWrapMode::Wrap,
            verticalOverflow == VerticalWrapMode::Truncate, shrinkToFit, resizeTextForBestFit, lineSpacing,
            {r.w, r.h}, gen};
}

const TextLayout& Text::layout() {
    Key k = currentKey();
    if (key_ && *key_ == k) return layout_;
    key_ = k;
    FontLibrary& lib = FontLibrary::instance();
    const auto spans = parseRichText(text, supportRichText);
    const Rect r = rect();
    const Params p{r.w, r.h, k.wrap, k.truncate, lineSpacing, alignment, r};
    const int base = std::max(1, fontSize);
    auto run = [&](int px) { return layoutAtoms(lib, atomize(lib, spans, base, px, fontStyle), px, p); };
    const bool fitting = resizeTextForBestFit || shrinkToFit;
    if (!fitting) {
        layout_ = run(base);
        return layout_;
    }
    int lo = std::max(1, resizeTextMinSize);
    // Best fit may grow past fontSize up to resizeTextMaxSize, while shrinkToFit starts at
    // fontSize; with both set, best fit wins. hi is never below lo, even when the settings are the
    // wrong way round.
    int hi = resizeTextForBestFit ? std::max(lo, resizeTextMaxSize) : std::max(lo, base);
    TextLayout best = run(hi);
    if (!best.fits) {
        // Largest fitting size by bisection; the minimum when nothing fits.
        TextLayout low = run(lo);
        best = low;
        // Throughout the loop lo fits and hi doesn't. From 10 to 40, with 30 the largest that
        // fits, it tries 25, 32, 28, 30 and 31, then stops with best at 30.
        while (low.fits && hi - lo > 1) {
            const int mid = (lo + hi) / 2;
            TextLayout m = run(mid);
            if (m.fits) {
                lo = mid;
                best = std::move(m);
            } else {
                hi = mid;
            }
        }
    }
    layout_ = std::move(best);
    return layout_;
}

// Only line breaks in the text end a line here, and the widest line is the answer. It measures at
// fontSize, not a fitted size, and bypasses the cache, so each call lays out again.
float Text::preferredWidth() {
    FontLibrary& lib = FontLibrary::instance();
    const Params p{1e9f, 1e9f, false, false, lineSpacing, TextAnchor::UpperLeft, {}};
    const int base = std::max(1, fontSize);
    return layoutAtoms(lib, atomize(lib, parseRichText(text, supportRichText), base, base, fontStyle), base, p).size.x;
}

// Unlike preferredWidth(), this wraps at the current box width when wrapping is on, so the width
// must be set first. A width of 0 counts as unlimited.
float Text::preferredHeight() {
    FontLibrary& lib = FontLibrary::instance();
    const Rect r = rect();
    const Params p{r.w > 0 ? r.w : 1e9f, 1e9f, horizontalOverflow == HorizontalWrapMode::Wrap, false, lineSpacing,
                   TextAnchor::UpperLeft, {}};
    const int base = std::max(1, fontSize);
    return layoutAtoms(lib, atomize(lib, parseRichText(text, supportRichText), base, base, fontStyle), base, p).size.y;
}

void Text::drawGraphic(Renderer& renderer, float alpha) {
    if (text.empty()) return;
    layout();
    FontLibrary& lib = FontLibrary::instance();
    const Affine m = gameObject().worldMatrix();
    const Color base = color * tint;
    static const Vec2 outline[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (TextPiece& pc : layout_.pieces) {
        // The texture stays in the cached piece for later draws; a run that yields none is skipped
        // and tried again next time.
        if (!pc.tex) pc.tex = lib.render(pc.text, pc.face, pc.px, pc.style);
        if (!pc.tex) continue;
        // A span colour replaces the label's colour but keeps its fade. base.a already holds the
        // tint's alpha, so tint enters with alpha 1 to avoid counting it twice.
        Color c = pc.color ? Color(pc.color->r, pc.color->g, pc.color->b, pc.color->a * base.a) * tint.withAlpha(1)
                           : base;
        c.a *= alpha;
        if (c.a <= 0.002f) continue;
        const Rect local{pc.pos.x, pc.pos.y, static_cast<float>(pc.tex.width()), static_cast<float>(pc.tex.height())};
        // The effect fades with its text: effect alpha 0.5 under text at 0.5 gives 0.25.
        const Color fx = effectColor.withAlpha(effectColor.a * c.a);
        if (effect == TextEffect::Shadow) {
            renderer.drawQuad(&pc.tex, m, {local.x + effectDistance.x, local.y + effectDistance.y, local.w, local.h},
                              {0, 0, 1, 1}, fx, Affine{}, blend);
        } else if (effect == TextEffect::Outline) {
            for (Vec2 o : outline)
                renderer.drawQuad(&pc.tex, m,
                                  {local.x + o.x * effectDistance.x, local.y + o.y * effectDistance.y, local.w, local.h},
                                  {0, 0, 1, 1}, fx, Affine{}, blend);
        }
        renderer.drawQuad(&pc.tex, m, local, {0, 0, 1, 1}, c, Affine{}, blend);
    }
}

}  // namespace core::ui
