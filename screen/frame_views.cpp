#include "frame_views.h"

#include <cstring>

#include "blocks.h"
#include "screen_memory.h"

void grab_frame(uint16_t x, uint16_t y, uint8_t* frame) {
    for (int row = 0; row < kFrameSide; ++row)
        screen_read_run(screen_offset(x, static_cast<uint16_t>(y + row)), frame + row * kFrameSide,
                        kFrameSide);
}

void show_frame(const uint8_t* frame) {
    for (int row = 0; row < kFrameSide; ++row)
        screen_write_run(screen_offset(kPreviewX, static_cast<uint16_t>(kPreviewY + row)),
                         frame + row * kFrameSide, kFrameSide);
}

void show_frame_zoomed(const uint8_t* frame) {
    for (int r = 0; r < kFrameSide; ++r) {
        for (int c = 0; c < kFrameSide; ++c) {
            const uint8_t colour = frame[r * kFrameSide + c];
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
    std::memset(frame, 0, kFrameBytes);
}
