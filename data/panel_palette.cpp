#include "panel_palette.h"

#include <algorithm>
#include <cmath>

#include "formats/palette_file.h"

namespace datagen {
namespace {

struct Rgb {
    double r, g, b;
};

// Panel colours 1..15: a light grey tool panel with navy labels and LED-style counters.
constexpr int kPanelColours[15][3] = {
    {2, 2, 6},     // 1 body text
    {4, 9, 30},    // 2 titles and labels, palette grid background
    {17, 17, 20},  // 3 shadow
    {40, 41, 44},  // 4 box background, dark button edge
    {47, 48, 51},  // 5 button face
    {61, 61, 63},  // 6 light button edge
    {50, 55, 50},  // 7 file list names
    {26, 27, 31},  // 8 canvas grid
    {8, 14, 38},   // 9 title strip
    {34, 5, 4},    // 10 headings, unlit segments of the red counters
    {63, 14, 9},   // 11 lit red counters, list selection
    {58, 54, 34},  // 12 title strip text
    {4, 19, 7},    // 13 unlit segments of the green counters
    {18, 63, 22},  // 14 lit green counters, range markers
    {63, 63, 63},  // 15 white
};

// Hues of the fourteen colour ramps after the grey ramp.
constexpr Rgb kHues[14] = {
    {1.00, 0.12, 0.10},  // red
    {1.00, 0.50, 0.10},  // orange
    {1.00, 0.88, 0.18},  // yellow
    {0.60, 1.00, 0.20},  // lime
    {0.15, 0.78, 0.22},  // green
    {0.10, 0.70, 0.58},  // teal
    {0.15, 0.85, 1.00},  // cyan
    {0.30, 0.55, 1.00},  // azure
    {0.22, 0.25, 1.00},  // blue
    {0.58, 0.28, 1.00},  // violet
    {0.95, 0.22, 0.85},  // magenta
    {1.00, 0.42, 0.58},  // rose
    {0.80, 0.50, 0.30},  // brown into skin tones
    {0.62, 0.62, 0.34},  // khaki
};

constexpr int kRampLength = 16;
constexpr int kDarkSteps = 10;       // shades from dark up to the full hue
constexpr double kPastelMix = 0.75;  // how far the last shade goes towards white

int to_component(double v) {
    return std::clamp(static_cast<int>(std::lround(v * formats::kMaxComponent)), 0,
                      formats::kMaxComponent);
}

std::vector<uint8_t> build_palette() {
    std::vector<uint8_t> block(formats::kPaletteBytes, 0);
    for (int k = 1; k <= 15; ++k)
        set_entry(block, k, kPanelColours[k - 1][0], kPanelColours[k - 1][1],
                  kPanelColours[k - 1][2]);
    int entry = formats::kFirstFileColour;
    for (int i = 0; i < kRampLength; ++i, ++entry) {
        const int grey = to_component(static_cast<double>(i) / (kRampLength - 1));
        set_entry(block, entry, grey, grey, grey);
    }
    for (const Rgb& hue : kHues) {
        for (int i = 0; i < kRampLength; ++i, ++entry) {
            Rgb c;
            if (i < kDarkSteps) {
                const double t = static_cast<double>(i + 1) / kDarkSteps;
                c = {hue.r * t, hue.g * t, hue.b * t};
            } else {
                const double t = kPastelMix * (i - kDarkSteps + 1) / (kRampLength - kDarkSteps);
                c = {hue.r + (1 - hue.r) * t, hue.g + (1 - hue.g) * t, hue.b + (1 - hue.b) * t};
            }
            set_entry(block, entry, to_component(c.r), to_component(c.g), to_component(c.b));
        }
    }
    return block;
}

}  // namespace

void set_entry(std::vector<uint8_t>& block, int k, int red, int green, int blue) {
    const size_t at = static_cast<size_t>(3 * (k - 1));
    block[at] = static_cast<uint8_t>(red);
    block[at + 1] = static_cast<uint8_t>(green);
    block[at + 2] = static_cast<uint8_t>(blue);
}

std::vector<uint8_t> palette_file(const std::vector<uint8_t>& block) {
    std::vector<uint8_t> bytes(formats::kPaletteFileBytes);
    formats::encode_palette(formats::user_colours_of(block.data()), bytes.data());
    return bytes;
}

const std::vector<uint8_t>& panel_palette() {
    static const std::vector<uint8_t> block = build_palette();
    return block;
}

}  // namespace datagen
