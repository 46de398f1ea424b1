// The game's sprites as text art. Planes are symmetric, so each is drawn as its left half
// (14 columns) and mirrored; banking, engine glow and blinking lights are recolourings,
// the explosion is a fireball grown by code.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "formats/animation_file.h"
#include "game_art.h"

namespace datagen::game_art {

namespace {

constexpr int kHalf = kSide / 2;

// The game restores a moving sprite from a block taken at its new place, which misses the
// old image's leftmost columns and top rows after a move right or down. So the player
// keeps its two left columns and top row clear (it moves 2 columns and 1 row at a time),
// enemies and explosions their three left columns and top rows (paths move at most 3).

// Left halves, nose up: the player's jet with swept wings and twin tail fins.
constexpr const char* kPlayerHalf[kSide] = {
    "..............",  //
    ".............k",  //
    "............k5",  //
    "............k6",  //
    "...........k56",  //
    "...........k4g",  //
    "...........k4g",  //
    "..........k4gG",  //
    "..........k4gg",  //
    "..........k45g",  //
    "..........k455",  //
    ".........k3456",  //
    "........k33456",  //
    "......kk233456",  //
    "....kk2223r456",  //
    "...k22222r3456",  //
    "..k122223r3456",  //
    "..k11122r33456",  //
    "..kk1111223456",  //
    "....kkkk1k3456",  //
    "..........k456",  //
    "..........k345",  //
    ".........k2345",  //
    "........k12344",  //
    ".......k112344",  //
    ".......kkk1kyo",  //
    "..........kkwo",  //
    "............ro",  //
};

// Left halves, nose down: the hostile bomber with forward wings and engine glow at the top.
constexpr const char* kEnemyHalf[kSide] = {
    "..............",  //
    "..............",  //
    "..............",  //
    "..........kkkk",  //
    ".........kEEEE",  //
    ".........ktqqt",  //
    "...kk.....kqst",  //
    "...kLk...kpqst",  //
    "...kpqk.kpqqst",  //
    "...kpqqkpqqstt",  //
    "....kpqqqqsstt",  //
    "....kpqqqssttt",  //
    ".....kpqqssttt",  //
    ".....kppqqstts",  //
    "......kkpqssts",  //
    "........kpqsts",  //
    "........kpqsts",  //
    "........kpqsst",  //
    ".........kpscc",  //
    ".........kpcCc",  //
    ".........kpccc",  //
    "..........kpcs",  //
    "..........kpqs",  //
    "...........kpq",  //
    "...........kpq",  //
    "............kp",  //
    ".............k",  //
    "..............",  //
};

uint8_t colour_of(char ch) {
    switch (ch) {
        case '.':
            return 0;
        case 'k':
            return shade(kGrey, 1);
        case '1':
            return shade(kSteel, 3);
        case '2':
            return shade(kSteel, 5);
        case '3':
            return shade(kSteel, 7);
        case '4':
            return shade(kSteel, 9);
        case '5':
            return shade(kSteel, 11);
        case '6':
            return shade(kSteel, 13);
        case 'g':
            return shade(kSea, 11);
        case 'G':
            return shade(kCloud, 15);
        case 'r':
            return shade(kFire, 4);
        case 'o':
            return shade(kFire, 8);
        case 'y':
            return shade(kFire, 11);
        case 'w':
            return shade(kFire, 15);
        case 'p':
            return shade(kHostile, 4);
        case 'q':
            return shade(kHostile, 7);
        case 's':
            return shade(kHostile, 10);
        case 't':
            return shade(kHostile, 13);
        case 'L':
            return shade(kFire, 12);
        case 'E':
            return shade(kFire, 9);
        case 'c':
            return shade(kSky, 7);
        case 'C':
            return shade(kSky, 14);
        default:
            break;
    }
    std::fprintf(stderr, "datagen: unknown sprite colour '%c'\n", ch);
    std::abort();
}

Frame mirrored(const char* const (&half)[kSide]) {
    Frame f{};
    for (int r = 0; r < kSide; ++r) {
        for (int c = 0; c < kHalf; ++c) {
            const uint8_t colour = colour_of(half[r][c]);
            f[r * kSide + c] = colour;
            f[r * kSide + (kSide - 1 - c)] = colour;
        }
    }
    return f;
}

bool in_ramp(uint8_t colour, Ramp ramp) {
    return colour >= ramp && colour < ramp + kRampLength;
}

// A banked plane: the lowered wing (on `side`, -1 left or +1 right) is foreshortened,
// columns 0..12 of that half squeezed into 2..12, and shaded darker; the raised one lighter.
Frame banked(const Frame& level, int side) {
    constexpr int kWingRoot = 12;
    constexpr int kSqueeze = 2;
    Frame f{};
    for (int r = 0; r < kSide; ++r) {
        for (int c = 0; c < kSide; ++c) {
            const int mc = side < 0 ? c : kSide - 1 - c;  // column counted from the low side
            int from = mc;
            if (mc < kWingRoot) {
                if (mc < kSqueeze) continue;
                from = kWingRoot - ((kWingRoot - mc) * kWingRoot + (kWingRoot - kSqueeze) / 2) /
                                       (kWingRoot - kSqueeze);
            }
            uint8_t colour = level[r * kSide + (side < 0 ? from : kSide - 1 - from)];
            if (in_ramp(colour, kSteel))
                colour = shade(kSteel, colour - kSteel + (mc < kHalf ? -3 : 2));
            f[r * kSide + c] = colour;
        }
    }
    return f;
}

void replace(Frame& f, uint8_t from, uint8_t to) {
    std::replace(f.begin(), f.end(), from, to);
}

}  // namespace

std::vector<Frame> player_frames() {
    const Frame level = mirrored(kPlayerHalf);
    return {level, banked(level, -1), banked(level, +1)};
}

std::vector<Frame> enemy_frames() {
    const Frame base = mirrored(kEnemyHalf);
    // Engine glow pulses and the wing-tip lights blink as the frames turn.
    const int glow[5] = {9, 12, 14, 11, 7};
    const int light[5] = {12, 3, 15, 3, 12};
    std::vector<Frame> frames;
    for (int i = 0; i < 5; ++i) {
        Frame f = base;
        replace(f, colour_of('E'), shade(kFire, glow[i]));
        replace(f, colour_of('L'), shade(kFire, light[i]));
        frames.push_back(f);
    }
    return frames;
}

std::vector<Frame> shot_frames() {
    // Two bolts from the wing guns (columns 7..8 and 19..20), a white head and a flickering
    // tail of yellow, orange and red.
    const int tail[5] = {9, 7, 10, 8, 6};
    std::vector<Frame> frames;
    for (int i = 0; i < 5; ++i) {
        Frame f{};
        for (int gun : {7, 19}) {
            for (int r = 0; r < tail[i]; ++r) {
                const int level = 15 - (r * 12) / tail[i];
                const int row = 12 + r;
                f[row * kSide + gun] = shade(kFire, level);
                f[row * kSide + gun + 1] = shade(kFire, level - 2 - (r + i) % 2);
            }
        }
        frames.push_back(f);
    }
    return frames;
}

std::vector<Frame> explosion_frames() {
    // A fireball that swells for five frames with a white-hot core, then breaks into smoke
    // with embers, and ends in a thin wisp.
    constexpr double kCentre = 14.0;  // the three top rows and left columns stay clear
    constexpr int kFireFrames = 5;
    const double radius[9] = {3.5, 6, 8, 9.5, 10.5, 10.5, 10.5, 10, 9};
    std::vector<Frame> frames;
    for (int i = 0; i < 9; ++i) {
        Frame f{};
        const double r0 = radius[i];
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const double dx = x - kCentre, dy = y - kCentre;
                const double angle = std::atan2(dy, dx);
                // Ragged edge: a few lobes that turn from frame to frame.
                const double edge =
                    r0 * (0.8 + 0.2 * std::sin(5 * angle + i * 1.3) * std::cos(3 * angle - i));
                const double d = std::sqrt(dx * dx + dy * dy);
                if (d > edge) continue;
                const double t = d / std::max(edge, 1.0);  // 0 centre .. 1 edge
                const unsigned noise =
                    static_cast<unsigned>((x * 73 + y * 151 + i * 97) * 2654435761u) >> 28;
                uint8_t colour;
                if (i < kFireFrames) {
                    // Hot core fading outwards, cooling a little from frame to frame.
                    const double level =
                        17 - 13 * t - 1.2 * i + static_cast<double>(noise % 4) - 1.5;
                    colour = shade(kFire, static_cast<int>(level));
                } else {
                    // Smoke in clumps of 2 x 2 pixels, thinning out; embers glow in it for a while.
                    const unsigned clump =
                        static_cast<unsigned>(((x / 2) * 73 + (y / 2) * 151 + i * 97) *
                                              2654435761u) >>
                        28;
                    const int holes = 2 * (i - kFireFrames) + 1;  // of 16: 1, 3, 5, 7
                    if (static_cast<int>(clump) < holes + (t > 0.75 ? 3 : 0)) continue;
                    const bool ember = noise >= 14 && i < 8 && t < 0.7;
                    colour =
                        ember ? shade(kFire, 11 - i)
                              : shade(kGrey, 5 + static_cast<int>((1 - t) * 4) +
                                                 static_cast<int>(clump % 3) - (i - kFireFrames));
                }
                f[y * kSide + x] = colour;
            }
        }
        frames.push_back(f);
    }
    return frames;
}

std::vector<uint8_t> animation_file(const std::vector<uint8_t>& palette,
                                    const std::vector<Frame>& frames, uint16_t delay) {
    formats::AnimationFile file;
    file.colours = formats::user_colours_of(palette.data());
    file.frameCount = static_cast<uint16_t>(frames.size());
    file.speed = 0;
    file.loopByte = formats::kLoopForever;
    for (size_t i = 0; i < frames.size(); ++i) {
        file.delays[i] = delay;
        std::copy(frames[i].begin(), frames[i].end(), file.frames[i].begin());
    }
    std::vector<uint8_t> out(formats::animation_file_bytes(file.frameCount));
    formats::encode_animation(file, out.data());
    return out;
}

}  // namespace datagen::game_art
