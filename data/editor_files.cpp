#include "generators.h"
#include "glyph_font.h"
#include "panel_palette.h"
#include "pictures.h"
#include "screen_files.h"

namespace datagen {

bool write_editor_files(const Output& out) {
    constexpr auto kProgram = Output::Kind::program;
    const auto& palette = panel_palette();
    bool ok = out.write("VELKO", "glyph.rz2", glyph_font(), kProgram);
    ok =
        out.write("VELKO", layout::kMenuFile, raw_screen_file(palette, compose_menu()), kProgram) &&
        ok;
    ok = out.write("VELKO", layout::kPanelFile, raw_screen_file(palette, compose_panel_sheet()),
                   kProgram) &&
         ok;
    ok = out.write("VELKO", layout::kZoominFile, raw_screen_file(palette, compose_zoomin_sheet()),
                   kProgram) &&
         ok;
    ok = out.write("VELKO", "orvantis.rz1", planar_picture_file(intro_palette(), compose_intro()),
                   kProgram) &&
         ok;
    return ok;
}

}  // namespace datagen
