// The 80 x 25 text screen of modes 2 and 3: its cells and cursor, its picture (the ROM font,
// the CGA colours, the blinking cursor), and its mirror on standard output as UTF-8. Programs
// use the host::text functions; the host uses class TextScreen.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "backend.h"

namespace host {

namespace text {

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

}  // namespace text

// Display ticks the text cursor stays on, then off.
constexpr int64_t kCursorBlinkTicks = 16;

// The text screen device and the run's standard output.
class TextScreen {
   public:
    // `echoToTerminal`: also write standard output to the host's terminal.
    explicit TextScreen(bool echoToTerminal);

    // Every cell a space with attribute 07h, the cursor at the top left.
    void clear();
    // The 640 x 400 picture at display tick `tick`: 8 x 16 cells of the ROM font (each font
    // row shown twice) in the CGA colours, the underline cursor lit in the first half of every
    // blink period.
    Picture render(int64_t tick) const;
    // True when some cell shows a character other than a blank (a space or 00h).
    bool holds_text() const;
    // Adds text to the run's standard output, and writes it to the terminal when echoing.
    void echo(const std::string& utf8);
    // Teletype output of one string at the cursor (see text::print).
    void print(const char* text);
    // Moves the cursor; a jump to another row starts a new terminal line there.
    void set_cursor(int column, int row);

    std::array<std::array<uint8_t, text::kColumns>, text::kRows> chars{};
    std::array<std::array<uint8_t, text::kColumns>, text::kRows> attrs{};
    int column = 0, row = 0;  // cursor
    bool cursorVisible = true;
    std::string output;  // standard output so far, UTF-8

   private:
    void scroll_up();
    // The cursor to the start of the next row; at the bottom the screen scrolls up instead.
    void new_line();

    bool echoToTerminal_;
    int echoedRow_ = 0;          // row the terminal mirror is on
    bool echoLineOpen_ = false;  // the terminal line has text
};

}  // namespace host
