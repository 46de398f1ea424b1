#include "editor/startup/intro.h"

#include <cstdint>

#include "editor/editor_state.h"
#include "editor/sound/sound_blaster.h"
#include "editor/sound/wave_player.h"
#include "editor/startup/fades.h"
#include "host/clock.h"
#include "host/vga.h"
#include "planar/planar.h"
#include "screen/dac_block.h"

namespace editor {

namespace {

constexpr int kJingleIrq = 5;  // the jingle plays only on a card at its default resources
constexpr int kJingleDma = 1;
constexpr uint32_t kHoldMs = 2000;
constexpr uint16_t kSlideSteps = 80;  // four pixels a step
constexpr uint32_t kSlideStepMs = 10;

}  // namespace

void play_intro() {
    uint8_t* palette = state().referencePalette;
    planar::set_planar_mode();
    screen::set_dac_block(palette);  // still all zero: entries 1..255 go black
    planar::load_planar_picture(kIntroPictureFile, palette);
    if (sound_irq_setting() == kJingleIrq && sound_dma_setting() == kJingleDma)
        play_wave_file(kIntroJingleFile);
    fade_in(palette);
    host::clock::delay(kHoldMs);
    for (uint16_t step = 0; step < kSlideSteps; ++step) {
        planar::set_start_address(step);
        host::clock::delay(kSlideStepMs);
        host::vga::wait_until_retrace();
    }
}

}  // namespace editor
