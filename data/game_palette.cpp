// The game palette: nine 16-colour ramps for the sprites and the background, then six
// hue ramps that fill entries 160..255 for the user's own drawings.
#include <cmath>

#include "game_art.h"

namespace datagen::game_art {

namespace {

struct Rgb {
    double r, g, b;
};

// Piecewise-linear ramp through `stops` (components 0..63), sampled at 16 points.
template <size_t N>
void put_ramp(std::vector<uint8_t>& p, int first, const Rgb (&stops)[N]) {
    for (int i = 0; i < kRampLength; ++i) {
        const double t = i / 15.0 * (N - 1);
        const size_t k = std::min(static_cast<size_t>(t), N - 2);
        const double f = t - static_cast<double>(k);
        const Rgb& a = stops[k];
        const Rgb& b = stops[k + 1];
        auto mix = [f](double from, double to) {
            return static_cast<int>(std::lround(from + (to - from) * f));
        };
        set_entry(p, first + i, mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b));
    }
}

}  // namespace

std::vector<uint8_t> game_palette() {
    std::vector<uint8_t> p(formats::kPaletteBytes, 0);
    // Entries 1..15 are never in an animation file; the picture file gets a grey ramp.
    for (int e = 1; e < formats::kFirstFileColour; ++e) set_entry(p, e, e * 4, e * 4, e * 4);
    put_ramp(p, kGrey, {Rgb{0, 0, 0}, Rgb{63, 63, 63}});
    put_ramp(p, kFire,
             {Rgb{8, 0, 0}, Rgb{40, 4, 0}, Rgb{60, 24, 0}, Rgb{63, 50, 8}, Rgb{63, 63, 48}});
    put_ramp(p, kSea, {Rgb{0, 4, 14}, Rgb{2, 14, 32}, Rgb{6, 30, 44}, Rgb{30, 52, 56}});
    put_ramp(p, kGrass, {Rgb{2, 10, 2}, Rgb{8, 24, 6}, Rgb{22, 40, 10}, Rgb{42, 52, 24}});
    put_ramp(p, kEarth, {Rgb{12, 7, 3}, Rgb{30, 20, 10}, Rgb{48, 40, 24}, Rgb{60, 56, 42}});
    put_ramp(p, kCloud, {Rgb{24, 28, 38}, Rgb{44, 48, 56}, Rgb{63, 63, 63}});
    put_ramp(p, kSteel, {Rgb{4, 6, 12}, Rgb{16, 22, 34}, Rgb{36, 44, 54}, Rgb{58, 62, 63}});
    put_ramp(p, kHostile, {Rgb{10, 0, 8}, Rgb{34, 4, 20}, Rgb{54, 18, 24}, Rgb{63, 46, 40}});
    put_ramp(p, kSky, {Rgb{4, 10, 30}, Rgb{20, 36, 58}, Rgb{48, 56, 63}});
    const Rgb hues[6] = {{63, 16, 16}, {63, 56, 8},  {16, 56, 16},
                         {8, 56, 60},  {16, 24, 63}, {56, 16, 60}};
    for (int h = 0; h < 6; ++h) {
        const Rgb& c = hues[h];
        put_ramp(p, 160 + 16 * h,
                 {Rgb{c.r / 8, c.g / 8, c.b / 8}, c,
                  Rgb{(c.r + 63) / 2, (c.g + 63) / 2, (c.b + 63) / 2}});
    }
    return p;
}

}  // namespace datagen::game_art
