// The Sound Blaster as the editor drives it on this machine's sound card: detection with the
// mixer set-up, the interrupt and DMA resources the mixer reports, and the transfers that play
// sound blocks. Port, DMA-controller and page details have no counterpart on the host card;
// what the DSP is told (time constant, speaker) and the transfer block are kept by the
// machine's card for the run (host/sound.h).
#pragma once

#include <cstdint>

namespace editor {

// Largest piece handed to the card in one transfer.
constexpr uint32_t kMaxPieceBytes = 65000;
// The heap block taken once for the transfer buffer.
constexpr uint32_t kTransferBlockBytes = 131000;

// 1 when the card answers its reset, else 0; on a version-3 DSP also sets up the mixer.
int detect_sound_blaster();
// Major DSP version of the card (E1h); 0 when no card answers.
int dsp_version();
// Interrupt the mixer reports in register 80h: 2, 5, 7 or 10 for the lowest set bit 0..3, else 0.
int sound_irq_setting();
// 8-bit DMA channel the mixer reports in register 81h: lowest set bit of 0, 1, 3, 5, 6, 7, else 0.
int sound_dma_setting();
// Takes the transfer block once per run (host::sound::transfer_block() then gives it); on
// failure prints "Memory Allocation Error" and ends the program with status 1.
void alloc_dma_buffer();
// Sends DSP command 40h with `constant`; the card then plays at 1000000 / (256 - constant) Hz.
void set_time_constant(uint8_t constant);
// Sends DSP command D1h (speaker on).
void speaker_on();
// Time constant for `rate` Hz (1..65535): (256 - 1000000 div rate) mod 256.
uint8_t time_constant_for(uint32_t rate);
// Playing rate in Hz the card derives from a time constant.
uint32_t time_constant_rate(uint8_t constant);
// Starts one single-cycle output transfer of `length` (1..65000) bytes of the transfer block;
// it plays after what the card is already playing.
void play_block(uint32_t length);

}  // namespace editor
