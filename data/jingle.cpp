// The intro jingle orvantis.wav: a rising C-major arpeggio that lands on a ringing chord,
// synthesised as plucked bell-like tones and stored as 8-bit unsigned mono at 11025 Hz.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "generators.h"

namespace datagen {

namespace {

constexpr uint32_t kRate = 11025;
constexpr double kSeconds = 2.8;
constexpr double kPeak = 0.708;           // -3 dBFS
constexpr double kAttackSeconds = 0.012;  // soft onset, no click
constexpr double kFadeSeconds = 0.35;     // the whole jingle fades to silence at its end
constexpr double kSilenceLevel = 128.0;   // unsigned 8-bit zero line
constexpr double kFullScale = 127.0;

struct Note {
    double start;  // seconds
    double hertz;
    double level;  // relative loudness
    double decay;  // seconds for the note to fall to 1/e
};

constexpr double kG4 = 392.00, kC5 = 523.25, kE5 = 659.26, kG5 = 783.99, kC6 = 1046.50;
constexpr double kStep = 0.14;  // arpeggio spacing
constexpr double kChordAt = 4 * kStep + 0.08;

constexpr Note kNotes[] = {
    {0 * kStep, kG4, 0.8, 0.30}, {1 * kStep, kC5, 0.8, 0.30},       {2 * kStep, kE5, 0.8, 0.30},
    {3 * kStep, kG5, 0.8, 0.30}, {kChordAt, kC5, 0.7, 0.90},        {kChordAt, kE5, 0.6, 0.85},
    {kChordAt, kG5, 0.6, 0.80},  {kChordAt + 0.03, kC6, 0.5, 0.75},
};

// One plucked tone at time t after its start: a fundamental with two overtones that fade
// faster, under a short raised-cosine attack and an exponential decay.
double tone(const Note& n, double t) {
    if (t < 0) return 0;
    const double attack =
        t < kAttackSeconds ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / kAttackSeconds) : 1.0;
    const double w = 2 * std::numbers::pi * n.hertz * t;
    const double body = std::sin(w) + 0.25 * std::exp(-t / (0.4 * n.decay)) * std::sin(2 * w) +
                        0.1 * std::exp(-t / (0.2 * n.decay)) * std::sin(3 * w);
    return n.level * attack * std::exp(-t / n.decay) * body;
}

// The mixed jingle in floating point, before scaling.
std::vector<double> mix() {
    const size_t count = size_t(kSeconds * kRate) & ~size_t(1);  // even: no RIFF pad byte
    std::vector<double> out(count);
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / kRate;
        double v = 0;
        for (const Note& n : kNotes) v += tone(n, t - n.start);
        const double left = kSeconds - t;
        if (left < kFadeSeconds) v *= 0.5 - 0.5 * std::cos(std::numbers::pi * left / kFadeSeconds);
        out[i] = v;
    }
    return out;
}

void put_le(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

void put_id(std::vector<uint8_t>& out, const char (&id)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(id[i]));
}

// A 44-byte canonical RIFF header (PCM, mono, 8 bits) followed by the samples.
std::vector<uint8_t> jingle_wav() {
    const std::vector<double> wave = mix();
    double peak = 0;
    for (double v : wave) peak = std::max(peak, std::abs(v));
    const double gain = peak > 0 ? kPeak / peak : 0;

    constexpr uint32_t kFormatLength = 16, kPcm = 1, kMono = 1, kBits = 8;
    constexpr uint32_t kHeaderAfterRiffSize = 36;
    const uint32_t dataLength = uint32_t(wave.size());
    std::vector<uint8_t> out;
    put_id(out, "RIFF");
    put_le(out, kHeaderAfterRiffSize + dataLength, 4);
    put_id(out, "WAVE");
    put_id(out, "fmt ");
    put_le(out, kFormatLength, 4);
    put_le(out, kPcm, 2);
    put_le(out, kMono, 2);
    put_le(out, kRate, 4);
    put_le(out, kRate, 4);  // bytes per second
    put_le(out, 1, 2);      // block align
    put_le(out, kBits, 2);
    put_id(out, "data");
    put_le(out, dataLength, 4);
    for (double v : wave) {
        const double s = std::round(kSilenceLevel + kFullScale * gain * v);
        out.push_back(uint8_t(std::clamp(s, 0.0, 255.0)));
    }
    return out;
}

}  // namespace

bool write_jingle(const Output& out) {
    return out.write("VELKO", "orvantis.wav", jingle_wav(), Output::Kind::program);
}

}  // namespace datagen
