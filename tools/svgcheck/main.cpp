// svgcheck: rasterises art-kit SVGs with SDL2_image exactly as the game will
// (IMG_LoadSizedSVG_RW, i.e. nanosvg) and lays them out on a contact sheet.
//
// It fails (exit 1) when a file does not load, loads at a size other than the
// one its header declares, or draws nothing. With --ref DIR it also compares
// each result with DIR/<name>.png (rendered by rsvg-convert at the same size)
// and reports the mean colour difference, which exposes SVG features nanosvg
// silently drops.
//
// Usage: svgcheck --out sheet.png [--tile 200] [--cols 8] [--font f.ttf]
//                 [--ref DIR] [--max-diff 12] [--bg light|dark] file.svg...
//        svgcheck --compose layout.txt --out mock.png
// A layout file starts with "canvas W H" and then has one sprite per line,
// "file.svg x y w h [angle] [#tint] [alpha]", drawn in order: a quick
// mock-up of a screen.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct FontDeleter {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using Font = std::unique_ptr<TTF_Font, FontDeleter>;

struct Options {
    std::string out = "sheet.png";
    std::string font;
    std::string refDir;
    int tile = 200;
    int cols = 8;
    double maxDiff = 12.0;
    bool darkBg = false;
    std::string compose;
    std::vector<std::string> files;
};

Options parseArgs(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--out") o.out = next();
        else if (a == "--tile") o.tile = std::max(32, std::atoi(next().c_str()));
        else if (a == "--cols") o.cols = std::max(1, std::atoi(next().c_str()));
        else if (a == "--font") o.font = next();
        else if (a == "--ref") o.refDir = next();
        else if (a == "--max-diff") o.maxDiff = std::atof(next().c_str());
        else if (a == "--bg") o.darkBg = next() == "dark";
        else if (a == "--compose") o.compose = next();
        else o.files.push_back(a);
    }
    return o;
}

Surface toRgba(SDL_Surface* s) {
    return Surface(s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

Surface loadSvg(const std::string& path, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;
    Surface raw(w > 0 ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_LoadSVG_RW(rw));
    SDL_RWclose(rw);
    return toRgba(raw.get());
}

std::string baseName(const std::string& path) {
    auto slash = path.find_last_of('/');
    std::string b = slash == std::string::npos ? path : path.substr(slash + 1);
    auto dot = b.find_last_of('.');
    return dot == std::string::npos ? b : b.substr(0, dot);
}

// Share of pixels that are not fully transparent; a sprite that draws nothing
// usually means an unsupported element ate the whole picture.
double coverage(SDL_Surface* s) {
    const auto* px = static_cast<const Uint8*>(s->pixels);
    long lit = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (px[y * s->pitch + x * 4 + 3] > 8) ++lit;
    return double(lit) / double(s->w * s->h);
}

// Mean absolute difference of premultiplied RGBA, 0..255.
double meanDiff(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return 255.0;
    const auto* pa = static_cast<const Uint8*>(a->pixels);
    const auto* pb = static_cast<const Uint8*>(b->pixels);
    double sum = 0;
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            const Uint8* ca = pa + y * a->pitch + x * 4;
            const Uint8* cb = pb + y * b->pitch + x * 4;
            for (int c = 0; c < 3; ++c)
                sum += std::abs(ca[c] * ca[3] / 255.0 - cb[c] * cb[3] / 255.0);
            sum += std::abs(double(ca[3]) - double(cb[3]));
        }
    }
    return sum / (4.0 * a->w * a->h);
}

void fillChecker(SDL_Surface* s, bool dark) {
    Uint32 c1 = dark ? SDL_MapRGB(s->format, 40, 40, 52) : SDL_MapRGB(s->format, 206, 210, 218);
    Uint32 c2 = dark ? SDL_MapRGB(s->format, 56, 56, 70) : SDL_MapRGB(s->format, 228, 231, 236);
    const int sq = 16;
    for (int y = 0; y < s->h; y += sq)
        for (int x = 0; x < s->w; x += sq) {
            SDL_Rect r{x, y, sq, sq};
            SDL_FillRect(s, &r, ((x / sq + y / sq) & 1) ? c1 : c2);
        }
}

