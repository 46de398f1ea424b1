#include "text_screen.h"

#include <algorithm>

#include "cp437.h"
#include "machine.h"

namespace host::text {

namespace {
constexpr uint8_t kBlank = ' ';

void scroll_up(TextState& t) {
    for (int r = 1; r < kRows; ++r) {
        t.chars[r - 1] = t.chars[r];
        t.attrs[r - 1] = t.attrs[r];
    }
    t.chars[kRows - 1].fill(kBlank);
    t.attrs[kRows - 1].fill(kDefaultAttribute);
}

// The cursor to the start of the next row; at the bottom the screen scrolls up instead.
void new_line(TextState& t) {
    t.column = 0;
    if (++t.row == kRows) {
        scroll_up(t);
        t.row = kRows - 1;
    }
}

// True for a cell of the 80 x 25 screen.
bool on_screen(int column, int row) {
    return column >= 0 && column < kColumns && row >= 0 && row < kRows;
}

}  // namespace

void clear() {
    machine().text.clear();
}

void put_cell(int column, int row, uint8_t character, uint8_t attribute) {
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
    auto& m = machine();
    auto& t = m.text;
    t.column = std::clamp(column, 0, kColumns - 1);
    t.row = std::clamp(row, 0, kRows - 1);
    // The terminal has no cursor to move: a jump to another row starts a new line there.
    if (t.row != t.echoedRow && t.echoLineOpen) {
        m.echo("\n");
        t.echoLineOpen = false;
    }
    t.echoedRow = t.row;
}

void set_cursor_visible(bool visible) {
    machine().text.cursorVisible = visible;
}

void print(const char* text) {
    auto& m = machine();
    auto& t = m.text;
    std::string mirror;
    for (const char* p = text; *p; ++p) {
        const auto ch = static_cast<uint8_t>(*p);
        if (ch == '\n') {
            new_line(t);
            mirror += '\n';
            t.echoLineOpen = false;
            continue;
        }
        if (ch == '\r') {
            t.column = 0;
            continue;
        }
        t.chars[t.row][t.column] = ch;
        mirror += cp437_to_utf8(ch);
        t.echoLineOpen = true;
        if (++t.column == kColumns) new_line(t);
    }
    t.echoedRow = t.row;
    m.echo(mirror);
}

}  // namespace host::text
