// ORV.RZ1, the game's background: a coast seen from above. Sea on the left with swell and
// foam, a sandy shore, grassland with fields and forest, a winding river, and clouds
// drifting over it all with their shadows on the ground. Continuous shades are put onto
// the palette's 16-step ramps with ordered dithering.
#include <algorithm>
#include <cmath>

#include "game_art.h"

namespace datagen::game_art {

namespace {

double lattice(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFF) / 65535.0 * 2 - 1;
}

// Smooth value noise, -1..1, one lattice cell per `cell` pixels.
double noise(double x, double y, double cell, int seed) {
    const double fx = x / cell, fy = y / cell;
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const double tx = fx - ix, ty = fy - iy;
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

// Four octaves of noise, about -1..1.
double fbm(double x, double y, double cell, int seed) {
    double sum = 0, amplitude = 0.55;
    for (int o = 0; o < 4; ++o) {
        sum += amplitude * noise(x, y, cell, seed + o);
        cell /= 2;
        amplitude /= 2;
    }
    return sum;
}

constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Level 0..15 (fractional) onto a ramp with 4 x 4 ordered dithering.
uint8_t dither(Ramp ramp, double level, int x, int y) {
    const double threshold = (kBayer[y & 3][x & 3] + 0.5) / 16.0;
    const int whole = static_cast<int>(std::floor(level));
    return shade(ramp, whole + ((level - whole) > threshold ? 1 : 0));
}

// How far inland (x, y) lies: below 0 is sea.
double landness(double x, double y) {
    const double coast = 95 + 30 * std::sin(y / 41.0) + 14 * std::sin(y / 13.0 + 1);
    return (x - coast) / 90.0 + 0.35 * fbm(x, y, 48, 11);
}

double river_distance(double x, double y) {
    const double centre = 228 + 26 * std::sin(y / 29.0) + 9 * std::sin(y / 9.0 + 2);
    return std::abs(x - centre);
}

double cloud_density(double x, double y) {
    // Stretched noise: long clouds drifting across.
    return fbm(x * 0.8, y * 1.5, 70, 41) + 0.35 * fbm(x, y, 20, 47) - 0.28;
}

uint8_t ground(int x, int y) {
    const double land = landness(x, y);
    // Light from the top left: the slope of the land's own noise shades it.
    const double relief = (fbm(x - 1, y - 1, 30, 23) - fbm(x + 1, y + 1, 30, 23)) * 12;
    const bool shadowed = cloud_density(x - 10, y - 14) > 0.02;
    const double shadow = shadowed ? -3.5 : 0;

    if (land < 0) {
        // Sea: darker with depth, swell in long lines, foam near the shore.
        const double depth = std::min(-land * 3, 1.0);
        const double swell = std::sin((x * 0.35 + y * 0.9) + 4 * fbm(x, y, 25, 5)) * 0.9;
        double level = 10.5 - depth * 8 + swell + 1.2 * fbm(x, y, 10, 7) + shadow;
        if (-land < 0.03 && lattice(x, y, 3) > 0.2) return shade(kCloud, 13);
        return dither(kSea, level, x, y);
    }
    if (land < 0.08) {
        // Beach: wet sand at the water's edge, dry sand above it.
        const double level = (land < 0.025 ? 7 : 11.5) + fbm(x, y, 6, 9) * 1.5 + shadow;
        return dither(kEarth, level, x, y);
    }
    const double rd = river_distance(x, y);
    if (rd < 3.2) return dither(kSea, 7.5 + fbm(x, y, 8, 31) * 2 + shadow, x, y);
    if (rd < 4.6) return dither(kEarth, 5 + shadow * 0.5, x, y);

    const double forest = fbm(x, y, 40, 17);
    if (forest > 0.12) {
        // Forest: dark canopy with round crowns.
        const double crowns = noise(x, y, 3.0, 19) * 2.2;
        return dither(kGrass, 3.2 + crowns + relief * 0.5 + shadow, x, y);
    }
    // Fields in a slanted grid where the land is open.
    const double u = (x + y * 0.35) / 26.0, v = (y - x * 0.2) / 18.0;
    const int cu = static_cast<int>(std::floor(u)), cv = static_cast<int>(std::floor(v));
    const bool hedge = (u - cu) < 0.06 || (v - cv) < 0.08;
    const double kind = lattice(cu, cv, 29);
    if (fbm(x, y, 60, 37) > -0.05 && land > 0.25) {
        if (hedge) return dither(kGrass, 3 + shadow, x, y);
        if (kind > 0.35)
            return dither(kEarth, 8.5 + relief + shadow + ((x + 2 * y) % 5 == 0 ? -1.5 : 0), x, y);
        if (kind > -0.2) return dither(kGrass, 10.5 + relief + shadow, x, y);
    }
    return dither(kGrass, 7.5 + relief + 1.5 * fbm(x, y, 12, 21) + shadow, x, y);
}

}  // namespace

Bitmap background_picture() {
    Bitmap picture;
    for (int y = 0; y < formats::kPictureHeight; ++y) {
        for (int x = 0; x < formats::kPictureWidth; ++x) {
            uint8_t colour = ground(x, y);
            const double cloud = cloud_density(x, y);
            if (cloud > 0) {
                // Bright tops, blue-grey undersides towards the bottom right.
                const double lit = cloud_density(x - 3, y - 3) - cloud;
                const double level = 9 + std::min(cloud * 14, 5.0) + lit * 20;
                if (cloud > 0.04 || kBayer[y & 3][x & 3] < cloud * 400)
                    colour = dither(kCloud, level, x, y);
            }
            picture.put(x, y, colour);
        }
    }
    return picture;
}

}  // namespace datagen::game_art
