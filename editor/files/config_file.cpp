#include "editor/files/config_file.h"

#include <algorithm>
#include <cstring>

#include "editor/dialogs/settings_box.h"
#include "editor/editor_state.h"
#include "editor/files/file_store.h"
#include "editor/panel/mouse_layer.h"
#include "host/dos.h"

namespace editor {

namespace {

static_assert(kDirBytes == formats::kConfigDirBytes);

// The editor's settings as the file holds them.
formats::ConfigFile to_file(const Config& c) {
    formats::ConfigFile file;
    std::memcpy(file.palDir, c.palDir, kDirBytes);
    std::memcpy(file.animDir, c.animDir, kDirBytes);
    std::memcpy(file.pcxDir, c.pcxDir, kDirBytes);
    file.mouseSpeed = c.mouseSpeed;
    return file;
}

// Replaces the file with the values in memory through the temporary-file path: a failed
// write keeps the old file whole, and a second name of the file (a hard link) keeps its
// contents. Failures go unnoticed, as the configuration has no place to report them.
void store_values() {
    uint8_t bytes[formats::kConfigBytes];
    const size_t length = formats::encode_config(to_file(state().config), bytes);
    store_file(formats::kConfigFileName, bytes, length);
}

void read_values(uint16_t handle) {
    Config& c = state().config;
    uint8_t bytes[formats::kConfigBytes];
    uint16_t done = 0;
    host::dos::read(handle, bytes, formats::kConfigBytes, done);
    formats::ConfigFile file = to_file(c);
    formats::decode_config(bytes, std::min<size_t>(done, formats::kConfigBytes), file);
    for (const auto& [from, to] :
         {std::pair{file.palDir, c.palDir}, std::pair{file.animDir, c.animDir},
          std::pair{file.pcxDir, c.pcxDir}}) {
        std::memcpy(to, from, kDirBytes);
        mend_config_path(to);
    }
    // A speed outside what the settings box sets (a hand-edited file) could freeze the
    // pointer, leaving no way to the box that would fix it: keep it within that range.
    c.mouseSpeed = std::clamp(file.mouseSpeed, kMinMouseSpeed, kMaxMouseSpeed);
}

}  // namespace

void mend_config_path(char* field) {
    int length = 0;
    while (length < kDirBytes && field[length] != '\0') ++length;
    if (length > 0 && length <= kConfigPathMaxChars && field[length - 1] == '\\') return;
    if (length < kConfigPathMaxChars) {
        // File names are appended to the directory directly: without its backslash
        // "\VELKO\ANIM" + "OUT.VKA" would name a file in the parent folder.
        field[length] = '\\';
        field[length + 1] = '\0';  // the bytes behind a terminator may hold anything
        return;
    }
    field[kConfigPathMaxChars - 1] = '\\';
    std::memset(field + kConfigPathMaxChars, 0, kDirBytes - kConfigPathMaxChars);
}

void read_config() {
    uint16_t handle = 0;
    const char* name = formats::kConfigFileName;
    if (host::dos::open(name, host::dos::Access::read, handle) == host::dos::kOk) {
        read_values(handle);
        host::dos::close(handle);
    } else {
        store_values();
    }
    mouse_set_speed(state().panelUi, state().config.mouseSpeed);
}

void write_config() {
    store_values();
}

}  // namespace editor
