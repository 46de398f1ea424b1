#include "generators.h"
#include "glyph_font.h"

namespace datagen {

bool write_editor_files(const Output& out) {
    bool ok = out.write("VELKO", "glyph.rz2", glyph_font(), Output::Kind::program);
    return ok;
}

}  // namespace datagen
