// game.dat: one looping tour that the four enemies fly one after another. The tour is a
// chain of curves sampled at an even speed: entries from the top edge and from off-screen
// left, swoops, loops and dives, and exits off the left edge, where an enemy can jump
// unseen to its next entry. No entry rises to y 4 or less, so enemies die only when shot.
#include <algorithm>
#include <cmath>
#include <functional>

#include "game_art.h"

namespace datagen::game_art {

namespace {

constexpr int kEntries = 1000;
constexpr int kLastTourEntry = 998;  // entry 999 holds the X of 0 that closes the tour
constexpr int kMaxX = 290;
constexpr int kMinY = 5;  // y 4 or less ends an enemy's life
constexpr int kMaxY = 170;
constexpr double kSpeed = 2.6;  // pixels per loop
constexpr double kPi = 3.14159265358979323846;

struct Point {
    double x, y;
};

using Curve = std::function<Point(double)>;

Curve cubic(Point a, Point b, Point c, Point d) {
    return [=](double t) {
        const double u = 1 - t;
        return Point{u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
                     u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
    };
}

// A full turn around `centre` starting at angle `start`, clockwise when `turns` < 0.
Curve loop(Point centre, double radius, double start, double turns) {
    return [=](double t) {
        const double a = start + 2 * kPi * turns * t;
        return Point{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
    };
}

// A wave across the screen from x0 to x1 around height y.
Curve wave(double x0, double x1, double y, double amplitude, double waves) {
    return [=](double t) {
        return Point{x0 + (x1 - x0) * t, y + amplitude * std::sin(2 * kPi * waves * t)};
    };
}

struct Tour {
    std::vector<Point> points;
    // Samples `curve` at an even speed along its length.
    void fly(const Curve& curve) {
        constexpr int kSteps = 2000;
        Point last = curve(0);
        double travelled = kSpeed;  // the first point of a curve is always taken
        for (int i = 0; i <= kSteps; ++i) {
            const Point p = curve(static_cast<double>(i) / kSteps);
            travelled += std::hypot(p.x - last.x, p.y - last.y);
            last = p;
            if (travelled >= kSpeed) {
                points.push_back(p);
                travelled = 0;
            }
        }
    }
};

// The tour's pieces, each starting where the enemy enters and ending off-screen left.
std::vector<std::function<void(Tour&)>> pieces() {
    return {
        [](Tour& t) {  // top entry, S-swoop across, exit low left
            t.fly(cubic({60, 5}, {40, 110}, {250, 10}, {210, 110}));
            t.fly(cubic({210, 110}, {180, 180}, {60, 170}, {-40, 150}));
        },
        [](Tour& t) {  // from the left in a wave, one loop on the right, back out
            t.fly(wave(-40, 210, 45, 22, 1.5));
            t.fly(loop({210, 85}, 40, -kPi / 2, 1.0));
            t.fly(cubic({210, 45}, {280, 60}, {120, 150}, {-40, 90}));
        },
        [](Tour& t) {  // top entry on the right, dive, climb back, exit high left
            t.fly(cubic({240, 5}, {290, 110}, {200, 175}, {150, 160}));
            t.fly(cubic({150, 160}, {70, 150}, {30, 60}, {80, 30}));
            t.fly(cubic({80, 30}, {110, 10}, {20, 10}, {-40, 40}));
        },
        [](Tour& t) {  // low entry from the left, zig-zag up and across
            t.fly(cubic({-40, 160}, {60, 160}, {150, 140}, {110, 100}));
            t.fly(cubic({110, 100}, {60, 70}, {80, 40}, {200, 40}));
            t.fly(cubic({200, 40}, {300, 40}, {260, 130}, {150, 120}));
            t.fly(cubic({150, 120}, {60, 110}, {20, 130}, {-40, 110}));
        },
        [](Tour& t) {  // top entry in the middle, figure of eight, exit left
            t.fly(cubic({140, 5}, {140, 30}, {140, 40}, {140, 60}));
            t.fly(loop({175, 60}, 35, kPi, -1.0));
            t.fly(loop({105, 60}, 35, 0, 1.0));
            t.fly(cubic({140, 60}, {150, 120}, {60, 150}, {-40, 130}));
        },
        [](Tour& t) {  // sweep in from the left, hover in a wide arc, leave high
            t.fly(cubic({-40, 20}, {80, 20}, {260, 30}, {270, 90}));
            t.fly(cubic({270, 90}, {280, 160}, {120, 170}, {60, 120}));
            t.fly(cubic({60, 120}, {20, 90}, {40, 30}, {-40, 25}));
        },
    };
}

void put_word(std::vector<uint8_t>& out, size_t at, int value) {
    const uint16_t v = static_cast<uint16_t>(static_cast<int16_t>(value));
    out[at] = v & 0xFF;
    out[at + 1] = v >> 8;
}

}  // namespace

std::vector<uint8_t> enemy_paths_file() {
    constexpr int kHeaderBytes = 12;
    Tour tour;
    const auto all = pieces();
    // Whole pieces in turn until the next would not fit; the rest waits off-screen.
    for (size_t i = 0;; i = (i + 1) % all.size()) {
        Tour next = tour;
        all[i](next);
        if (static_cast<int>(next.points.size()) > kLastTourEntry) break;
        tour = next;
    }
    while (static_cast<int>(tour.points.size()) < kLastTourEntry) tour.points.push_back({-40, 100});

    std::vector<uint8_t> out(kHeaderBytes + 4 * kEntries, 0);
    const char header[] = "SKYRAID PATH";
    std::copy(header, header + kHeaderBytes, out.begin());
    for (int i = 1; i <= kLastTourEntry; ++i) {
        const Point& p = tour.points[static_cast<size_t>(i - 1)];
        int x = std::min(static_cast<int>(std::lround(p.x)), kMaxX);
        if (x == 0) x = p.x >= 0 ? 1 : -1;  // 0 would end the tour here
        const int y = std::clamp(static_cast<int>(std::lround(p.y)), kMinY, kMaxY);
        put_word(out, kHeaderBytes + 2 * static_cast<size_t>(i), x);
        put_word(out, kHeaderBytes + 2 * kEntries + 2 * static_cast<size_t>(i), y);
    }
    // Entry 0 is never flown (a tour restarts at entry 1); entry 999 keeps X = 0.
    put_word(out, kHeaderBytes, -40);
    put_word(out, kHeaderBytes + 2 * kEntries, 100);
    return out;
}

}  // namespace datagen::game_art
