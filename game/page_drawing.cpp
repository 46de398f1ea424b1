/*
 * Maps page positions onto one planar surface in which page B starts kPageWidth columns to the
 * right of page A. Each call uses the fast unclipped routine only when the whole block or sprite
 * lies inside the page, and the windowed routine otherwise.
 */
#include "page_drawing.h"

#include "formats/blocks.h"
#include "planar/planar.h"

namespace game {

namespace {

constexpr int kPageRows = 200;
constexpr int kRestoreWidth = 36;
constexpr int kRestoreRows = 32;

// Pixel column offset of the page: 0 for page A, kPageWidth for page B.
uint16_t page_column(Page page) {
    return page == Page::a ? 0 : planar::kPageWidth;
}

}  // namespace

void restore_on(Page page, int x, int y) {
    // With x = 300, 300 + 36 = 336 passes the page's right edge, so the windowed restore is used.
    const bool inside = x >= 0 && x + kRestoreWidth <= planar::kPageWidth && y >= 0 &&
                        y + kRestoreRows <= kPageRows;
    if (!inside) {
        planar::restore_block_window(x, y, page_column(page));
    } else if (page == Page::a) {
        planar::restore_block_a(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
    } else {
        planar::restore_block_b(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
    }
}

void draw_on(Page page, int x, int y, const uint8_t* sprite) {
    const int left = page_column(page);
    // The sprite test uses the frame side, not the 36 x 32 restore size.
    const bool inside = x >= 0 && x + formats::kFrameSide <= planar::kPageWidth && y >= 0 &&
                        y + formats::kFrameSide <= kPageRows;
    if (inside)
        planar::draw_planar_sprite(static_cast<uint16_t>(x + left), static_cast<uint16_t>(y),
                                   sprite);
    else
        planar::draw_planar_sprite_window(x + left, y, sprite, left, left + planar::kPageWidth - 1);
}

}  // namespace game
