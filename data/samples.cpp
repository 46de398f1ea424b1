// Sample palette files and 256-colour PCX pictures, so the palette commands have something
// to open on a fresh drive.
#include <cmath>
#include <string>
#include <vector>

#include "generators.h"
#include "panel_palette.h"
#include "pcx_encoder.h"
#include "pictures.h"

namespace datagen {
namespace {

constexpr int kColours = 256;

// 240 greys from black to white after the panel colours.
std::vector<uint8_t> grey_palette() {
    std::vector<uint8_t> block = panel_palette();
    for (int k = formats::kFirstFileColour; k < kColours; ++k) {
        const int v = (k - formats::kFirstFileColour) * formats::kMaxComponent /
                      (kColours - 1 - formats::kFirstFileColour);
        set_entry(block, k, v, v, v);
    }
    return block;
}

// 240 colours round the colour wheel at full strength.
std::vector<uint8_t> rainbow_palette() {
    std::vector<uint8_t> block = panel_palette();
    constexpr double kTau = 6.283185307179586;
    for (int k = formats::kFirstFileColour; k < kColours; ++k) {
        const double a =
            kTau * (k - formats::kFirstFileColour) / (kColours - formats::kFirstFileColour);
        auto wave = [a](double shift) {
            return static_cast<int>(
                std::lround((0.5 + 0.5 * std::cos(a - shift * kTau)) * formats::kMaxComponent));
        };
        set_entry(block, k, wave(0.0), wave(1.0 / 3), wave(2.0 / 3));
    }
    return block;
}

// The 768-byte PCX palette (entries 0..255, 8-bit) of a 6-bit palette block.
std::vector<uint8_t> pcx_palette(const std::vector<uint8_t>& block) {
    std::vector<uint8_t> rgb(3 * kColours, 0);  // entry 0 stays black
    for (int i = 0; i < 3 * (kColours - 1); ++i)
        rgb[static_cast<size_t>(3 + i)] =
            static_cast<uint8_t>((block[static_cast<size_t>(i)] * 255 + 31) / 63);
    return rgb;
}

// A picture showing every user colour of a palette as a band of 240 stripes.
std::vector<uint8_t> colour_bars(int width, int height) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y * width + x)] = static_cast<uint8_t>(
                formats::kFirstFileColour + x * (kColours - formats::kFirstFileColour) / width);
    return pixels;
}

}  // namespace

bool write_samples(const Output& out) {
    constexpr auto kUser = Output::Kind::user;
    const std::vector<uint8_t> intro = intro_palette();
    bool ok = out.write("VELKO/PAL", "DEFAULT.PAL", palette_file(panel_palette()), kUser);
    ok = out.write("VELKO/PAL", "GREYS.PAL", palette_file(grey_palette()), kUser) && ok;
    ok = out.write("VELKO/PAL", "RAINBOW.PAL", palette_file(rainbow_palette()), kUser) && ok;
    ok = out.write("VELKO/PAL", "SUNSET.PAL", palette_file(intro), kUser) && ok;

    const Bitmap title = compose_intro();
    ok = out.write("VELKO/PCX", "SUNSET.PCX",
                   encode_pcx(formats::kPictureWidth, formats::kPictureHeight, title.pixels,
                              pcx_palette(intro)),
                   kUser) &&
         ok;
    constexpr int kBarsWidth = 240;
    constexpr int kBarsHeight = 40;
    ok = out.write("VELKO/PCX", "RAINBOW.PCX",
                   encode_pcx(kBarsWidth, kBarsHeight, colour_bars(kBarsWidth, kBarsHeight),
                              pcx_palette(rainbow_palette())),
                   kUser) &&
         ok;
    constexpr int kOddWidth = 75;  // an odd width exercises the padded rows
    ok = out.write("VELKO/PCX", "GREYS.PCX",
                   encode_pcx(kOddWidth, kBarsHeight, colour_bars(kOddWidth, kBarsHeight),
                              pcx_palette(grey_palette())),
                   kUser) &&
         ok;
    return ok;
}

}  // namespace datagen
