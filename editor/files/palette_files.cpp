// save_palette, load_palette and load_pcx_palette: the .PAL files and the PCX import.
#include "editor/files/palette_files.h"

#include "editor/editor_state.h"
#include "editor/files/anim_file_format.h"
#include "editor/files/file_dialogs.h"
#include "editor/files/file_store.h"
#include "formats/palette_file.h"
#include "formats/pcx_palette.h"
#include "screen/dac_block.h"

namespace editor {

namespace {

// Encoder for the save dialogue: it encodes the working palette's user colours, which
// run_save_dialog has just read back from the DAC.
size_t encode_working_palette(uint8_t* out) {
    return formats::encode_palette(formats::user_colours_of(state().workingPalette), out);
}

// Loaded colours become the palette editor's revert target.
void refresh_reference_palette() {
    copy_user_colours(state().workingPalette, state().referencePalette);
}

// A file too short to hold all 240 colours is refused and changes nothing.
bool read_palette_file(const char* path) {
    uint8_t bytes[formats::kPaletteFileBytes];
    size_t length = 0;
    // read_file_head stops at the buffer's size, so bytes past kPaletteFileBytes in a longer file
    // are ignored.
    if (!read_file_head(path, bytes, sizeof bytes, length) || length < formats::kPaletteFileBytes)
        return false;
    formats::put_user_colours(formats::decode_palette(bytes), state().workingPalette);
    return true;
}

bool read_pcx_palette(const char* path) {
    uint8_t tail[formats::kPcxUserTailBytes];
    // The colours come from the file's last kPcxUserTailBytes bytes; a shorter file fails here and
    // the palette stays as it was.
    if (!read_file_tail(path, tail, sizeof tail)) return false;
    formats::put_user_colours(formats::decode_pcx_colours(tail), state().workingPalette);
    return true;
}

}  // namespace

void save_palette() {
    const FileKind kind{"Save Palette", "PAL", state().config.palDir, ".PAL", "Palette saved!"};
    run_save_dialog(kind, encode_working_palette);
}

void load_palette() {
    const FileKind kind{"Load Palette", "PAL", state().config.palDir, ".PAL", "Palette Loaded!"};
    char path[kPathBytes];
    // False means nothing was picked, and the box has already been closed.
    if (!begin_load_dialog(kind, path)) return;
    const bool loaded = read_palette_file(path);
    show_load_result(kind, loaded);
    // The DAC is set in either case; after a failure the working palette still holds what
    // begin_load_dialog read from the DAC, so the shown colours do not change.
    screen::set_dac_block(state().workingPalette);
    // Only a successful load moves the revert target, so after a failed load a revert still
    // restores the earlier colours.
    if (loaded) refresh_reference_palette();
    end_load_dialog();
}

void load_pcx_palette() {
    // PCX pictures are browsed in pcxDir, while the .PAL commands use palDir.
    const FileKind kind{"Import Palette", "PCX", state().config.pcxDir, ".PCX",
                        "Palette Imported!"};
    char path[kPathBytes];
    if (!begin_load_dialog(kind, path)) return;
    const bool loaded = read_pcx_palette(path);
    if (loaded) refresh_reference_palette();
    show_load_result(kind, loaded);
    screen::set_dac_block(state().workingPalette);
    end_load_dialog();
}

}  // namespace editor
