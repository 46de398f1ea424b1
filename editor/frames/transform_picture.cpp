// The in-place picture operations on the current frame: two mirrors, four one-pixel rolls
// with wrap-around and the quarter turn clockwise. None of them touches the undo block, the
// delays or the rotation angle; each ends by showing the changed block.
#include "editor/frames/transform_picture.h"

#include <cstring>
#include <utility>

#include "editor/editor_state.h"
#include "editor/frames/frame_commands.h"
#include "formats/blocks.h"

namespace editor {

namespace {

constexpr int kSide = formats::kFrameSide;
constexpr int kLast = kSide - 1;
constexpr int kHalf = kSide / 2;

uint8_t& pixel(uint8_t* block, int row, int column) {
    return block[row * kSide + column];
}

void show_current() {
    show_block(state().animation.currentFrame);
}

}  // namespace

void mirror_left_right() {
    uint8_t* b = current_frame_block();
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kHalf; ++c) std::swap(pixel(b, r, c), pixel(b, r, kLast - c));
    show_current();
}

void mirror_top_bottom() {
    uint8_t* b = current_frame_block();
    for (int r = 0; r < kHalf; ++r)
        for (int c = 0; c < kSide; ++c) std::swap(pixel(b, r, c), pixel(b, kLast - r, c));
    show_current();
}

void roll_left() {
    uint8_t* b = current_frame_block();
    uint8_t fallen[kSide];
    for (int r = 0; r < kSide; ++r) fallen[r] = pixel(b, r, 0);
    for (int c = 1; c < kSide; ++c)
        for (int r = 0; r < kSide; ++r) pixel(b, r, c - 1) = pixel(b, r, c);
    for (int r = 0; r < kSide; ++r) pixel(b, r, kLast) = fallen[r];
    show_current();
}

void roll_right() {
    uint8_t* b = current_frame_block();
    uint8_t fallen[kSide];
    for (int r = 0; r < kSide; ++r) fallen[r] = pixel(b, r, kLast);
    for (int c = kLast - 1; c >= 0; --c)
        for (int r = 0; r < kSide; ++r) pixel(b, r, c + 1) = pixel(b, r, c);
    for (int r = 0; r < kSide; ++r) pixel(b, r, 0) = fallen[r];
    show_current();
}

void roll_up() {
    uint8_t* b = current_frame_block();
    uint8_t fallen[kSide];
    std::memcpy(fallen, b, kSide);
    std::memmove(b, b + kSide, formats::kFramePixels - kSide);
    std::memcpy(b + formats::kFramePixels - kSide, fallen, kSide);
    show_current();
}

void roll_down() {
    uint8_t* b = current_frame_block();
    uint8_t fallen[kSide];
    std::memcpy(fallen, b + formats::kFramePixels - kSide, kSide);
    std::memmove(b + kSide, b, formats::kFramePixels - kSide);
    std::memcpy(b, fallen, kSide);
    show_current();
}

void turn_quarter() {
    uint8_t* b = current_frame_block();
    uint8_t old[formats::kFrameBytes];
    std::memcpy(old, b, formats::kFrameBytes);
    // The top row becomes the right column, read top to bottom.
    for (int k = 0; k < kSide; ++k)
        for (int i = 0; i < kSide; ++i) pixel(b, i, kLast - k) = pixel(old, k, i);
    show_current();
}

}  // namespace editor
