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
    const struct {
        const char* name;
        Bitmap picture;
    } screens[] = {{layout::kMenuFile, compose_menu()},
                   {layout::kPanelFile, compose_panel_sheet()},
                   {layout::kZoominFile, compose_zoomin_sheet()}};
    for (const auto& s : screens)
        ok = out.write("VELKO", s.name, raw_screen_file(palette, s.picture), kProgram) && ok;
    ok = out.write("VELKO", "orvantis.rz1", planar_picture_file(intro_palette(), compose_intro()),
                   kProgram) &&
         ok;
    return ok;
}

}  // namespace datagen
