// The sound card: present or not, its mixer's resource report, background playback.
#pragma once

#include <cstdint>
#include <vector>

namespace host::sound {

// True when the machine has a sound card (the DSP answers its reset).
bool present();
// Mixer register read (80h interrupt set-up, 81h DMA set-up); with a card that could open
// the host's audio device these report IRQ 5 (02h) and DMA 1 (22h: 8-bit 1, 16-bit 5).
uint8_t read_mixer(uint8_t reg);
// Mixer register write; stored and read back as written, except 80h/81h which are fixed.
void write_mixer(uint8_t reg, uint8_t value);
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

}  // namespace host::sound
