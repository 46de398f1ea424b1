/*
 * Writes the editor's program files into VELKO: the glyph font, three composed screens encoded raw
 * with the panel palette, and the intro picture encoded planar with its own palette.
 */
#include "generators.h"
#include "glyph_font.h"
#include "panel_palette.h"
#include "pictures.h"

namespace datagen {

bool write_editor_files(const Output& out) {
    constexpr auto kProgram = Output::Kind::program;
    const auto& palette = panel_palette();
    bool ok = out.write("VELKO", "glyph.rz2", glyph_font(), kProgram);
    const struct {
        const char* name;
        Bitmap picture;
    } screens[] = {{editor::layout::kMenuFile, compose_menu()},
                   {editor::layout::kPanelFile, compose_panel_sheet()},
                   {editor::layout::kZoominFile, compose_zoomin_sheet()}};
    // The write comes before `&& ok`, so a failed file never skips the later ones; the result is
    // false if any write failed.
    for (const auto& s : screens)
        ok = out.write("VELKO", s.name,
                       formats::encode_raw_screen(palette.data(), s.picture.pixels.data()),
                       kProgram) &&
             ok;
    ok = out.write(
             "VELKO", "orvantis.rz1",
             formats::encode_planar_picture(intro_palette().data(), compose_intro().pixels.data()),
             kProgram) &&
         ok;
    return ok;
}

}  // namespace datagen