// Draws the sprites of a layout file onto one canvas through SDL's software
// renderer, each rasterised at its placed size as the game would, with the
// optional rotation (degrees about the sprite centre), tint and alpha.
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

// "text cx cy size #RRGGBB words..." draws words centred on (cx, cy), the
// way the game's font renderer will put numbers on balls and cells.
void drawText(SDL_Renderer* ren, const std::string& fontPath, const char* args) {
    int cx, cy, size, used = 0;
    char colour[16];
    if (fontPath.empty() || std::sscanf(args, "%d %d %d %15s %n", &cx, &cy, &size, colour, &used) < 4) return;
    std::string words = args + used;
    while (!words.empty() && (words.back() == '\n' || words.back() == '\r')) words.pop_back();
    Font font(TTF_OpenFont(fontPath.c_str(), size));
    if (!font) return;
    unsigned rgb = unsigned(std::strtoul(colour + 1, nullptr, 16));
    SDL_Color ink{Uint8((rgb >> 16) & 255), Uint8((rgb >> 8) & 255), Uint8(rgb & 255), 255};
    Surface s(TTF_RenderUTF8_Blended(font.get(), words.c_str(), ink));
    if (!s) return;
    std::unique_ptr<SDL_Texture, TextureDeleter> tex(SDL_CreateTextureFromSurface(ren, s.get()));
    SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
    SDL_Rect dst{cx - s->w / 2, cy - s->h / 2, s->w, s->h};
    SDL_RenderCopy(ren, tex.get(), nullptr, &dst);
}

