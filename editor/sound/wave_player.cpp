// play_wave_file: reads the few WAV header fields the player needs and hands the data chunk
// to the card piece by piece.
#include "editor/sound/wave_player.h"

#include <cstdint>

#include "editor/sound/sound_blaster.h"
#include "host/dos.h"
#include "host/sound.h"

namespace editor {

namespace {

constexpr int32_t kFormatLengthOffset = 16;  // format chunk length L
constexpr int32_t kFormatBodyOffset = 20;    // the format chunk's body; the next chunk is at 20 + L
constexpr int32_t kRateOffset = 24;          // sample rate, low 16 bits
constexpr int32_t kChunkLengthSkip = 4;      // the next chunk's id, taken as "data" unread

// Reads `count` bytes at `offset` as a little-endian value; false when the file is shorter.
bool read_le(uint16_t handle, int32_t offset, int count, uint32_t& value) {
    constexpr int kMaxBytes = 4;
    if (count < 1 || count > kMaxBytes) return false;
    uint32_t position = 0;
    if (host::dos::seek(handle, offset, host::dos::Origin::start, position) != host::dos::kOk) {
        return false;
    }
    uint8_t bytes[kMaxBytes] = {};
    uint16_t done = 0;
    if (host::dos::read(handle, bytes, uint16_t(count), done) != host::dos::kOk || done != count) {
        return false;
    }
    value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return true;
}

// Reads the data chunk into the transfer buffer piece by piece and starts each piece; the card
// plays them one after another. Stops early where the file ends before the data length does.
void play_pieces(uint16_t handle, uint32_t dataLength) {
    while (dataLength != 0) {
        const uint32_t piece = dataLength <= kMaxPieceBytes ? dataLength : kMaxPieceBytes;
        dataLength -= piece;
        uint16_t done = 0;
        if (host::dos::read(handle, host::sound::transfer_block(), uint16_t(piece), done) !=
            host::dos::kOk) {
            return;
        }
        if (done != 0) play_block(done);
        if (done != piece) return;
    }
}

}  // namespace

void play_wave_file(const char* name) {
    uint16_t handle = 0;
    if (host::dos::open(name, host::dos::Access::read, handle) != host::dos::kOk) {
        host::dos::exit(0);
    }
    if (detect_sound_blaster() == 0) {
        host::dos::close(handle);
        return;
    }
    dsp_version();
    alloc_dma_buffer();

    uint32_t formatLength = 0, rate = 0, dataLength = 0;
    const bool headerRead = read_le(handle, kFormatLengthOffset, 4, formatLength) &&
                            read_le(handle, kRateOffset, 2, rate);
    // A format length that puts the next chunk beyond any file position finds no data.
    const int64_t chunkAt = int64_t(kFormatBodyOffset) + formatLength;
    const bool dataFound = headerRead && chunkAt + kChunkLengthSkip <= INT32_MAX &&
                           read_le(handle, int32_t(chunkAt + kChunkLengthSkip), 4, dataLength);
    // A rate of 0 has no time constant; such a file is not played.
    if (dataFound && rate != 0) {
        set_time_constant(time_constant_for(rate));
        speaker_on();
        play_pieces(handle, dataLength);
    }
    host::dos::close(handle);
}

}  // namespace editor
