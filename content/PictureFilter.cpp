#include "content/PictureFilter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
using Px = std::span<uint8_t>;

uint8_t Clamp8(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

// Rec. 601 luma in 8.8 fixed point: cheap and close to how the eye weighs colour.
int Luma(const uint8_t* p) { return (77 * p[0] + 150 * p[1] + 29 * p[2]) >> 8; }

void Greyscale(Px px, int w, int h) {
    for (size_t i = 0, n = static_cast<size_t>(w) * static_cast<size_t>(h) * 4; i < n; i += 4) {
        const auto y = static_cast<uint8_t>(Luma(&px[i]));
        px[i] = px[i + 1] = px[i + 2] = y;
    }
}

void Sepia(Px px, int w, int h) {
    for (size_t i = 0, n = static_cast<size_t>(w) * static_cast<size_t>(h) * 4; i < n; i += 4) {
        const int r = px[i], g = px[i + 1], b = px[i + 2];
        px[i] = Clamp8((101 * r + 197 * g + 48 * b) >> 8);
        px[i + 1] = Clamp8((89 * r + 176 * g + 43 * b) >> 8);
        px[i + 2] = Clamp8((70 * r + 137 * g + 34 * b) >> 8);
    }
}

// Comic: four flat tones per channel, and dark ink where the brightness jumps.
void Comic(Px px, int w, int h) {
    std::vector<uint8_t> luma(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (size_t k = 0; k < luma.size(); ++k) luma[k] = static_cast<uint8_t>(Luma(&px[k * 4]));
    static constexpr uint8_t kLevels[4] = {24, 100, 180, 250};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t k = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            uint8_t* p = &px[k * 4];
            const int right = luma[x + 1 < w ? k + 1 : k], down = luma[y + 1 < h ? k + static_cast<size_t>(w) : k];
            const int edge = std::abs(right - luma[k]) + std::abs(down - luma[k]);
            for (int c = 0; c < 3; ++c) p[c] = kLevels[p[c] >> 6];
            if (edge > 48) p[0] = p[1] = p[2] = 36;
        }
    }
}

void Pixelate(Px px, int w, int h) {
    const int block = std::max(4, std::min(w, h) / 40);
    for (int by = 0; by < h; by += block) {
        for (int bx = 0; bx < w; bx += block) {
            const int ex = std::min(bx + block, w), ey = std::min(by + block, h);
            int sum[3] = {0, 0, 0};
            for (int y = by; y < ey; ++y)
                for (int x = bx; x < ex; ++x)
                    for (int c = 0; c < 3; ++c) sum[c] += px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 + static_cast<size_t>(c)];
            const int count = (ex - bx) * (ey - by);
            for (int y = by; y < ey; ++y)
                for (int x = bx; x < ex; ++x)
                    for (int c = 0; c < 3; ++c)
                        px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 + static_cast<size_t>(c)] =
                            static_cast<uint8_t>(sum[c] / count);
        }
    }
}

// Vignette: darkens towards the corners; the factor is separable enough to
// build from one row and one column of squared distances.
void Vignette(Px px, int w, int h) {
    const float cx = 0.5f * static_cast<float>(w), cy = 0.5f * static_cast<float>(h);
    const float inv = 1.f / (cx * cx + cy * cy);
    std::vector<float> dx(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x) dx[static_cast<size_t>(x)] = (static_cast<float>(x) + 0.5f - cx) * (static_cast<float>(x) + 0.5f - cx) * inv;
    for (int y = 0; y < h; ++y) {
        const float ddy = (static_cast<float>(y) + 0.5f - cy) * (static_cast<float>(y) + 0.5f - cy) * inv;
        uint8_t* row = &px[static_cast<size_t>(y) * static_cast<size_t>(w) * 4];
        for (int x = 0; x < w; ++x) {
            const float d = dx[static_cast<size_t>(x)] + ddy;  // 0 centre, 1 corner
            const int f = static_cast<int>(256.f * std::clamp(1.15f - 1.1f * d * d - 0.35f * d, 0.f, 1.f));
            uint8_t* p = row + static_cast<size_t>(x) * 4;
            for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((p[c] * f) >> 8);
        }
    }
}

