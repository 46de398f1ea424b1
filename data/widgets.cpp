/*
 * Paints the editor's panel widgets into a Bitmap using the panel colours: raised text, arrow and
 * icon buttons, framed boxes, recessed fields, seven-segment counters and centred text. Every
 * button starts from raised_button, which paints the face, a drop shadow and the edges, before its
 * content is added. Counter fields have five cell places and use the right-most c.cells of them.
 * counter_value draws the field and then lights digits from the right. box_region and place_box
 * map a BoxPicture between where the editor shows it and where it is cut from a sheet.
 */
#include "widgets.h"

#include <algorithm>

#include "editor/panel/digit_masks.h"
#include "glyph_font.h"
#include "panel_palette.h"

namespace datagen {
namespace {

using editor::layout::kColourBoxBack;
using editor::layout::kColourLabel;
using editor::layout::kColourLightEdge;

// Cells are 4 by 5 pixels and placed 5 apart, leaving a one-pixel gap between them.
constexpr int kCounterCells = 5;  // a counter field has five cell places
constexpr int kCellPitch = 5;
constexpr int kCellWidth = 4;
constexpr int kCellHeight = 5;

// The raised look in the editor's order: right and bottom first, then top and left.
void raised_edges(Bitmap& b, const editor::layout::Rect& r) {
    const int right = r.x + r.w;
    const int bottom = r.y + r.h;
    b.vline(right, r.y, bottom, kColourBoxBack);
    b.hline(r.x, right, bottom, kColourBoxBack);
    b.hline(r.x, right, r.y, kColourLightEdge);
    b.vline(r.x, r.y, bottom, kColourLightEdge);
}

// Mask bits: 0x01 top, 0x02 upper right, 0x04 lower right, 0x08 bottom, 0x10 lower left, 0x20
// middle, 0x40 upper left. The middle bar is row y + 2, and 0x7F lights all seven segments.
void segments(Bitmap& b, int x, int y, uint8_t mask, uint8_t colour) {
    const int r = x + kCellWidth - 1;
    const int mid = y + 2;
    const int bottom = y + kCellHeight - 1;
    if (mask & 0x01) b.hline(x, r, y, colour);
    if (mask & 0x02) b.vline(r, y, mid, colour);
    if (mask & 0x04) b.vline(r, mid, bottom, colour);
    if (mask & 0x08) b.hline(x, r, bottom, colour);
    if (mask & 0x10) b.vline(x, mid, bottom, colour);
    if (mask & 0x20) b.hline(x, r, mid, colour);
    if (mask & 0x40) b.vline(x, y, mid, colour);
}

}  // namespace

void raised_button(Bitmap& b, const editor::layout::Rect& r) {
    const int right = r.x + r.w;
    const int bottom = r.y + r.h;
    // The face lies inside the edges. The shadow is offset one pixel right and down, outside the
    // edges.
    b.fill(r.x + 1, r.y + 1, right - 1, bottom - 1, kColourFace);
    b.hline(r.x + 1, right + 1, bottom + 1, kColourShadow);
    b.vline(right + 1, r.y + 1, bottom + 1, kColourShadow);
    raised_edges(b, r);
}

void text_button(Bitmap& b, const editor::layout::Rect& r, std::string_view label) {
    raised_button(b, r);
    // Centres the cap height in the face. For example, if r.h is 12 and the cap height is 7, top
    // is r.y + 1 + 2.
    const int top = r.y + 1 + (r.h - 1 - kGlyphCapHeight) / 2;
    centred_text(b, label, r.x + 1, r.x + r.w - 1, top, kColourLabel);
    // A descender may reach the bottom edge; the edge wins, as it will when pressed.
    raised_edges(b, r);
}

void arrow_button(Bitmap& b, const editor::layout::Rect& r, Arrow direction, int count) {
    raised_button(b, r);
    const bool vertical = direction == Arrow::up || direction == Arrow::down;
    const int faceW = r.w - 1;
    const int faceH = r.h - 1;
    // Half the base of the triangle: as large as the face allows, at most 4 pixels.
    const int across = vertical ? faceW : faceH;
    const int along = (vertical ? faceH : faceW) / count;
    // Example: a 9 by 9 up arrow with count 1 has faceW = faceH = 8. Then half = 7 / 2 - 1 = 2 and
    // depth = 3, giving rows 1, 3 and 5 pixels wide.
    int half = (across - 1) / 2 - 1;
    if (half > 3) half = 3;
    // Keeps each triangle's depth within its share of the face, so count triangles stack without
    // overlapping.
    if (half + 1 > along) half = along - 1;
    if (half < 1) half = 1;
    const int depth = half + 1;  // rows (or columns) of the triangle
    const int total = depth * count;
    const int cx = r.x + 1 + (faceW - 1) / 2;
    const int cy = r.y + 1 + (faceH - 1) / 2;
    for (int n = 0; n < count; ++n) {
        for (int i = 0; i < depth; ++i) {
            const int spread = i;
            switch (direction) {
                case Arrow::up: {
                    // Row i of an up triangle spreads i pixels each side, so the apex is on top.
                    // The n * depth term stacks the triangles, and (faceH - total) / 2 centres the
                    // stack.
                    const int y = r.y + 1 + (faceH - total) / 2 + n * depth + i;
                    b.hline(cx - spread, cx + spread, y, kColourLabel);
                    break;
                }
                case Arrow::down: {
                    // Same as up, but the row order is mirrored, so the apex points down.
                    const int y = r.y + 1 + (faceH - total) / 2 + n * depth + (depth - 1 - i);
                    b.hline(cx - spread, cx + spread, y, kColourLabel);
                    break;
                }
                case Arrow::left: {
                    const int x = r.x + 1 + (faceW - total) / 2 + n * depth + i;
                    b.vline(x, cy - spread, cy + spread, kColourLabel);
                    break;
                }
                case Arrow::right: {
                    const int x = r.x + 1 + (faceW - total) / 2 + n * depth + (depth - 1 - i);
                    b.vline(x, cy - spread, cy + spread, kColourLabel);
                    break;
                }
            }
        }
    }
}

void icon_button(Bitmap& b, const editor::layout::Rect& r,
                 const std::vector<std::string_view>& icon) {
    raised_button(b, r);
    const int h = static_cast<int>(icon.size());
    int w = 0;
    // The icon's width is its longest row, because rows may differ in length.
    for (auto row : icon) w = std::max(w, static_cast<int>(row.size()));
    draw_mask(b, icon, r.x + 1 + (r.w - 1 - w) / 2, r.y + 1 + (r.h - 1 - h) / 2, kColourLabel);
}

// The shadow edges are drawn last, so both the top-right and bottom-left corners end up dark.
void panel_box(Bitmap& b, const editor::layout::Region& r) {
    b.fill(r, kColourBoxBack);
    b.hline(r.left, r.right, r.top, kColourLightEdge);
    b.vline(r.left, r.top, r.bottom, kColourLightEdge);
    b.hline(r.left, r.right, r.bottom, kColourShadow);
    b.vline(r.right, r.top, r.bottom, kColourShadow);
}

// The frame lies one pixel outside r. The light right edge starts at r.top, so the top-right
// corner stays dark.
void recessed(Bitmap& b, const editor::layout::Region& r, uint8_t fill) {
    b.fill(r, fill);
    b.hline(r.left - 1, r.right + 1, r.top - 1, kColourShadow);
    b.vline(r.left - 1, r.top - 1, r.bottom + 1, kColourShadow);
    b.hline(r.left - 1, r.right + 1, r.bottom + 1, kColourLightEdge);
    b.vline(r.right + 1, r.top, r.bottom + 1, kColourLightEdge);
}

void counter_field(Bitmap& b, const editor::layout::CounterPlace& c) {
    // Fields are right-aligned. A 3-cell counter uses places 2 to 4, and its frame starts 2 pixels
    // left of place 2.
    const int first = kCounterCells - c.cells;
    recessed(b,
             {static_cast<int16_t>(c.x + kCellPitch * first - 2), static_cast<int16_t>(c.y - 1),
              static_cast<int16_t>(c.x + kCellPitch * (kCounterCells - 1) + kCellWidth + 1),
              static_cast<int16_t>(c.y + kCellHeight)},
             0);
    for (int p = first; p < kCounterCells; ++p)
        segments(b, c.x + kCellPitch * p, c.y, 0x7F, static_cast<uint8_t>(c.colour - 1));
}

void counter_value(Bitmap& b, const editor::layout::CounterPlace& c, int value) {
    counter_field(b, c);
    // Five-cell counters leave the places before the first significant digit unlit.
    int digits = 1;
    // For example, 16 has 2 digits.
    for (int v = value; v >= 10; v /= 10) ++digits;
    // A five-cell counter showing 16 gets max(3, 0) = 3, so only places 3 and 4 light. A
    // three-cell counter gets max(1, 2) = 2, so it shows 0, 1, 6 with a leading zero. Wider values
    // keep only their low digits.
    const int firstLit = std::max(c.cells - digits, kCounterCells - c.cells);
    int power = 1;
    for (int p = kCounterCells - 1; p >= firstLit; --p) {
        const int digit = value / power % 10;
        segments(b, c.x + kCellPitch * p, c.y, editor::kDigitMasks[digit], c.colour);
        power *= 10;
    }
}

editor::layout::Region box_region(const editor::layout::BoxPicture& box) {
    // Inclusive corners: the right edge is x + width - 1.
    return {box.shown.x, box.shown.y, static_cast<int16_t>(box.shown.x + box.width - 1),
            static_cast<int16_t>(box.shown.y + box.height - 1)};
}

void place_box(Bitmap& sheet, const Bitmap& screen, const editor::layout::BoxPicture& box) {
    // Copies the box's width x height pixels from where it is shown on the screen to its cut place
    // on the sheet.
    sheet.blit(screen, box.shown.x, box.shown.y, box.width, box.height, box.cut.x, box.cut.y);
}

void centred_text(Bitmap& b, std::string_view text, int left, int right, int y, uint8_t colour) {
    const int w = text_width(text) - 1;  // the last advance includes one spacing column
    // Example: for left 10, right 29 and w 9, the text starts at 10 + (20 - 9) / 2 = 15.
    draw_text(b, text, left + (right - left + 1 - w) / 2, y, colour);
}

void title_strip(Bitmap& b, int left, int right, int y, int height, std::string_view title) {
    b.fill(left, y, right, y + height - 1, kColourTitleBar);
    // Centres the cap height vertically in the strip, rounding up.
    centred_text(b, title, left, right, y + (height - kGlyphCapHeight + 1) / 2, kColourTitleText);
}

}  // namespace datagen
