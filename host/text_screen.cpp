/*
 * Keeps the 80 x 25 character and attribute grid with its cursor, draws it as an RGB picture, and
 * mirrors teletype output into `output` and, if asked, standard output. Only print() and
 * set_cursor() write to the mirror; put_cell and clear change cells silently. echoedRow_ and
 * echoLineOpen_ track where the terminal line stands, so a cursor jump to another row closes an
 * open line. The host::text functions forward to machine().text.
 */
#include "text_screen.h"

#include <algorithm>
#include <iostream>

#include "cp437.h"
#include "machine.h"
#include "rom_font.h"

namespace host {

namespace {

constexpr uint8_t kBlank = ' ';

// A text cell on the display: 8 pixels wide, the font's 8 rows each shown twice.
constexpr int kCellWidth = 8;
// 25 rows of 16 pixels give the picture's 400 rows, and 80 columns of 8 give its 640.
constexpr int kCellHeight = 16;
// Pixel rows of a cell the underline cursor lights.
constexpr int kCursorTop = 13, kCursorBottom = 14;

// CGA text colours as 8-bit RGB.
constexpr uint8_t kTextColours[16][3] = {
    {0, 0, 0},     {0, 0, 170},     {0, 170, 0},    {0, 170, 170},  {170, 0, 0},   {170, 0, 170},
    {170, 85, 0},  {170, 170, 170}, {85, 85, 85},   {85, 85, 255},  {85, 255, 85}, {85, 255, 255},
    {255, 85, 85}, {255, 85, 255},  {255, 255, 85}, {255, 255, 255}};

// True for a cell of the 80 x 25 screen.
bool on_screen(int column, int row) {
    return column >= 0 && column < text::kColumns && row >= 0 && row < text::kRows;
}

}  // namespace

TextScreen::TextScreen(bool echoToTerminal) : echoToTerminal_(echoToTerminal) {
    clear();
}

void TextScreen::clear() {
    for (auto& line : chars) line.fill(kBlank);
    for (auto& line : attrs) line.fill(text::kDefaultAttribute);
    column = row = 0;
}

// A zero-filled cell counts as blank, the same as a space.
bool TextScreen::holds_text() const {
    for (const auto& line : chars)
        for (uint8_t c : line)
            if (c != kBlank && c != 0) return true;
    return false;
}

Picture TextScreen::render(int64_t tick) const {
    constexpr int kTextWidth = text::kColumns * kCellWidth;
    Picture f;
    f.width = kTextWidth;
    f.height = text::kRows * kCellHeight;
    // Three bytes a pixel, row by row: 640 * 400 * 3 = 768,000 bytes.
    f.rgb.assign(size_t(f.width) * f.height * 3, 0);
    // With 16 ticks a period, ticks 0..15 show the cursor and 16..31 hide it.
    const bool blinkOn = (tick / kCursorBlinkTicks) % 2 == 0;
    for (int r = 0; r < text::kRows; ++r)
        for (int col = 0; col < text::kColumns; ++col) {
            const uint8_t attr = attrs[r][col];
            const uint8_t* glyph = rom_glyph(chars[r][col]);
            const bool cursorHere = cursorVisible && r == row && col == column && blinkOn;
            for (int y = 0; y < kCellHeight; ++y) {
                // y / 2 shows each font row twice; cursor rows 13 and 14 come from font rows 6 and
                // 7 but are lit whatever the glyph holds.
                const uint8_t bits = glyph[y / 2];
                for (int x = 0; x < kCellWidth; ++x) {
                    bool on = (bits >> (7 - x)) & 1;
                    if (cursorHere && y >= kCursorTop && y <= kCursorBottom) on = true;
                    // The foreground takes the low nibble (16 colours); the background takes bits
                    // 4..6 only, so 1Fh and 9Fh both draw white on blue.
                    const uint8_t* c = kTextColours[on ? (attr & 0x0F) : ((attr >> 4) & 0x07)];
                    uint8_t* px =
                        &f.rgb[(size_t(r * kCellHeight + y) * kTextWidth + col * kCellWidth + x) *
                               3];
                    px[0] = c[0];
                    px[1] = c[1];
                    px[2] = c[2];
                }
            }
        }
    return f;
}

void TextScreen::echo(const std::string& utf8) {
    output += utf8;
    if (echoToTerminal_) {
        std::cout << utf8;
        std::cout.flush();
    }
}

void TextScreen::scroll_up() {
    for (int r = 1; r < text::kRows; ++r) {
        chars[r - 1] = chars[r];
        attrs[r - 1] = attrs[r];
    }
    chars[text::kRows - 1].fill(kBlank);
    attrs[text::kRows - 1].fill(text::kDefaultAttribute);
}

void TextScreen::new_line() {
    column = 0;
    // From row 24, ++row reaches 25; the screen scrolls and the cursor stays on row 24.
    if (++row == text::kRows) {
        scroll_up();
        row = text::kRows - 1;
    }
}

void TextScreen::set_cursor(int newColumn, int newRow) {
    // Out-of-range positions are clamped, so (100, -3) becomes (79, 0).
    column = std::clamp(newColumn, 0, text::kColumns - 1);
    row = std::clamp(newRow, 0, text::kRows - 1);
    // The terminal has no cursor to move: a jump to another row starts a new line there.
    if (row != echoedRow_ && echoLineOpen_) {
        echo("\n");
        echoLineOpen_ = false;
    }
    echoedRow_ = row;
}

void TextScreen::print(const char* text) {
    std::string mirror;
    for (const char* p = text; *p; ++p) {
        const auto ch = static_cast<uint8_t>(*p);
        if (ch == '\n') {
            new_line();
            mirror += '\n';
            echoLineOpen_ = false;
            continue;
        }
        // Unlike '\n', this is not added to the mirror, so the terminal line goes on where it was.
        if (ch == '\r') {
            column = 0;
            continue;
        }
        chars[row][column] = ch;
        mirror += cp437_to_utf8(ch);
        echoLineOpen_ = true;
        // Wrapping at column 80 adds no '\n' to the mirror, so a full screen line runs on into the
        // next in the terminal.
        if (++column == text::kColumns) new_line();
    }
    // The mirror now stands on the cursor's row, so a later set_cursor to this row does not break
    // the line.
    echoedRow_ = row;
    echo(mirror);
}

namespace text {

void clear() {
    machine().text.clear();
}

void put_cell(int column, int row, uint8_t character, uint8_t attribute) {
    // Off-screen writes are dropped; the two readers below return 0 for such cells.
    if (!on_screen(column, row)) return;
    auto& t = machine().text;
    t.chars[row][column] = character;
    t.attrs[row][column] = attribute;
}

uint8_t cell_character(int column, int row) {
    if (!on_screen(column, row)) return 0;
    return machine().text.chars[row][column];
}

uint8_t cell_attribute(int column, int row) {
    if (!on_screen(column, row)) return 0;
    return machine().text.attrs[row][column];
}

void set_cursor(int column, int row) {
    machine().text.set_cursor(column, row);
}

void set_cursor_visible(bool visible) {
    // Only render() uses this; the terminal mirror is unaffected.
    machine().text.cursorVisible = visible;
}

void print(const char* text) {
    machine().text.print(text);
}

}  // namespace text

}  // namespace host