// Box blur along one line of `n` pixels `stride` bytes apart, radius r, with a
// running sum so the cost does not grow with the radius.
void BlurLine(uint8_t* line, int n, size_t stride, int r, std::vector<uint8_t>& tmp) {
    tmp.resize(static_cast<size_t>(n) * 3);
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c) tmp[static_cast<size_t>(i) * 3 + static_cast<size_t>(c)] = line[static_cast<size_t>(i) * stride + static_cast<size_t>(c)];
    auto at = [&](int i, int c) { return tmp[static_cast<size_t>(std::clamp(i, 0, n - 1)) * 3 + static_cast<size_t>(c)]; };
    const int span = 2 * r + 1;
    int sum[3] = {0, 0, 0};
    for (int i = -r; i <= r; ++i)
        for (int c = 0; c < 3; ++c) sum[c] += at(i, c);
    for (int i = 0; i < n; ++i) {
        for (int c = 0; c < 3; ++c) {
            line[static_cast<size_t>(i) * stride + static_cast<size_t>(c)] = static_cast<uint8_t>(sum[c] / span);
            sum[c] += at(i + r + 1, c) - at(i - r, c);
        }
    }
}

void SoftBlur(Px px, int w, int h) {
    const int r = std::max(1, std::min(w, h) / 160);
    std::vector<uint8_t> tmp;
    for (int y = 0; y < h; ++y) BlurLine(&px[static_cast<size_t>(y) * static_cast<size_t>(w) * 4], w, 4, r, tmp);
    for (int x = 0; x < w; ++x) BlurLine(&px[static_cast<size_t>(x) * 4], h, static_cast<size_t>(w) * 4, r, tmp);
}

// Colour swap: red to green, green to blue, blue to red, for a dreamlike palette.
void ColourSwap(Px px, int w, int h) {
    for (size_t i = 0, n = static_cast<size_t>(w) * static_cast<size_t>(h) * 4; i < n; i += 4) {
        const uint8_t r = px[i], g = px[i + 1], b = px[i + 2];
        px[i] = b;
        px[i + 1] = r;
        px[i + 2] = g;
    }
}

const std::array<PictureFilter::Info, PictureFilter::kCount> kInfos{{
    {PictureFilter::Kind::Greyscale, "loctxt_filter_greyscale"},
    {PictureFilter::Kind::Sepia, "loctxt_filter_sepia"},
    {PictureFilter::Kind::Comic, "loctxt_filter_comic"},
    {PictureFilter::Kind::Pixelate, "loctxt_filter_pixelate"},
    {PictureFilter::Kind::Vignette, "loctxt_filter_vignette"},
    {PictureFilter::Kind::SoftBlur, "loctxt_filter_soft_blur"},
    {PictureFilter::Kind::ColourSwap, "loctxt_filter_colour_swap"},
}};
}  // namespace

const std::array<PictureFilter::Info, PictureFilter::kCount>& PictureFilter::All() { return kInfos; }

const char* PictureFilter::NameKey(Kind kind) {
    for (const auto& i : kInfos)
        if (i.kind == kind) return i.nameKey;
    return "";
}

bool PictureFilter::Apply(Kind kind, std::span<uint8_t> rgba, int w, int h) {
    if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 4) return false;
    using Pass = void (*)(Px, int, int);
    static constexpr Pass kPasses[kCount] = {Greyscale, Sepia, Comic, Pixelate, Vignette, SoftBlur, ColourSwap};
    const int k = static_cast<int>(kind);
    if (k < 0 || k >= kCount) return false;
    kPasses[k](rgba, w, h);
    return true;
}
