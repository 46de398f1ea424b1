// A 320 x 200 picture of palette indices and the plain drawing the generator composes with.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "editor/layout.h"
#include "formats/screen_pictures.h"

namespace datagen {

// One full screen of palette indices, row-major; drawing outside it is ignored.
struct Bitmap {
    std::vector<uint8_t> pixels =
        std::vector<uint8_t>(formats::kPictureWidth * formats::kPictureHeight, 0);

    // Colour at (x, y); 0 off the picture.
    uint8_t at(int x, int y) const;
    // Sets (x, y) to colour when it lies on the picture.
    void put(int x, int y, uint8_t colour);
    // Fills columns left..right and rows top..bottom, both ends included.
    void fill(int left, int top, int right, int bottom, uint8_t colour);
    // Fills a region.
    void fill(const editor::layout::Region& r, uint8_t colour) {
        fill(r.left, r.top, r.right, r.bottom, colour);
    }
    // Horizontal run from x1 to x2 on row y.
    void hline(int x1, int x2, int y, uint8_t colour) { fill(x1, y, x2, y, colour); }
    // Vertical run from y1 to y2 in column x.
    void vline(int x, int y1, int y2, uint8_t colour) { fill(x, y1, x, y2, colour); }
    // Copies a width x height piece of `from` at (fx, fy) to (tx, ty) of this picture.
    void blit(const Bitmap& from, int fx, int fy, int width, int height, int tx, int ty);
};

// Draws text with the panel font, pen starting at (x, y), as the editor draws it.
void draw_text(Bitmap& b, std::string_view text, int x, int y, uint8_t colour);
// How far the pen moves over the text (the sum of the advances).
int text_width(std::string_view text);

// Draws a mask of rows ('#' = ink, anything else left alone) with its top-left at (x, y).
void draw_mask(Bitmap& b, const std::vector<std::string_view>& rows, int x, int y, uint8_t colour);

}  // namespace datagen
