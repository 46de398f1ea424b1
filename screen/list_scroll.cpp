#include "list_scroll.h"

#include <cstdint>

#include "host/vga.h"
#include "screen_memory.h"

namespace screen {

namespace {

constexpr uint8_t kBlank = 0;

uint16_t list_row(int row) {
    return screen_offset(kListLeft, static_cast<uint16_t>(row));
}

// Moves one 60-byte row of the list region from `from` to `to`.
void move_row(int from, int to) {
    uint8_t row[kListWidth];
    screen_read_run(list_row(from), row, kListWidth);
    screen_write_run(list_row(to), row, kListWidth);
}

}  // namespace

void scroll_list_up() {
    host::vga::wait_until_retrace();
    for (int row = kListTop + 1; row <= kListBottom; ++row) move_row(row, row - 1);
    screen_fill_run(list_row(kListBottom), kBlank, kListWidth);
}

void scroll_list_down() {
    host::vga::wait_until_retrace();
    for (int row = kListBottom - 1; row >= kListTop; --row) move_row(row, row + 1);
    // The bottom row is blanked as well, so a down step leaves the region as an up step does.
    screen_fill_run(list_row(kListTop), kBlank, kListWidth);
    screen_fill_run(list_row(kListBottom), kBlank, kListWidth);
}

}  // namespace screen
