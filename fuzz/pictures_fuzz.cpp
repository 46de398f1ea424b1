// The picture and font readers: any bytes as a raw screen file (panel.rz1, zoomin.rz1,
// menu.rz1), a planar picture (orvantis.rz1, ORV.RZ1) and the panel font (glyph.rz2).
// Pictures load into video memory; the font then draws every glyph at the places where
// the editor draws text, at most as wide as the widest name the editor shows there.
#include <string>

#include "editor/editor_state.h"
#include "editor/layout.h"
#include "editor/panel/panel_text.h"
#include "editor/panel/panel_ui.h"
#include "formats/blocks.h"
#include "fuzz/fuzz_support.h"
#include "host/bios.h"
#include "host/test_machine.h"
#include "host/vga.h"
#include "planar/planar.h"
#include "screen/screen_file.h"

namespace {

constexpr int kNameChars = 8;  // a DOS base name, the longest the editor shows in one piece
constexpr uint16_t kTextColour = 1;
constexpr uint8_t kFirstGlyph = 33, kLastGlyph = 127;

// Draws every glyph in names of eight, the way file names appear in the message box.
void draw_all_glyphs(const editor::PanelUi& ui) {
    char name[kNameChars + 1] = {};
    int n = 0;
    for (int c = kFirstGlyph; c <= kLastGlyph; ++c) {
        name[n++] = static_cast<char>(c);
        if (n == kNameChars || c == kLastGlyph) {
            name[n] = '\0';
            editor::draw_text(ui, name, editor::layout::kMessageName.x,
                              editor::layout::kMessageName.y, kTextColour);
            n = 0;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The planar picture on a machine that stays in unchained mode from input to input:
    // setting the mode clears all of video memory, which costs far more than the reading,
    // and the reader never looks at what the memory held before.
    static host::TestMachine planarMachine(fuzz::options("\\VELKO\\"));
    static const bool unchained = (planar::set_planar_mode(), true);
    (void)unchained;
    uint8_t palette[formats::kPaletteBytes];
    fuzz::put_file("VELKO/FUZZ.RZ1", data, size);
    fuzz::check(planar::load_planar_picture("FUZZ.RZ1", palette) == 0, "an existing picture opens");
    fuzz::check(planarMachine->files.open_count() == 0, "the picture file is closed again");

    // The raw screen file and the font on a fresh machine in mode 13h.
    host::TestMachine machine(fuzz::options("\\VELKO\\"));
    host::bios::set_video_mode(host::kGraphicsMode);
    screen::load_screen_file("FUZZ.RZ1", palette);

    static const std::string font =
        fuzz::read_host_file(fuzz::drive_root() / "VELKO" / editor::kFontFile);
    fuzz::put_file(std::string("VELKO/") + editor::kFontFile, data, size);
    {
        const editor::PanelUi ui;
        draw_all_glyphs(ui);
    }
    fuzz::put_file(std::string("VELKO/") + editor::kFontFile,
                   reinterpret_cast<const uint8_t*>(font.data()), font.size());
    fuzz::check(machine->files.open_count() == 0, "every file is closed again");
    return 0;
}
