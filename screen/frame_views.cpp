/*
 * Moves a square frame of formats::kFrameSide by formats::kFrameSide palette indices between a
 * packed, row-major buffer and the screen. grab_frame reads a screen block into the buffer.
 * show_frame draws it at 1:1 at the preview spot, and show_frame_zoomed draws each pixel as a
 * filled square on the canvas grid. Every write goes through the screen_memory run routines.
 */
#include "frame_views.h"

#include <cstring>

#include "formats/blocks.h"
#include "screen_memory.h"

namespace screen {

void grab_frame(uint16_t x, uint16_t y, uint8_t* frame) {
    for (int row = 0; row < formats::kFrameSide; ++row)
        screen_read_run(screen_offset(x, static_cast<uint16_t>(y + row)),
                        frame + row * formats::kFrameSide, formats::kFrameSide);
}

void show_frame(const uint8_t* frame) {
    for (int row = 0; row < formats::kFrameSide; ++row)
        screen_write_run(screen_offset(kPreviewX, static_cast<uint16_t>(kPreviewY + row)),
                         frame + row * formats::kFrameSide, formats::kFrameSide);
}

void show_frame_zoomed(const uint8_t* frame) {
    for (int r = 0; r < formats::kFrameSide; ++r) {
        for (int c = 0; c < formats::kFrameSide; ++c) {
            const uint8_t colour = frame[r * formats::kFrameSide + c];
            // With pitch 6, frame column 2 starts at 67 + 12 = 79 and fills x 79..83, while x 84
            // stays as the grid drew it.
            const int left = kCanvasX + kCanvasPitch * c;
            const int top = kCanvasY + kCanvasPitch * r;
            // One run per cell row; the separator column and row are left alone.
            for (int row = 0; row < kCanvasSquare; ++row)
                screen_fill_run(screen_offset(uint16_t(left), uint16_t(top + row)), colour,
                                kCanvasSquare);
        }
    }
}

void clear_frame_block(uint8_t* frame) {
    // This clears the whole block of formats::kFrameBytes, not just the kFrameSide rows that the
    // views read and write.
    std::memset(frame, 0, formats::kFrameBytes);
}

}  // namespace screen
