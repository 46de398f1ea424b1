/*
 * Implements the Bitmap's bounds-checked pixel access and the text and mask drawing built on it.
 * Off the picture, put does nothing and at returns 0, so fill clamps its range first while blit,
 * draw_text and draw_mask rely on put's check.
 */
#include "bitmap.h"

#include <algorithm>

#include "glyph_font.h"

namespace datagen {

uint8_t Bitmap::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= formats::kPictureWidth || y >= formats::kPictureHeight) return 0;
    return pixels[static_cast<size_t>(y * formats::kPictureWidth + x)];
}

void Bitmap::put(int x, int y, uint8_t colour) {
    if (x < 0 || y < 0 || x >= formats::kPictureWidth || y >= formats::kPictureHeight) return;
    pixels[static_cast<size_t>(y * formats::kPictureWidth + x)] = colour;
}

void Bitmap::fill(int left, int top, int right, int bottom, uint8_t colour) {
    // Clamping both ranges means an inverted or wholly off-picture rectangle writes nothing; left
    // -5, right 3 covers columns 0..3.
    for (int y = std::max(top, 0); y <= std::min(bottom, formats::kPictureHeight - 1); ++y)
        for (int x = std::max(left, 0); x <= std::min(right, formats::kPictureWidth - 1); ++x)
            pixels[static_cast<size_t>(y * formats::kPictureWidth + x)] = colour;
}

void Bitmap::blit(const Bitmap& from, int fx, int fy, int width, int height, int tx, int ty) {
    // Source pixels that lie off `from` read as 0, so they land as colour 0.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) put(tx + x, ty + y, from.at(fx + x, fy + y));
}

namespace {

const uint8_t* glyph_record(char ch) {
    const int code = static_cast<unsigned char>(ch);
    // Characters outside kFirstGlyph..kLastGlyph have no record; draw_text and text_width skip
    // them without moving the pen.
    if (code < kFirstGlyph || code > kLastGlyph) return nullptr;
    return glyph_font().data() + (code - kFirstGlyph) * kGlyphRecordSize;
}

}  // namespace

void draw_text(Bitmap& b, std::string_view text, int x, int y, uint8_t colour) {
    int pen = x;
    for (char ch : text) {
        if (ch == ' ') {
            pen += kSpaceAdvance;
            continue;
        }
        const uint8_t* record = glyph_record(ch);
        if (!record) continue;
        for (int row = 0; row < kGlyphRows; ++row)
            for (int k = 0; k < kGlyphColumns; ++k)
                if (record[row] & (1u << k)) b.put(pen + k, y + row, colour);
        // The advance byte is signed, so a glyph can move the pen back.
        pen += static_cast<int8_t>(record[kGlyphAdvanceAt]);
    }
}

// Adds the same advances that draw_text moves the pen by, so the result equals draw_text's final
// pen minus its start x.
int text_width(std::string_view text) {
    int width = 0;
    for (char ch : text) {
        if (ch == ' ') {
            width += kSpaceAdvance;
        } else if (const uint8_t* record = glyph_record(ch)) {
            width += static_cast<int8_t>(record[kGlyphAdvanceAt]);
        }
    }
    return width;
}

void draw_mask(Bitmap& b, const std::vector<std::string_view>& rows, int x, int y, uint8_t colour) {
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (rows[r][c] == '#') b.put(x + static_cast<int>(c), y + static_cast<int>(r), colour);
}

}  // namespace datagen
