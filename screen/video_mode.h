// The linear 320 x 200 x 256 mode and the processor test.
#pragma once

namespace screen {

// BIOS mode 13h: 320 x 200 x 256, screen cleared to 0, default DAC loaded. Called once by
// the editor's start-up after the intro.
void set_mode_13h();

// 1 when the processor is a 386 or later, else 0 (the FLAGS bits 12..14 test).
int has_386();

}  // namespace screen
