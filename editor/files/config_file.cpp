#include "editor/files/config_file.h"

#include <algorithm>
#include <cstring>

#include "editor/dialogs/settings_box.h"
#include "editor/editor_state.h"
#include "editor/panel/mouse_layer.h"
#include "host/dos.h"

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

void write_values(uint16_t handle) {
    uint8_t bytes[formats::kConfigBytes];
    const size_t length = formats::encode_config(to_file(editor().config), bytes);
    uint16_t done = 0;
    host::dos::write(handle, bytes, static_cast<uint16_t>(length), done);
}

void read_values(uint16_t handle) {
    Config& c = editor().config;
    uint8_t bytes[formats::kConfigBytes];
    uint16_t done = 0;
    host::dos::read(handle, bytes, formats::kConfigBytes, done);
    formats::ConfigFile file = to_file(c);
    formats::decode_config(bytes, std::min<size_t>(done, formats::kConfigBytes), file);
    for (const auto& [from, to] :
         {std::pair{file.palDir, c.palDir}, std::pair{file.animDir, c.animDir},
          std::pair{file.pcxDir, c.pcxDir}}) {
        std::memcpy(to, from, kDirBytes);
        cut_config_path(to);
    }
    // A speed outside what the settings box sets (a hand-edited file) could freeze the
    // pointer, leaving no way to the box that would fix it: keep it within that range.
    c.mouseSpeed = std::clamp(file.mouseSpeed, kMinMouseSpeed, kMaxMouseSpeed);
}

}  // namespace

void cut_config_path(char* field) {
    int length = 0;
    while (length < kDirBytes && field[length] != '\0') ++length;
    if (length <= kConfigPathMaxChars) return;
    field[kConfigPathMaxChars - 1] = '\\';
    std::memset(field + kConfigPathMaxChars, 0, kDirBytes - kConfigPathMaxChars);
}

void read_config() {
    uint16_t handle = 0;
    const char* name = formats::kConfigFileName;
    if (host::dos::open(name, host::dos::Access::read, handle) == host::dos::kOk) {
        read_values(handle);
        host::dos::close(handle);
    } else if (host::dos::create(name, handle) == host::dos::kOk) {
        write_values(handle);
        host::dos::close(handle);
    }
    mouse_set_speed(editor().panelUi, editor().config.mouseSpeed);
}

void write_config() {
    uint16_t handle = 0;
    if (host::dos::create(formats::kConfigFileName, handle) != host::dos::kOk) return;
    write_values(handle);
    host::dos::close(handle);
}
