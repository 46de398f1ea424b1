#include "loading.h"

#include <string>

#include "formats/animation_file.h"
#include "formats/blocks.h"
#include "game_state.h"
#include "host/dos.h"

namespace game {

namespace {

constexpr int16_t kMaxPathX = 290;
constexpr int16_t kMaxPathY = 170;
constexpr uint16_t kStartIndexMask = 500;  // a bit mask, not a remainder
constexpr uint32_t kRandomMultiplier = 22695477;
// The paths file carries the editor's file signature (unchecked) before its values.
constexpr size_t kPathsAt = formats::kSignatureBytes;

[[noreturn]] void fail(const std::string& message) {
    host::dos::print(message.c_str());
    host::dos::exit(0);
}

// Reads up to `count` bytes; a short read leaves the rest of `buffer` as it was.
void read_bytes(uint16_t handle, void* buffer, uint16_t count) {
    uint16_t done = 0;
    host::dos::read(handle, buffer, count, done);
}

// Reads one little-endian 16-bit value; a short read keeps `value`'s old bytes.
void read_word(uint16_t handle, int16_t& value) {
    uint8_t bytes[2] = {static_cast<uint8_t>(value & 0xFF),
                        static_cast<uint8_t>((value >> 8) & 0xFF)};
    read_bytes(handle, bytes, 2);
    value = static_cast<int16_t>(bytes[0] | (bytes[1] << 8));
}

// Reads 1000 path values, stopping the program at the first above `limit`.
void read_path_values(uint16_t handle, int16_t* values, int16_t limit, const char* label) {
    for (int i = 0; i < kPathLength; ++i) {
        read_word(handle, values[i]);
        if (values[i] > limit)
            fail(std::string(label) + std::to_string(values[i]) + " i " + std::to_string(i));
    }
}

void load_paths() {
    uint16_t handle = 0;
    if (host::dos::open("game.dat", host::dos::Access::read, handle) != host::dos::kOk)
        fail("GAME.DAT not found!\n");
    uint32_t position = 0;
    host::dos::seek(handle, int32_t(kPathsAt), host::dos::Origin::start, position);
    read_path_values(handle, state().paths.x.data(), kMaxPathX, "\nx ");
    read_path_values(handle, state().paths.y.data(), kMaxPathY, "\ny ");
    for (int16_t& start : state().paths.startIndex)
        start = static_cast<int16_t>(next_random() & kStartIndexMask);
    host::dos::close(handle);
}

// Loads one animation file into `slots` (slot i takes frame i); frames beyond the set are
// ignored and slots the file does not reach stay blank.
template <size_t N>
void load_sprite_set(const char* name, std::array<PlanarSprite, N>& slots) {
    uint16_t handle = 0;
    if (host::dos::open(name, host::dos::Access::read, handle) != host::dos::kOk)
        fail(std::string(name) + " not found!\n");
    uint32_t position = 0;
    host::dos::seek(handle, int32_t(formats::kFileColoursAt), host::dos::Origin::start, position);
    read_bytes(handle, state().gamePalette.data() + formats::kPaletteUserBytesAt,
               formats::kFileColourBytes);
    int16_t frameCount = 0;
    int16_t dropped = 0;
    uint8_t loopFlag = 0;
    read_word(handle, frameCount);
    read_word(handle, dropped);  // speed
    read_bytes(handle, &loopFlag, 1);
    uint8_t scratch[formats::kFrameBytes] = {};
    for (int i = 1; i < frameCount + 1 && i < static_cast<int>(N); ++i) {
        read_word(handle, dropped);  // delay
        read_bytes(handle, scratch, formats::kFrameBytes);
        convert_frame(scratch, slots[i].data());
    }
    host::dos::close(handle);
}

}  // namespace

uint16_t next_random() {
    state().randomState = state().randomState * kRandomMultiplier + 1;
    return static_cast<uint16_t>((state().randomState >> 16) & 0x7FFF);
}

void convert_frame(const uint8_t* frame, uint8_t* sprite) {
    int p = 0;
    for (size_t k = 0; k < 4; ++k)
        for (size_t d = k; d < formats::kFramePixels; d += 4) sprite[p++] = frame[d];
    static_assert(formats::kFramePixels == planar::kPlanarSpriteBytes);
}

void load_game_data() {
    // The sprite blocks are part of the state record, so no allocation can fail here.
    load_paths();
    load_sprite_set("EXPLODE.VKA", state().sprites.explosion);
    load_sprite_set("PLANE1.VKA", state().sprites.player);
    load_sprite_set("FIRE02.VKA", state().sprites.shots);
    load_sprite_set("ENM01.VKA", state().sprites.enemies);
}

}  // namespace game
