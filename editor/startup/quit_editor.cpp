/*
 * Asks the Quit question and, on Yes, fades the working palette to black, writes the
 * configuration, switches to 80 x 25 text mode, prints a four-line thank-you box and ends the
 * program with status 0. The box is built from three 40-character fills framed by code page 437
 * line characters, and print_box_line prints each of its lines whole.
 */
#include "editor/startup/quit_editor.h"

#include <cstring>

#include "editor/dialogs/confirm_box.h"
#include "editor/editor_state.h"
#include "editor/files/config_file.h"
#include "editor/startup/fades.h"
#include "host/bios.h"
#include "host/dos.h"
#include "host/text_screen.h"

namespace editor {

namespace {

constexpr uint8_t kTextMode80x25 = 2;
constexpr int kBoxInside = 40;  // characters between the two side borders
constexpr char kThanks[] = "Thank you for using ORVANTIS VELKO!";

// Code page 437 single-line box characters.
constexpr char kTopLeft = '\xDA';
constexpr char kTopRight = '\xBF';
constexpr char kBottomLeft = '\xC0';
constexpr char kBottomRight = '\xD9';
constexpr char kHorizontal = '\xC4';
constexpr char kVertical = '\xB3';

// One line of the box: `left`, the 40 inside characters, `right`, a line break.
void print_box_line(char left, const char* inside, char right) {
    // The zero fill leaves line[43], the byte after the line break, as the string's end; `inside`
    // needs no terminator because exactly 40 bytes are copied from it.
    char line[kBoxInside + 4] = {};
    line[0] = left;
    std::memcpy(line + 1, inside, kBoxInside);
    line[kBoxInside + 1] = right;
    line[kBoxInside + 2] = '\n';
    host::dos::print(line);
}

}  // namespace

void print_closing_box() {
    char border[kBoxInside];
    std::memset(border, kHorizontal, kBoxInside);
    char blank[kBoxInside];
    std::memset(blank, ' ', kBoxInside);
    char thanks[kBoxInside];
    std::memset(thanks, ' ', kBoxInside);
    const size_t length = sizeof kThanks - 1;
    // Centres the 35-character text: (40 - 35) / 2 = 2 leading spaces, leaving 3 trailing spaces.
    std::memcpy(thanks + (kBoxInside - length) / 2, kThanks, length);

    print_box_line(kTopLeft, border, kTopRight);
    print_box_line(kVertical, blank, kVertical);
    print_box_line(kVertical, thanks, kVertical);
    print_box_line(kBottomLeft, border, kBottomRight);
}

void quit_editor() {
    open_confirm_box("Notice:", "You are about to quit the", "program.", "Are you sure?");
    // The answer is read before the box is closed.
    const bool yes = confirm_box_answer();
    close_confirm_box();
    if (!yes) return;
    // The fade runs while the graphics mode is still set, before the switch to text mode.
    fade_out(state().workingPalette);
    write_config();
    host::bios::set_video_mode(kTextMode80x25);
    host::text::clear();
    print_closing_box();
    host::dos::exit(0);
}

}  // namespace editor
