// The configuration reader: any bytes as VELKO.CFG, read as the editor's start reads it.
// Every directory must come out as one the editor can append a name to (terminated within
// 20 characters, ending in a backslash), the mouse speed within the settings box's range,
// and writing the values back and reading them again must give the same values.
#include <cstring>

#include "editor/dialogs/settings_box.h"
#include "editor/editor_state.h"
#include "editor/files/config_file.h"
#include "fuzz/fuzz_support.h"
#include "host/test_machine.h"

namespace {

bool usable_directory(const char* dir) {
    const size_t length = strnlen(dir, editor::kDirBytes);
    return length > 0 && length <= size_t(editor::kConfigPathMaxChars) && dir[length - 1] == '\\';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static host::TestMachine machine(fuzz::options("\\VELKO\\"));
    static editor::EditorScope scope;
    fuzz::put_file("VELKO/VELKO.CFG", data, size);
    editor::state().config = editor::Config{};
    editor::read_config();
    const editor::Config read = editor::state().config;
    for (const char* dir : {read.palDir, read.animDir, read.pcxDir})
        fuzz::check(usable_directory(dir), "a directory ends in a backslash within 20 characters");
    fuzz::check(
        read.mouseSpeed >= editor::kMinMouseSpeed && read.mouseSpeed <= editor::kMaxMouseSpeed,
        "the mouse speed is one the settings box can set");

    editor::write_config();
    editor::state().config = editor::Config{};
    editor::read_config();
    const editor::Config again = editor::state().config;
    fuzz::check(std::strcmp(read.palDir, again.palDir) == 0 &&
                    std::strcmp(read.animDir, again.animDir) == 0 &&
                    std::strcmp(read.pcxDir, again.pcxDir) == 0 &&
                    read.mouseSpeed == again.mouseSpeed,
                "written values read back the same");
    return 0;
}
