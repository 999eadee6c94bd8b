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

// Pixelate: squares of the average colour, summed a block row at a time so
// the sweep reads memory in order.
void Pixelate(Px px, int w, int h) {
    const int block = std::max(4, std::min(w, h) / 40);
    const int cols = (w + block - 1) / block;
    std::vector<int> sums(static_cast<size_t>(cols) * 3);
    std::vector<uint8_t> avg(static_cast<size_t>(cols) * 3);
    const size_t stride = static_cast<size_t>(w) * 4;
    for (int by = 0; by < h; by += block) {
        const int ey = std::min(by + block, h);
        std::fill(sums.begin(), sums.end(), 0);
        for (int y = by; y < ey; ++y) {
            const uint8_t* p = &px[static_cast<size_t>(y) * stride];
            int* s = sums.data();
            for (int c = 0; c < cols; ++c, s += 3) {
                int s0 = 0, s1 = 0, s2 = 0;
                for (int x = c * block, ex = std::min(x + block, w); x < ex; ++x, p += 4) {
                    s0 += p[0];
                    s1 += p[1];
                    s2 += p[2];
                }
                s[0] += s0;
                s[1] += s1;
                s[2] += s2;
            }
        }
        for (int c = 0; c < cols; ++c) {
            const int count = (std::min((c + 1) * block, w) - c * block) * (ey - by);
            for (size_t k = 0; k < 3; ++k) avg[static_cast<size_t>(c) * 3 + k] = static_cast<uint8_t>(sums[static_cast<size_t>(c) * 3 + k] / count);
        }
        for (int y = by; y < ey; ++y) {
            uint8_t* p = &px[static_cast<size_t>(y) * stride];
            const uint8_t* a = avg.data();
            for (int c = 0; c < cols; ++c, a += 3)
                for (int x = c * block, ex = std::min(x + block, w); x < ex; ++x, p += 4) {
                    p[0] = a[0];
                    p[1] = a[1];
                    p[2] = a[2];
                }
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

// Soft focus: a box blur of radius r, first along the rows, then down the
// columns, both with running sums so the cost does not grow with the radius.
// The column pass keeps one sum per column and walks the rows in order,
// which keeps it as cache-friendly as the row pass.
void BoxBlur(Px px, int w, int h, int r) {
    const int span = 2 * r + 1;
    const int inv = (1 << 16) / span;  // multiply instead of divide
    const size_t stride = static_cast<size_t>(w) * 4;
    std::vector<int> line(static_cast<size_t>(w + 2 * r) * 3);
    for (int y = 0; y < h; ++y) {
        uint8_t* row = &px[static_cast<size_t>(y) * stride];
        for (int i = -r; i < w + r; ++i) {
            const uint8_t* p = row + static_cast<size_t>(std::clamp(i, 0, w - 1)) * 4;
            int* l = &line[static_cast<size_t>(i + r) * 3];
            l[0] = p[0];
            l[1] = p[1];
            l[2] = p[2];
        }
        int s0 = 0, s1 = 0, s2 = 0;
        for (int i = 0; i < span; ++i) {
            s0 += line[static_cast<size_t>(i) * 3];
            s1 += line[static_cast<size_t>(i) * 3 + 1];
            s2 += line[static_cast<size_t>(i) * 3 + 2];
        }
        for (int x = 0; x < w; ++x) {
            uint8_t* p = row + static_cast<size_t>(x) * 4;
            p[0] = static_cast<uint8_t>((s0 * inv) >> 16);
            p[1] = static_cast<uint8_t>((s1 * inv) >> 16);
            p[2] = static_cast<uint8_t>((s2 * inv) >> 16);
            if (x + 1 == w) break;
            const int* in = &line[static_cast<size_t>(x + span) * 3];
            const int* out = &line[static_cast<size_t>(x) * 3];
            s0 += in[0] - out[0];
            s1 += in[1] - out[1];
            s2 += in[2] - out[2];
        }
    }
    // Columns: the row-blurred picture is the source, so keep a copy of it.
    std::vector<uint8_t> src(px.begin(), px.begin() + static_cast<std::ptrdiff_t>(stride) * h);
    std::vector<int> sums(static_cast<size_t>(w) * 3, 0);
    auto addRow = [&](int y, int sign) {
        const uint8_t* p = &src[static_cast<size_t>(std::clamp(y, 0, h - 1)) * stride];
        int* s = sums.data();
        for (int x = 0; x < w; ++x, p += 4, s += 3) {
            s[0] += sign * p[0];
            s[1] += sign * p[1];
            s[2] += sign * p[2];
        }
    };
    for (int y = -r; y <= r; ++y) addRow(y, 1);
    for (int y = 0; y < h; ++y) {
        uint8_t* p = &px[static_cast<size_t>(y) * stride];
        const int* s = sums.data();
        for (int x = 0; x < w; ++x, p += 4, s += 3) {
            p[0] = static_cast<uint8_t>((s[0] * inv) >> 16);
            p[1] = static_cast<uint8_t>((s[1] * inv) >> 16);
            p[2] = static_cast<uint8_t>((s[2] * inv) >> 16);
        }
        addRow(y + r + 1, 1);
        addRow(y - r, -1);
    }
}

// Soft focus works at a quarter of the size each way: a blur keeps no fine
// detail, so blurring a sixteenth of the pixels and smoothing them back up
// with bilinear weights looks the same for a fraction of the cost. Small
// pictures are blurred as they are.
void SoftBlur(Px px, int w, int h) {
    const int r = std::max(1, std::min(w, h) / 160);
    constexpr int k = 4;
    if (w < 16 * k || h < 16 * k) {
        BoxBlur(px, w, h, r);
        return;
    }
    const int sw = w / k, sh = h / k;
    const size_t stride = static_cast<size_t>(w) * 4, sstride = static_cast<size_t>(sw) * 4;
    std::vector<uint8_t> small(sstride * static_cast<size_t>(sh));
    std::vector<int> acc(static_cast<size_t>(sw) * 3);
    for (int y = 0; y < sh; ++y) {
        std::fill(acc.begin(), acc.end(), 0);
        for (int dy = 0; dy < k; ++dy) {
            const uint8_t* p = &px[static_cast<size_t>(y * k + dy) * stride];
            int* a = acc.data();
            for (int x = 0; x < sw; ++x, a += 3)
                for (int dx = 0; dx < k; ++dx, p += 4) {
                    a[0] += p[0];
                    a[1] += p[1];
                    a[2] += p[2];
                }
        }
        uint8_t* o = &small[static_cast<size_t>(y) * sstride];
        for (int x = 0; x < sw; ++x, o += 4)
            for (size_t c = 0; c < 3; ++c) o[c] = static_cast<uint8_t>(acc[static_cast<size_t>(x) * 3 + c] / (k * k));
    }
    BoxBlur(small, sw, sh, std::max(1, r / k));
    // Back up with bilinear weights in sixteenths.
    struct Tap {
        int i0, i1, w;
    };
    auto taps = [](int n, int sn) {
        std::vector<Tap> t(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            // Centre of full pixel i on the small grid, in sixteenths: (i + 0.5) / k - 0.5.
            const int f = std::clamp((2 * i + 1) * 8 / k - 8, 0, 16 * (sn - 1));
            t[static_cast<size_t>(i)] = {(f >> 4) * 4, std::min((f >> 4) + 1, sn - 1) * 4, f & 15};
        }
        return t;
    };
    const std::vector<Tap> tx = taps(w, sw), ty = taps(h, sh);
    std::vector<uint16_t> row(sstride);
    for (int y = 0; y < h; ++y) {
        const Tap& t = ty[static_cast<size_t>(y)];
        const uint8_t* r0 = &small[static_cast<size_t>(t.i0 / 4) * sstride];
        const uint8_t* r1 = &small[static_cast<size_t>(t.i1 / 4) * sstride];
        for (size_t i = 0; i < row.size(); ++i) row[i] = static_cast<uint16_t>(r0[i] * (16 - t.w) + r1[i] * t.w);
        uint8_t* o = &px[static_cast<size_t>(y) * stride];
        for (int x = 0; x < w; ++x, o += 4) {
            const Tap& u = tx[static_cast<size_t>(x)];
            const uint16_t* a = &row[static_cast<size_t>(u.i0)];
            const uint16_t* b = &row[static_cast<size_t>(u.i1)];
            o[0] = static_cast<uint8_t>((a[0] * (16 - u.w) + b[0] * u.w + 128) >> 8);
            o[1] = static_cast<uint8_t>((a[1] * (16 - u.w) + b[1] * u.w + 128) >> 8);
            o[2] = static_cast<uint8_t>((a[2] * (16 - u.w) + b[2] * u.w + 128) >> 8);
        }
    }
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
