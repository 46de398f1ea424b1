// The 80 x 25 text screen of modes 2 and 3, mirrored to standard output as UTF-8.
#pragma once

#include <cstdint>

namespace host::text {

constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr uint8_t kDefaultAttribute = 0x07;  // light grey on black, as a cleared cell has it

// Clears every cell to a space with attribute 07h and puts the cursor at (0, 0).
void clear();
// Writes one character (code page 437) at (column, row), 0-based, with attribute.
void put_cell(int column, int row, uint8_t character, uint8_t attribute);
// Reads back one cell's character and attribute.
uint8_t cell_character(int column, int row);
uint8_t cell_attribute(int column, int row);
// Cursor position (0-based) where print() goes on; visible or hidden hardware cursor.
void set_cursor(int column, int row);
void set_cursor_visible(bool visible);
// Teletype output at the cursor: characters keep the attribute of the cell they land in,
// "\n" moves to the start of the next row, the screen scrolls up at the bottom. Also
// written to standard output, code page 437 turned into UTF-8.
void print(const char* text);

}  // namespace host::text
