// "orvantis.rz1": the editor's title picture, a sunset over a grid plain with the product
// name in large chrome letters, in a palette of its own.
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "glyph_font.h"
#include "panel_palette.h"
#include "pictures.h"

namespace datagen {
namespace {

// Palette ranges of the intro picture.
constexpr int kSkyFirst = 1;  // sky gradient, top to horizon
constexpr int kSkyCount = 64;
constexpr int kChromeFirst = 65;  // the large letters, top to bottom
constexpr int kChromeCount = 48;
constexpr int kSunFirst = 113;  // the sun, top to bottom
constexpr int kSunCount = 40;
constexpr int kGroundFirst = 153;  // the plain, horizon to front
constexpr int kGroundCount = 32;
constexpr int kGridFirst = 185;  // grid lines, horizon to front
constexpr int kGridCount = 32;
constexpr uint8_t kOutline = 217;
constexpr uint8_t kShadow = 218;
constexpr uint8_t kStarDim = 219;
constexpr uint8_t kStarBright = 220;
constexpr uint8_t kSubtitle = 221;
constexpr uint8_t kSubtitleShadow = 222;

constexpr int kHorizon = 132;
constexpr int kSunX = 160;
constexpr int kSunY = 102;
constexpr int kSunRadius = 46;
constexpr int kTitleScale = 3;  // after the smooth doubling: six screen pixels a font pixel
constexpr int kStars = 90;

struct Stop {
    double at;
    int r, g, b;
};

// Fills palette entries first..first + count - 1 along colour stops (at 0..1).
void ramp(std::vector<uint8_t>& block, int first, int count, const std::vector<Stop>& stops) {
    const size_t N = stops.size();
    for (int i = 0; i < count; ++i) {
        const double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
        size_t s = 0;
        while (s + 2 < N && t > stops[s + 1].at) ++s;
        const Stop& a = stops[s];
        const Stop& b = stops[s + 1];
        const double u = b.at > a.at ? (t - a.at) / (b.at - a.at) : 0.0;
        auto mix = [u](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * u)); };
        set_entry(block, first + i, mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b));
    }
}

std::vector<uint8_t> build_palette() {
    std::vector<uint8_t> block(formats::kPaletteBytes, 0);
    ramp(block, kSkyFirst, kSkyCount,
         std::vector<Stop>{{0, 1, 1, 8}, {0.45, 12, 4, 26}, {0.8, 40, 10, 36}, {1, 63, 30, 22}});
    ramp(block, kChromeFirst, kChromeCount,
         std::vector<Stop>{{0, 63, 63, 63},
                           {0.45, 30, 44, 63},
                           {0.5, 8, 10, 30},
                           {0.58, 50, 24, 8},
                           {1, 63, 56, 30}});
    ramp(block, kSunFirst, kSunCount,
         std::vector<Stop>{{0, 63, 60, 20}, {0.5, 63, 36, 10}, {1, 56, 8, 30}});
    ramp(block, kGroundFirst, kGroundCount, std::vector<Stop>{{0, 14, 2, 18}, {1, 2, 0, 6}});
    ramp(block, kGridFirst, kGridCount, std::vector<Stop>{{0, 30, 8, 34}, {1, 63, 20, 56}});
    set_entry(block, kOutline, 2, 2, 10);
    set_entry(block, kShadow, 0, 0, 4);
    set_entry(block, kStarDim, 30, 30, 40);
    set_entry(block, kStarBright, 63, 63, 63);
    set_entry(block, kSubtitle, 40, 60, 63);
    set_entry(block, kSubtitleShadow, 0, 0, 6);
    return block;
}

// The text drawn with the panel font as a mask of rows, one pixel per font pixel.
std::vector<std::vector<bool>> text_mask(std::string_view text) {
    std::vector<std::vector<bool>> mask(kGlyphRows, std::vector<bool>(text_width(text) + 1, false));
    Bitmap scratch;
    draw_text(scratch, text, 0, 0, 1);
    for (int r = 0; r < kGlyphRows; ++r)
        for (size_t c = 0; c < mask[0].size(); ++c)
            mask[r][c] = scratch.at(static_cast<int>(c), r) != 0;
    return mask;
}

// Doubles a mask with rounded diagonals: a new pixel takes the ink of the two neighbours it
// lies between when they agree and the other two do not (the usual pixel-art doubling).
std::vector<std::vector<bool>> double_smooth(const std::vector<std::vector<bool>>& m) {
    const int h = static_cast<int>(m.size());
    const int w = static_cast<int>(m[0].size());
    auto at = [&](int r, int c) { return r >= 0 && c >= 0 && r < h && c < w && m[r][c]; };
    std::vector<std::vector<bool>> out(2 * h, std::vector<bool>(2 * w, false));
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            const bool p = at(r, c);
            const bool up = at(r - 1, c), down = at(r + 1, c), left = at(r, c - 1),
                       right = at(r, c + 1);
            const bool changes = up != down && left != right;
            out[2 * r][2 * c] = changes && left == up ? up : p;
            out[2 * r][2 * c + 1] = changes && up == right ? right : p;
            out[2 * r + 1][2 * c] = changes && down == left ? left : p;
            out[2 * r + 1][2 * c + 1] = changes && right == down ? down : p;
        }
    return out;
}

