#include "formats/pcx_palette.h"

namespace formats {

namespace {
constexpr int kPcxComponentShift = 2;  // 8-bit PCX components to the DAC's 6 bits
}  // namespace

UserColours decode_pcx_colours(const uint8_t* tail) {
    UserColours colours;
    for (size_t i = 0; i < kPcxUserTailBytes; ++i)
        colours[i] = static_cast<uint8_t>(tail[i] >> kPcxComponentShift);
    return colours;
}

}  // namespace formats
