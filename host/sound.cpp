/*
 * Backs the host::sound functions with the running machine's SoundCard, reached through machine()
 * on every call. Mixer writes, the DSP settings and playback are all dropped when present() is
 * false, which happens when the options say no card or the backend has no audio. The transfer
 * block is taken without that check. play() records each request with its start time before
 * handing the samples to the backend.
 */
#include "sound.h"

#include <new>

#include "machine.h"

namespace host {

namespace {
constexpr uint8_t kMixerIrq = 0x80;
constexpr uint8_t kMixerDma = 0x81;
constexpr uint8_t kIrq5 = 0x02;         // 80h: bit 1 lists IRQ 5
constexpr uint8_t kDma1AndDma5 = 0x22;  // 81h: 8-bit DMA 1, 16-bit DMA 5
}  // namespace

// write_mixer refuses 80h and 81h, so these two values are what reads return for the whole run.
SoundCard::SoundCard() {
    mixer[kMixerIrq] = kIrq5;
    mixer[kMixerDma] = kDma1AndDma5;
}

namespace sound {

bool present() {
    auto& m = machine();
    return m.options().soundPresent && m.backend().audio_available();
}

uint8_t read_mixer(uint8_t reg) {
    if (!present()) return 0xFF;  // nothing answers on the bus
    return machine().sound.mixer[reg];
}

void write_mixer(uint8_t reg, uint8_t value) {
    if (!present() || reg == kMixerIrq || reg == kMixerDma) return;
    machine().sound.mixer[reg] = value;
}

void set_time_constant(uint8_t constant) {
    if (present()) machine().sound.timeConstant = constant;
}

uint8_t time_constant() {
    return machine().sound.timeConstant;
}

void turn_speaker_on() {
    if (present()) machine().sound.speakerOn = true;
}

bool speaker_on() {
    return machine().sound.speakerOn;
}

uint8_t* take_transfer_block(uint32_t bytes) {
    auto& card = machine().sound;
    // Only a call that finds no block allocates, so a later, larger `bytes` still gets the first
    // block. A failed nothrow allocation leaves `transfer` empty, and the next call tries again.
    if (!card.transfer) card.transfer.reset(new (std::nothrow) uint8_t[bytes]);
    return card.transfer.get();
}

uint8_t* transfer_block() {
    return machine().sound.transfer.get();
}

void play(const uint8_t* samples, uint32_t count, uint32_t rate) {
    if (!present()) return;
    auto& m = machine();
    PlayedPiece piece;
    // The samples are copied here, so played() keeps them even after the caller reuses its buffer.
    piece.samples.assign(samples, samples + count);
    piece.rate = rate;
    // Microseconds truncated to whole milliseconds: 2,499 µs is recorded as 2.
    piece.startMs = m.clock.now_us() / 1000;
    m.sound.played.push_back(std::move(piece));
    m.backend().play_audio(samples, count, rate);
}

const std::vector<PlayedPiece>& played() {
    return machine().sound.played;
}

}  // namespace sound

}  // namespace host
