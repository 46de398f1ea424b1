// The byte layout of animation files (.VKA) and palette files (.PAL), kept apart from the
// disk so that the editor's commands and the tests share one encoder and one decoder.
#pragma once

#include <cstddef>
#include <cstdint>

#include "editor/editor_state.h"
#include "screen/file_layout.h"

constexpr size_t kPaletteRefreshEnd = 768;  // loads copy bytes 45..767 to the reference palette
constexpr size_t kMaxAnimFileBytes = kAnimHeaderBytes + kFrameRecordBytes * kMaxFrames;

// Bytes of an animation file holding `frameCount` frames.
constexpr size_t animation_file_bytes(int frameCount) {
    return kAnimHeaderBytes + kFrameRecordBytes * size_t(frameCount);
}

// Writes the animation file of `anim` (frames 1..frameCount) with the user colours of the
// Palette block `palette` into `out` (room for kMaxAnimFileBytes); returns its length.
size_t encode_animation(const Animation& anim, const uint8_t* palette, uint8_t* out);
// True when the `length` bytes hold a frame count of 1..30 and every frame record it
// promises; bytes after the last record do not matter.
bool animation_file_valid(const uint8_t* bytes, size_t length);
// Takes a valid animation file into `anim` (count, speed, loop flag, delays and frames
// 1..count) and its colours into bytes 45..764 of `palette`. Delays and speed above 1000
// come in as 1000; the loop flag keeps only its sign (-1 loop, 1 once).
void decode_animation(const uint8_t* bytes, Animation& anim, uint8_t* palette);

// Writes the palette file of the Palette block `palette` into `out` (732 bytes); returns 732.
size_t encode_palette(const uint8_t* palette, uint8_t* out);
// Takes the colours of a 732-byte palette file into bytes 45..764 of `palette`.
void decode_palette(const uint8_t* bytes, uint8_t* palette);
// Copies bytes 45..767 of the Palette block `from` into `to`: how loaded colours become
// the palette editor's revert target.
void copy_user_colours(const uint8_t* from, uint8_t* to);
// Takes the last 720 bytes of a PCX picture (its entries 16..255, 8-bit components) into
// bytes 45..764 of `palette` as 6-bit components.
void decode_pcx_colours(const uint8_t* tail, uint8_t* palette);
