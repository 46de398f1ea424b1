#include "editor/config_file.h"

#include <algorithm>
#include <cstring>

#include "editor/anim_file_format.h"
#include "editor/editor_state.h"
#include "editor/mouse_layer.h"
#include "editor/settings_box.h"
#include "host/dos.h"

namespace {

constexpr int kSpeedBytes = 2;

// The path fields in file order: palette, animation, PCX.
constexpr int kPathFields = 3;
constexpr char (Config::*kFileOrder[kPathFields])[kDirBytes] = {&Config::palDir, &Config::animDir,
                                                                &Config::pcxDir};

void write_values(uint16_t handle) {
    Config& c = editor().config;
    uint16_t done = 0;
    host::dos::write(handle, kFileSignature, kSignatureBytes, done);
    for (auto field : kFileOrder) host::dos::write(handle, c.*field, kDirBytes, done);
    const uint8_t speed[kSpeedBytes] = {static_cast<uint8_t>(c.mouseSpeed & 0xFF),
                                        static_cast<uint8_t>((c.mouseSpeed >> 8) & 0xFF)};
    host::dos::write(handle, speed, kSpeedBytes, done);
}

void read_values(uint16_t handle) {
    Config& c = editor().config;
    uint32_t position = 0;
    host::dos::seek(handle, kSignatureBytes, host::dos::Origin::start, position);
    uint16_t done = 0;
    for (auto field : kFileOrder) {
        host::dos::read(handle, c.*field, kDirBytes, done);
        cut_config_path(c.*field);
    }
    // The speed word, little-endian; a file that ends inside it changes only what it holds.
    uint8_t speed[kSpeedBytes] = {static_cast<uint8_t>(c.mouseSpeed & 0xFF),
                                  static_cast<uint8_t>((c.mouseSpeed >> 8) & 0xFF)};
    host::dos::read(handle, speed, kSpeedBytes, done);
    // A speed outside what the settings box sets (a hand-edited file) could freeze the
    // pointer, leaving no way to the box that would fix it: keep it within that range.
    c.mouseSpeed = std::clamp(static_cast<int16_t>(speed[0] | (speed[1] << 8)), kMinMouseSpeed,
                              kMaxMouseSpeed);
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
    if (host::dos::open(kConfigFile, host::dos::Access::read, handle) == host::dos::kOk) {
        read_values(handle);
        host::dos::close(handle);
    } else if (host::dos::create(kConfigFile, handle) == host::dos::kOk) {
        write_values(handle);
        host::dos::close(handle);
    }
    mouse_set_speed(editor().panelUi, editor().config.mouseSpeed);
}

void write_config() {
    uint16_t handle = 0;
    if (host::dos::create(kConfigFile, handle) != host::dos::kOk) return;
    write_values(handle);
    host::dos::close(handle);
}
