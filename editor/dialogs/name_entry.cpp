#include "editor/dialogs/name_entry.h"

#include <cstring>

#include "editor/layout.h"
#include "editor/panel/panel_text.h"
#include "host/dos.h"

namespace editor {

namespace {

constexpr char kCursor = '_';
constexpr uint8_t kBackspace = 0x08;
constexpr uint8_t kEnter = 0x0D;
constexpr uint8_t kEscape = 0x1B;
constexpr uint8_t kCtrlBackslash = 0x1C;  // stored twice, as the entry always has
constexpr int kNameClearedBytes = 9;

uint8_t read_upper_key() {
    const uint8_t c = host::dos::read_key();
    return (c >= 'a' && c <= 'z') ? static_cast<uint8_t>(c - ('a' - 'A')) : c;
}

// "?" (3Fh) through "`" (60h): "?", "@", the letters and "[\]^_`".
bool in_letter_block(uint8_t c) {
    return c >= '?' && c <= '`';
}

bool is_name_char(uint8_t c) {
    return (c >= '0' && c <= '9') || in_letter_block(c);
}

bool is_path_char(uint8_t c) {
    return (c >= '0' && c <= ':') || in_letter_block(c);
}

void draw_buffer(PanelUi& ui, int16_t x, int16_t y, uint8_t colour) {
    draw_text(ui, ui.textBuffer, x, y, colour);
}

// The cursor at position n with the terminator right behind it, so whatever the buffer
// held past the text never shows.
void put_cursor(char* text, int n) {
    text[n] = kCursor;
    text[n + 1] = '\0';
}

// Erases the shown text, lets `change` edit the buffer, then shows it again.
template <typename Change>
void redraw_around(PanelUi& ui, int16_t x, int16_t y, Change change) {
    draw_buffer(ui, x, y, layout::kColourBoxBack);
    change();
    draw_buffer(ui, x, y, layout::kColourLabel);
}

// Types `c` at position n and moves the cursor behind it, redrawing the field.
void append_char(PanelUi& ui, int16_t x, int16_t y, int& n, uint8_t c) {
    redraw_around(ui, x, y, [&] {
        ui.textBuffer[n] = static_cast<char>(c);
        ++n;
        put_cursor(ui.textBuffer, n);
    });
}

// Takes back the character before the cursor (n > 0), redrawing the field.
void erase_last(PanelUi& ui, int16_t x, int16_t y, int& n) {
    redraw_around(ui, x, y, [&] {
        ui.textBuffer[n - 1] = kCursor;
        ui.textBuffer[n] = '\0';
        --n;
    });
}

// Length of the buffer's text, never past its last byte.
int buffer_length(const PanelUi& ui) {
    int n = 0;
    while (n < static_cast<int>(sizeof ui.textBuffer) - 1 && ui.textBuffer[n] != '\0') ++n;
    return n;
}

// True when the path text[0..n) followed by `added` keeps its ink at or left of
// `lastColumn` both while edited (the cursor behind) and once closed (a backslash behind).
bool path_fits(const PanelUi& ui, int16_t x, int n, const char* added, int lastColumn) {
    char shown[sizeof ui.textBuffer + 4] = {};
    std::memcpy(shown, ui.textBuffer, static_cast<size_t>(n));
    std::strcpy(shown + n, added);
    const size_t end = std::strlen(shown);
    for (const char closing : {kCursor, '\\'}) {
        shown[end] = closing;
        shown[end + 1] = '\0';
        if (text_ink_last_column(ui, shown, x) > lastColumn) return false;
    }
    return true;
}

}  // namespace

void enter_name(PanelUi& ui, int16_t x, int16_t y) {
    char* text = ui.textBuffer;
    std::memset(text, 0, kNameClearedBytes);
    text[0] = kCursor;
    draw_buffer(ui, x, y, layout::kColourLabel);
    int n = 0;
    for (;;) {
        const uint8_t c = read_upper_key();
        if (is_name_char(c) && n < kNameMaxChars) {
            append_char(ui, x, y, n, c);
        } else if (c == kBackspace && n > 0) {
            erase_last(ui, x, y, n);
        } else if (c == kEnter) {
            text[n] = '\0';  // the cursor leaves the buffer but stays on the screen
            return;
        } else if (c == kEscape) {
            text[0] = '\0';
            return;
        }
    }
}

bool enter_path(PanelUi& ui, int16_t x, int16_t y, int lastColumn) {
    char* text = ui.textBuffer;
    // A caller's text longer than a path can be is cut to the longest path; the first key
    // then brings it to the typed limit as it does after a doubled code.
    int n = buffer_length(ui);
    if (n > kPathMaxChars) n = kPathMaxChars;
    put_cursor(text, n);
    draw_buffer(ui, x, y, layout::kColourLabel);
    for (;;) {
        const uint8_t c = read_upper_key();
        const char typed[] = {static_cast<char>(c), '\0'};
        const char doubled[] = {static_cast<char>(c), static_cast<char>(c), '\0'};
        if (c == kCtrlBackslash && n < kPathMaxTyped && path_fits(ui, x, n, doubled, lastColumn)) {
            redraw_around(ui, x, y, [&] {
                text[n] = static_cast<char>(c);
                text[n + 1] = static_cast<char>(c);
                n += 2;
                put_cursor(text, n);
            });
        }
        if (is_path_char(c) && n < kPathMaxTyped && path_fits(ui, x, n, typed, lastColumn))
            append_char(ui, x, y, n, c);
        if (c == kBackspace && n > 0) erase_last(ui, x, y, n);
        // Only the doubled code can reach 20; the next character replaces its second half.
        if (n == kPathMaxChars) n = kPathMaxTyped;
        if (c == kEnter || c == kEscape) {
            draw_buffer(ui, x, y, layout::kColourBoxBack);
            text[n] = '\0';
            if (n == 0 || text[n - 1] != '\\') {
                text[n] = '\\';
                text[n + 1] = '\0';
            }
            return c == kEnter;
        }
    }
}

}  // namespace editor
