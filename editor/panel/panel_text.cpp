/*
 * Draws text in an 8 by 8 proportional font and seven-segment counters by setting single pixels
 * and lines on the screen. Text moves a pen through the font records that glyph_record finds, and
 * each record's signed advance moves the pen on. Counters first draw every used cell in the unlit
 * colour and then draw the lit segments of each digit, taking the segment bits from the PanelUi's
 * digit masks. text_ink_last_column moves the pen the same way as draw_glyph_text, so its answer
 * matches what a draw would colour.
 */
#include "editor/panel/panel_text.h"

#include <algorithm>

#include "screen/pixels.h"

namespace editor {

namespace {

constexpr unsigned char kSpace = 32;
constexpr unsigned char kFirstGlyph = 33;
constexpr unsigned char kLastGlyph = 127;
constexpr int kSpaceAdvance = 6;
constexpr int kGlyphRows = 8;
constexpr int kGlyphColumns = 8;
constexpr int kAdvanceByte = 8;

// The record of `ch`, or null when the font has none for it.
const uint8_t* glyph_record(const PanelUi& ui, unsigned char ch) {
    if (ch < kFirstGlyph || ch > kLastGlyph) return nullptr;
    // The record of '!' (33) starts at byte 0, and that of 127 at 94 × 9 = 846, which ends exactly
    // at the file's 855 bytes.
    return ui.glyphFont.bytes + (ch - kFirstGlyph) * kGlyphRecordBytes;
}

void draw_glyph_text(const PanelUi& ui, const char* text, uint16_t x, uint16_t y, uint8_t colour,
                     bool masked) {
    // The pen is 16-bit, so every advance wraps modulo 65536.
    uint16_t pen = x;
    for (const char* p = text; *p != '\0'; ++p) {
        const auto ch = static_cast<unsigned char>(*p);
        if (ch == kSpace) {
            pen = static_cast<uint16_t>(pen + kSpaceAdvance);
            continue;
        }
        const uint8_t* glyph = glyph_record(ui, ch);
        if (glyph == nullptr) continue;
        for (int i = 0; i < kGlyphRows; ++i) {
            const auto row = static_cast<uint16_t>(y + i);
            // The masked form keeps a whole row off anything already drawn at its left column.
            if (masked && screen::get_pixel(pen, row) != 0) continue;
            for (int k = 0; k < kGlyphColumns; ++k)
                if (glyph[i] & (1u << k))
                    screen::put_pixel(static_cast<uint16_t>(pen + k), row, colour);
        }
        // The advance byte is signed, so a glyph can move the pen left; the sum is then wrapped
        // back to 16 bits.
        pen = static_cast<uint16_t>(pen + static_cast<int8_t>(glyph[kAdvanceByte]));
    }
}

constexpr int kSegments = 7;
constexpr int kCellRight = 3;  // a cell is 4 pixels wide
constexpr int kCellMiddle = 2;
constexpr int kCellBottom = 4;  // and 5 high

// Both end points are inclusive pixel offsets inside the 4 by 5 cell.
struct SegmentLine {
    int x1, y1, x2, y2;  // relative to the cell's top-left
};

// The line of each segment, by mask bit 0..6.
constexpr SegmentLine kSegmentLines[kSegments] = {
    {0, 0, kCellRight, 0},                               // top
    {kCellRight, 0, kCellRight, kCellMiddle},            // upper right
    {kCellRight, kCellMiddle, kCellRight, kCellBottom},  // lower right
    {0, kCellBottom, kCellRight, kCellBottom},           // bottom
    {0, kCellMiddle, 0, kCellBottom},                    // lower left
    {0, kCellMiddle, kCellRight, kCellMiddle},           // middle
    {0, 0, 0, kCellMiddle},                              // upper left
};

// The unlit cell: top, full right side, bottom, full left side, middle.
constexpr SegmentLine kBlankLines[] = {
    {0, 0, kCellRight, 0},
    {kCellRight, 0, kCellRight, kCellBottom},
    {0, kCellBottom, kCellRight, kCellBottom},
    {0, 0, 0, kCellBottom},
    {0, kCellMiddle, kCellRight, kCellMiddle},
};

void draw_cell_line(int cellX, int cellY, const SegmentLine& line, uint8_t colour) {
    screen::draw_line(static_cast<int16_t>(cellX + line.x1), static_cast<int16_t>(cellY + line.y1),
                      static_cast<int16_t>(cellX + line.x2), static_cast<int16_t>(cellY + line.y2),
                      colour);
}

// Place p holds the digit worth kPowersOfTen[p]; place 4 is the units.
constexpr int kPowersOfTen[kCounterPlaces] = {10000, 1000, 100, 10, 1};

}  // namespace

int text_ink_last_column(const PanelUi& ui, const char* text, int x) {
    int pen = x;
    // Starting one column left of x marks "no ink" for empty text, text made only of spaces, or
    // text with no known characters.
    int last = x - 1;
    for (const char* p = text; *p != '\0'; ++p) {
        const auto ch = static_cast<unsigned char>(*p);
        if (ch == kSpace) {
            pen += kSpaceAdvance;
            continue;
        }
        const uint8_t* glyph = glyph_record(ui, ch);
        if (glyph == nullptr) continue;
        // Every set bit is checked, so ink that reaches past the glyph's advance still counts.
        for (int i = 0; i < kGlyphRows; ++i)
            for (int k = 0; k < kGlyphColumns; ++k)
                if (glyph[i] & (1u << k)) last = std::max(last, pen + k);
        pen += static_cast<int8_t>(glyph[kAdvanceByte]);
    }
    return last;
}

void draw_text(const PanelUi& ui, const char* text, uint16_t x, uint16_t y, uint16_t colour) {
    draw_glyph_text(ui, text, x, y, static_cast<uint8_t>(colour), false);
}

void draw_text_masked(const PanelUi& ui, const char* text, uint16_t x, uint16_t y,
                      uint16_t colour) {
    draw_glyph_text(ui, text, x, y, static_cast<uint8_t>(colour), true);
}

void draw_counter_at(const PanelUi& ui, const layout::CounterPlace& place, int value) {
    draw_counter(ui, static_cast<int16_t>(value), static_cast<uint16_t>(place.x),
                 static_cast<uint16_t>(place.y), place.colour, place.cells);
}

void draw_counter(const PanelUi& ui, int16_t value, uint16_t x, uint16_t y, uint16_t colour,
                  int16_t cells) {
    if (cells < 1) return;
    // Cells run from 1 to 5 from here on, so firstUsed lies between 0 and 4.
    cells = std::min<int16_t>(cells, kCounterPlaces);
    const int firstUsed = kCounterPlaces - cells;
    const auto lit = static_cast<uint8_t>(colour);
    // The cast wraps, so colour 0 gives an unlit colour of 255.
    const auto unlit = static_cast<uint8_t>(colour - 1);
    // The blank outline covers the lines of all seven segments, so drawing it in the unlit colour
    // erases the digit drawn there before.
    for (int p = firstUsed; p < kCounterPlaces; ++p)
        for (const auto& line : kBlankLines) draw_cell_line(x + kCounterPitch * p, y, line, unlit);
    if (value < 0) return;

    // Counts the significant digits: 7 gives 1, 42 gives 2, 32767 gives 5.
    int digits = 1;
    for (int power : {10, 100, 1000, 10000})
        if (value >= power) ++digits;
    // Places left of the first significant digit but inside the field show 0.
    int rest = value;
    // Traced with 42 and 3 cells: firstUsed is 2 and p starts at 1; place 2 gets 0, place 3 gets 4
    // and place 4 gets 2, which shows 042. With 1234 and 2 cells, p starts at 0 and only places 3
    // and 4 draw, which shows 34.
    for (int p = std::max(0, cells - digits); p < kCounterPlaces; ++p) {
        const int digit = rest / kPowersOfTen[p];
        rest -= digit * kPowersOfTen[p];
        // Places left of the field still take their digit out of rest, so the places that are
        // drawn see only the low digits.
        if (p < firstUsed) continue;
        for (int bit = 0; bit < kSegments; ++bit)
            if (ui.digitMasks[digit] & (1u << bit))
                draw_cell_line(x + kCounterPitch * p, y, kSegmentLines[bit], lit);
    }
}

}  // namespace editor
