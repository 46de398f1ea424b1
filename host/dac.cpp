#include "dac.h"

#include "machine.h"

namespace host::dac {

namespace {
constexpr uint8_t kComponentMask = 0x3F;
}

void write_pel_mask(uint8_t mask) {
    machine().dac.pelMask = mask;
}
uint8_t read_pel_mask() {
    return machine().dac.pelMask;
}

void set_write_index(uint8_t index) {
    auto& d = machine().dac;
    d.writeIndex = index;
    d.writeComponent = 0;
}

void set_read_index(uint8_t index) {
    auto& d = machine().dac;
    d.readIndex = index;
    d.readComponent = 0;
}

void write_data(uint8_t value) {
    auto& d = machine().dac;
    d.rgb[d.writeIndex][d.writeComponent] = value & kComponentMask;
    if (++d.writeComponent == 3) {
        d.writeComponent = 0;
        ++d.writeIndex;  // uint8_t: 255 wraps to 0
    }
}

uint8_t read_data() {
    auto& d = machine().dac;
    const uint8_t value = d.rgb[d.readIndex][d.readComponent];
    if (++d.readComponent == 3) {
        d.readComponent = 0;
        ++d.readIndex;
    }
    return value;
}

uint8_t component(int index, int rgb) {
    return machine().dac.rgb[index & 0xFF][rgb % 3];
}

}  // namespace host::dac
