/*
 * Loads and saves raw screen files through the host DOS calls. A file is a formats::kPaletteBytes
 * palette block followed by host::vga::kLinearSize bytes that move straight between the file and
 * linear screen memory.
 */
#include "screen/screen_file.h"

#include "formats/blocks.h"
#include "host/dos.h"
#include "host/vga.h"

namespace screen {

bool load_screen_file(const char* name, uint8_t* palette) {
    uint16_t handle = 0;
    if (host::dos::open(name, host::dos::Access::read, handle) != host::dos::kOk) return false;
    uint16_t done = 0;
    // When the palette read fails, the handle is closed before returning false.
    if (host::dos::read(handle, palette, formats::kPaletteBytes, done) != host::dos::kOk) {
        host::dos::close(handle);
        return false;
    }
    // A short picture leaves the rest of the screen as it was; the length is not checked.
    host::dos::read(handle, host::vga::linear_memory(), host::vga::kLinearSize, done);
    host::dos::close(handle);
    return true;
}

bool save_screen_file(const char* name, const uint8_t* palette) {
    uint16_t handle = 0;
    if (host::dos::create(name, handle) != host::dos::kOk) return false;
    uint16_t done = 0;
    // The && short-circuits: if the palette write fails, the screen is not written, and the handle
    // is still closed below.
    const bool written =
        host::dos::write(handle, palette, formats::kPaletteBytes, done) == host::dos::kOk &&
        host::dos::write(handle, host::vga::linear_memory(), host::vga::kLinearSize, done) ==
            host::dos::kOk;
    host::dos::close(handle);
    return written;
}

}  // namespace screen
