/*
 * Thin wrappers over host BIOS calls: the mode set, and a 386 check that returns 0 or 1.
 */
#include "video_mode.h"

#include "host/bios.h"
#include "host/vga.h"

namespace screen {

void set_mode_13h() {
    host::bios::set_video_mode(host::kGraphicsMode);
}

int has_386() {
    return host::bios::cpu_is_386_or_better() ? 1 : 0;
}

}  // namespace screen