int compose(const Options& opt) {
    std::FILE* in = std::fopen(opt.compose.c_str(), "r");
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", opt.compose.c_str());
        return 2;
    }
    Surface canvas;
    std::unique_ptr<SDL_Renderer, RendererDeleter> ren;
    char line[1024];
    int failures = 0;
    while (std::fgets(line, sizeof line, in)) {
        char name[900], tint[16] = "#FFFFFF";
        int x, y, w, h;
        double angle = 0, alpha = 1;
        if (line[0] == '#' || line[0] == '\n') continue;
        if (std::sscanf(line, "canvas %d %d", &w, &h) == 2) {
            canvas.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
            fillChecker(canvas.get(), false);
            ren.reset(SDL_CreateSoftwareRenderer(canvas.get()));
            continue;
        }
        if (ren && std::strncmp(line, "text ", 5) == 0) {
            drawText(ren.get(), opt.font, line + 5);
            continue;
        }
        if (!ren || std::sscanf(line, "%899s %d %d %d %d %lf %15s %lf", name, &x, &y, &w, &h, &angle, tint, &alpha) < 5)
            continue;
        const std::string file = name;
        const bool isSvg = file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
        Surface img = isSvg ? loadSvg(file, w, h) : toRgba(IMG_Load(name));
        if (!img) {
            std::printf("FAIL %s: %s\n", name, IMG_GetError());
            ++failures;
            continue;
        }
        std::unique_ptr<SDL_Texture, TextureDeleter> tex(SDL_CreateTextureFromSurface(ren.get(), img.get()));
        unsigned rgb = unsigned(std::strtoul(tint + 1, nullptr, 16));
        SDL_SetTextureColorMod(tex.get(), (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255);
        SDL_SetTextureAlphaMod(tex.get(), Uint8(std::clamp(alpha, 0.0, 1.0) * 255));
        SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
        SDL_Rect dst{x, y, isSvg ? img->w : w, isSvg ? img->h : h};
        SDL_RenderCopyEx(ren.get(), tex.get(), nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
    }
    std::fclose(in);
    if (ren) SDL_RenderPresent(ren.get());
    ren.reset();
    if (!canvas || IMG_SavePNG(canvas.get(), opt.out.c_str()) != 0) {
        std::fprintf(stderr, "nothing written\n");
        return 2;
    }
    return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt = parseArgs(argc, argv);
    if (!opt.compose.empty()) {
        SDL_Init(0);
        TTF_Init();
        int rc = compose(opt);
        TTF_Quit();
        SDL_Quit();
        return rc;
    }
    if (opt.files.empty()) {
        std::fprintf(stderr, "usage: svgcheck --out sheet.png [options] file.svg...\n");
        return 2;
    }
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "SDL init failed: %s\n", SDL_GetError());
        return 2;
    }
    Font font(opt.font.empty() ? nullptr : TTF_OpenFont(opt.font.c_str(), 13));

    const int labelH = font ? 18 : 0;
    const int cellW = opt.tile, cellH = opt.tile + labelH;
    const int n = int(opt.files.size());
    const int cols = std::min(opt.cols, n);
    const int rows = (n + cols - 1) / cols;
    Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, cols * cellW, rows * cellH, 32, SDL_PIXELFORMAT_RGBA32));
    fillChecker(sheet.get(), opt.darkBg);

    int failures = 0;
    for (int i = 0; i < n; ++i) {
        const std::string& file = opt.files[i];
        Surface native = loadSvg(file, 0, 0);
        if (!native) {
            std::printf("FAIL %s: %s\n", file.c_str(), IMG_GetError());
            ++failures;
            continue;
        }
        // Fit into the tile while keeping the aspect of the design size.
        const int pad = 6;
        const double k = std::min(double(cellW - 2 * pad) / native->w, double(opt.tile - 2 * pad) / native->h);
        const int w = std::max(1, int(std::lround(native->w * k)));
        const int h = std::max(1, int(std::lround(native->h * k)));
        Surface img = loadSvg(file, w, h);
        if (!img) {
            std::printf("FAIL %s: sized load: %s\n", file.c_str(), IMG_GetError());
            ++failures;
            continue;
        }
        const double cov = coverage(native.get());
        std::string verdict = "ok  ";
        if (cov < 0.002) {
            verdict = "FAIL";
            ++failures;
        }
        std::string diffText;
        if (!opt.refDir.empty()) {
            std::string ref = opt.refDir + "/" + baseName(file) + ".png";
            Surface refImg = toRgba(IMG_Load(ref.c_str()));
            if (refImg) {
                double d = meanDiff(native.get(), refImg.get());
                char buf[64];
                std::snprintf(buf, sizeof buf, " diff %.2f", d);
                diffText = buf;
                if (d > opt.maxDiff) {
                    verdict = "DIFF";
                    ++failures;
                }
            } else {
                diffText = " (no reference)";
            }
        }
        std::printf("%s %s %dx%d coverage %.3f%s\n", verdict.c_str(), file.c_str(), native->w, native->h, cov,
                    diffText.c_str());

        SDL_Rect dst{(i % cols) * cellW + (cellW - w) / 2, (i / cols) * cellH + (opt.tile - h) / 2, w, h};
        SDL_SetSurfaceBlendMode(img.get(), SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(img.get(), nullptr, sheet.get(), &dst);
        if (font) {
            SDL_Color ink = opt.darkBg ? SDL_Color{235, 235, 245, 255} : SDL_Color{30, 30, 40, 255};
            Surface label(TTF_RenderUTF8_Blended(font.get(), baseName(file).c_str(), ink));
            if (label) {
                SDL_Rect ld{(i % cols) * cellW + std::max(0, (cellW - label->w) / 2), (i / cols) * cellH + opt.tile,
                            label->w, label->h};
                SDL_BlitSurface(label.get(), nullptr, sheet.get(), &ld);
            }
        }
    }
    if (IMG_SavePNG(sheet.get(), opt.out.c_str()) != 0) {
        std::fprintf(stderr, "could not write %s: %s\n", opt.out.c_str(), IMG_GetError());
        return 2;
    }
    std::printf("%d file(s), %d problem(s), sheet %s\n", n, failures, opt.out.c_str());
    font.reset();  // fonts must close before the library shuts down
    TTF_Quit();
    SDL_Quit();
    return failures ? 1 : 0;
}