// Calls plot(x, y) for every pixel of the text doubled smoothly, then enlarged `scale` times.
template <typename Plot>
void big_text(std::string_view text, int x, int y, int scale, Plot plot) {
    const auto mask = double_smooth(text_mask(text));
    for (size_t r = 0; r < mask.size(); ++r)
        for (size_t c = 0; c < mask[r].size(); ++c)
            if (mask[r][c])
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        plot(x + static_cast<int>(c) * scale + dx,
                             y + static_cast<int>(r) * scale + dy);
}

// Width in pixels of a big_text line.
int big_width(std::string_view text, int scale) {
    return 2 * (text_width(text) - 1) * scale;
}

// A title line in chrome letters with a dark outline and a drop shadow.
void chrome_title(Bitmap& b, std::string_view text, int y, int scale) {
    const int x = (formats::kPictureWidth - big_width(text, scale)) / 2;
    const int height = 2 * kGlyphCapHeight * scale;
    big_text(text, x + 3, y + 3, scale, [&](int px, int py) { b.put(px, py, kShadow); });
    big_text(text, x, y, scale, [&](int px, int py) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) b.put(px + dx, py + dy, kOutline);
    });
    big_text(text, x, y, scale, [&](int px, int py) {
        const int i = (py - y) * (kChromeCount - 1) / (height - 1);
        b.put(px, py, static_cast<uint8_t>(kChromeFirst + i));
    });
}

void sky_and_sun(Bitmap& b) {
    for (int y = 0; y < kHorizon; ++y)
        b.hline(0, formats::kPictureWidth - 1, y,
                static_cast<uint8_t>(kSkyFirst + y * (kSkyCount - 1) / (kHorizon - 1)));
    uint32_t seed = 1995;
    for (int i = 0; i < kStars; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int x = static_cast<int>((seed >> 8) % formats::kPictureWidth);
        seed = seed * 1103515245u + 12345u;
        const int y = static_cast<int>((seed >> 8) % (kHorizon - 50));
        b.put(x, y, (seed >> 20) % 4 == 0 ? kStarBright : kStarDim);
    }
    // The sun, with bands cut out of its lower half that widen towards the horizon.
    for (int y = kSunY - kSunRadius; y < kHorizon; ++y) {
        const int dy = y - kSunY;
        if (dy > 0 && (dy % 8) < 1 + dy / 10) continue;
        const int half =
            static_cast<int>(std::sqrt(std::max(0, kSunRadius * kSunRadius - dy * dy)));
        const int i = (y - (kSunY - kSunRadius)) * (kSunCount - 1) / (2 * kSunRadius);
        b.hline(kSunX - half, kSunX + half, y,
                static_cast<uint8_t>(kSunFirst + std::min(i, kSunCount - 1)));
    }
}

void grid_plain(Bitmap& b) {
    const int depth = formats::kPictureHeight - kHorizon;
    for (int y = kHorizon; y < formats::kPictureHeight; ++y)
        b.hline(
            0, formats::kPictureWidth - 1, y,
            static_cast<uint8_t>(kGroundFirst + (y - kHorizon) * (kGroundCount - 1) / (depth - 1)));
    auto grid_colour = [&](int y) {
        return static_cast<uint8_t>(kGridFirst + (y - kHorizon) * (kGridCount - 1) / (depth - 1));
    };
    // Cross lines at equal steps along the ground: their distance from the horizon falls
    // as one over the depth; the ones that would crowd into a band are left out.
    constexpr double kNearest = 1.4;
    constexpr double kClosestGap = 3.0;
    for (int z = 1;; ++z) {
        const double offset = kNearest * depth / z;
        if (offset < kClosestGap) break;
        const int y = kHorizon + static_cast<int>(std::lround(offset));
        if (y < formats::kPictureHeight) b.hline(0, formats::kPictureWidth - 1, y, grid_colour(y));
    }
    b.hline(0, formats::kPictureWidth - 1, kHorizon, grid_colour(kHorizon + depth / 3));
    // Lines running away from the viewer, meeting at the sun's centre column.
    for (int n = -12; n <= 12; ++n) {
        const double bottomX = kSunX + n * 40.0;
        for (int y = kHorizon; y < formats::kPictureHeight; ++y) {
            const double t = static_cast<double>(y - kHorizon) / depth;
            b.put(static_cast<int>(std::lround(kSunX + (bottomX - kSunX) * t)), y, grid_colour(y));
        }
    }
}

void subtitle(Bitmap& b, std::string_view text, int y) {
    const int x = (formats::kPictureWidth - (text_width(text) - 1)) / 2;
    // A dark rim all round keeps the small letters legible over the grid.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) draw_text(b, text, x + dx, y + dy, kSubtitleShadow);
    draw_text(b, text, x, y, kSubtitle);
}

}  // namespace

std::vector<uint8_t> intro_palette() {
    return build_palette();
}

Bitmap compose_intro() {
    Bitmap b;
    sky_and_sun(b);
    grid_plain(b);
    chrome_title(b, "ORVANTIS", 8, kTitleScale);
    chrome_title(b, "VELKO", 54, kTitleScale);
    subtitle(b, "Sprite Animation Editor", 160);
    subtitle(b, "version 1.13", 172);
    return b;
}

}  // namespace datagen
