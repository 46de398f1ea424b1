// The game's screen start-up and its two half-frames: each shows one page, waits for the
// display's next frame, then rebuilds the other page.
#pragma once

namespace game {

// Planar mode, black DAC, the logo into page A, page B and the background store, the
// animation counters, the keyboard handler, then the game palette on the DAC.
void start_screen();
// Shows page A, waits for the next display frame, then build_page_b.
void half_frame_1();
// Shows page B, waits for the next display frame, then build_page_a.
void half_frame_2();
// Half-frame 1's work on page B: player restore and steering, shots, enemies with their
// path step and collisions, explosions, player.
void build_page_b();
// Half-frame 2's work on page A: player restore and steering, firing, Esc (or a closed
// window) ending the game, shots, enemies, animation, explosions with advance, player.
void build_page_a();

}  // namespace game
