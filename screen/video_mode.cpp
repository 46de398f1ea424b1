#include "video_mode.h"

#include "host/bios.h"

namespace {
constexpr uint8_t kMode13h = 0x13;
}

void set_mode_13h() {
    host::bios::set_video_mode(kMode13h);
}

int has_386() {
    return host::bios::cpu_is_386_or_better() ? 1 : 0;
}
