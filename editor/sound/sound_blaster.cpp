// The card side of the Sound Blaster module: detection, mixer, DSP commands, transfers.
#include "editor/sound/sound_blaster.h"

#include <cstddef>

#include "host/dos.h"
#include "host/sound.h"

namespace editor {

namespace {

// The host's card is a version-3 DSP (a Sound Blaster Pro), the one the mixer set-up is for.
constexpr int kHostDspVersion = 3;
constexpr int kMixerDspVersion = 3;

constexpr uint8_t kMixerIrqSetup = 0x80;
constexpr uint8_t kMixerDmaSetup = 0x81;

constexpr uint32_t kDspClockHz = 1000000;
constexpr uint32_t kTimeConstantBase = 256;

struct MixerWrite {
    uint8_t reg;
    uint8_t value;
};

// Mixer set-up for a version-3 DSP, in the order it is written: reset, voice at maximum,
// microphone off, line input without filter, mono output without filter, master 9/9, and
// FM, CD and line silent.
constexpr MixerWrite kMixerSetup[] = {
    {0x00, 0xFF}, {0x04, 0xFF}, {0x0A, 0x00}, {0x0C, 0x26}, {0x0E, 0x20},
    {0x22, 0x99}, {0x26, 0x00}, {0x28, 0x00}, {0x2E, 0x00},
};

// Value reported for the lowest set bit of a resource register, or 0 when none is listed.
struct BitValue {
    uint8_t mask;
    int value;
};

constexpr BitValue kIrqBits[] = {{0x01, 2}, {0x02, 5}, {0x04, 7}, {0x08, 10}};
constexpr BitValue kDmaBits[] = {{0x01, 0}, {0x02, 1}, {0x08, 3}, {0x20, 5}, {0x40, 6}, {0x80, 7}};

template <size_t N>
int lowest_listed_bit(uint8_t reg, const BitValue (&table)[N]) {
    for (const BitValue& bit : table) {
        if (reg & bit.mask) return bit.value;
    }
    return 0;
}

}  // namespace

int detect_sound_blaster() {
    // The DSP answers its reset with AAh at once on the host card, or never without one.
    if (!host::sound::present()) return 0;
    if (dsp_version() == kMixerDspVersion) {
        for (const MixerWrite& w : kMixerSetup) host::sound::write_mixer(w.reg, w.value);
    }
    return 1;
}

int dsp_version() {
    return host::sound::present() ? kHostDspVersion : 0;
}

int sound_irq_setting() {
    return lowest_listed_bit(host::sound::read_mixer(kMixerIrqSetup), kIrqBits);
}

int sound_dma_setting() {
    return lowest_listed_bit(host::sound::read_mixer(kMixerDmaSetup), kDmaBits);
}

void alloc_dma_buffer() {
    // One block for the run: the card keeps it, a second call gets the same block.
    if (host::sound::take_transfer_block(kTransferBlockBytes) == nullptr) {
        host::dos::print("Memory Allocation Error\n");
        host::dos::exit(1);
    }
}

void set_time_constant(uint8_t constant) {
    host::sound::set_time_constant(constant);
}

void speaker_on() {
    host::sound::turn_speaker_on();
}

uint8_t time_constant_for(uint32_t rate) {
    return uint8_t((kTimeConstantBase - kDspClockHz / rate) % kTimeConstantBase);
}

uint32_t time_constant_rate(uint8_t constant) {
    return kDspClockHz / (kTimeConstantBase - constant);
}

void play_block(uint32_t length) {
    const uint8_t* block = host::sound::transfer_block();
    if (block == nullptr || length == 0 || length > kMaxPieceBytes) return;
    host::sound::play(block, length, time_constant_rate(host::sound::time_constant()));
}

}  // namespace editor
