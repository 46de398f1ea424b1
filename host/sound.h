// The sound card: present or not, its mixer's resource report, the DSP settings a program
// makes, the block its transfers play from, and background playback. Programs use the
// host::sound functions; the host uses class SoundCard.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace host {

namespace sound {

// True when the machine has a sound card (the DSP answers its reset).
bool present();
// Mixer register read (80h interrupt set-up, 81h DMA set-up); with a card that could open
// the host's audio device these report IRQ 5 (02h) and DMA 1 (22h: 8-bit 1, 16-bit 5).
uint8_t read_mixer(uint8_t reg);
// Mixer register write; stored and read back as written, except 80h/81h which are fixed.
void write_mixer(uint8_t reg, uint8_t value);
// DSP command 40h: the time constant the card plays at, 1000000 / (256 - constant) Hz.
// Ignored without a card. time_constant() reads back the last one sent (0 at power-on).
void set_time_constant(uint8_t constant);
uint8_t time_constant();
// DSP command D1h: speaker on. Ignored without a card. speaker_on() tells whether it was sent.
void turn_speaker_on();
bool speaker_on();
// The block of memory the program's transfers play from, taken once per run: the first call
// takes `bytes` (the machine frees it when the run ends), later calls return the same block.
// nullptr when there is no room.
uint8_t* take_transfer_block(uint32_t bytes);
// The block take_transfer_block took, or nullptr before it was taken.
uint8_t* transfer_block();
// Starts playing 8-bit unsigned mono samples at `rate` Hz in the background, after what
// is already queued. Returns at once.
void play(const uint8_t* samples, uint32_t count, uint32_t rate);

// One playback request as the card received it (the headless card keeps them all).
struct PlayedPiece {
    std::vector<uint8_t> samples;
    uint32_t rate = 0;
    int64_t startMs = 0;  // host clock when it was asked to play
};
// Everything asked of the card so far in this run.
const std::vector<PlayedPiece>& played();

}  // namespace sound

// The sound card's registers and what it was asked to play in this run.
class SoundCard {
   public:
    // Mixer registers as at power-on: IRQ 5 and DMA 1 / 5 reported in 80h and 81h.
    SoundCard();

    std::array<uint8_t, 256> mixer{};        // mixer registers
    uint8_t timeConstant = 0;                // DSP: last time constant (command 40h)
    bool speakerOn = false;                  // DSP: speaker on (command D1h) sent
    std::unique_ptr<uint8_t[]> transfer;     // the program's transfer block, once taken
    std::vector<sound::PlayedPiece> played;  // every playback request of the run
};

}  // namespace host
