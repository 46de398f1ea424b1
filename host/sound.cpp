#include "sound.h"

#include "machine.h"

namespace host::sound {

namespace {
constexpr uint8_t kMixerIrq = 0x80;
constexpr uint8_t kMixerDma = 0x81;
}  // namespace

bool present() {
    auto& m = machine();
    return m.options().soundPresent && m.backend().audio_available();
}

uint8_t read_mixer(uint8_t reg) {
    if (!present()) return 0xFF;  // nothing answers on the bus
    return machine().mixer[reg];
}

void write_mixer(uint8_t reg, uint8_t value) {
    if (!present() || reg == kMixerIrq || reg == kMixerDma) return;
    machine().mixer[reg] = value;
}

void play(const uint8_t* samples, uint32_t count, uint32_t rate) {
    if (!present()) return;
    auto& m = machine();
    PlayedPiece piece;
    piece.samples.assign(samples, samples + count);
    piece.rate = rate;
    piece.startMs = m.now_us() / 1000;
    m.sounds.push_back(std::move(piece));
    m.backend().play_audio(samples, count, rate);
}

const std::vector<PlayedPiece>& played() {
    return machine().sounds;
}

}  // namespace host::sound
