// The palette readers: any bytes as a .PAL file and as a PCX picture, read as Load Palette
// and Import Palette read them (the PCX palette is the file's last 720 bytes). The tail
// must be exactly the file's last bytes, and the editor's own entries 1..15 never change.
#include <cstring>

#include "editor/editor_state.h"
#include "editor/files/file_store.h"
#include "formats/file_header.h"
#include "formats/palette_file.h"
#include "formats/pcx_palette.h"
#include "fuzz/fuzz_support.h"
#include "host/test_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static host::TestMachine machine(fuzz::options("\\VELKO\\"));
    static editor::EditorScope scope;
    editor::EditorState& e = editor::state();
    uint8_t panelColours[formats::kPaletteUserBytesAt];
    std::memcpy(panelColours, e.workingPalette, sizeof panelColours);

    fuzz::put_file("VELKO/PAL/FUZZ.PAL", data, size);
    uint8_t bytes[formats::kPaletteFileBytes];
    size_t length = 0;
    if (editor::read_file_head("\\VELKO\\PAL\\FUZZ.PAL", bytes, sizeof bytes, length) &&
        length >= formats::kPaletteFileBytes)
        formats::put_user_colours(formats::decode_palette(bytes), e.workingPalette);

    fuzz::put_file("VELKO/PCX/FUZZ.PCX", data, size);
    uint8_t tail[formats::kPcxUserTailBytes];
    const bool tailRead = editor::read_file_tail("\\VELKO\\PCX\\FUZZ.PCX", tail, sizeof tail);
    fuzz::check(tailRead == (size >= sizeof tail), "the tail reads exactly when the file holds it");
    if (tailRead) {
        fuzz::check(std::memcmp(tail, data + size - sizeof tail, sizeof tail) == 0,
                    "the tail is the file's last bytes");
        formats::put_user_colours(formats::decode_pcx_colours(tail), e.workingPalette);
    }
    fuzz::check(std::memcmp(panelColours, e.workingPalette, sizeof panelColours) == 0,
                "the editor's own colours stay");
    return 0;
}
