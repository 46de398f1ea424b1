// The editor's palette: panel colours 1..15 and the 240 user colours the editor starts with.
#pragma once

#include <cstdint>
#include <vector>

#include "formats/blocks.h"
#include "formats/file_header.h"

namespace datagen {

// Panel colours besides the roles the editor itself draws with (layout.h).
inline constexpr uint8_t kColourShadow = 3;      // outlines and drop shadows
inline constexpr uint8_t kColourFace = 5;        // face of a raised button
inline constexpr uint8_t kColourGrid = 8;        // canvas grid and recessed frames
inline constexpr uint8_t kColourTitleBar = 9;    // title strips
inline constexpr uint8_t kColourTitleText = 12;  // text on title strips
inline constexpr uint8_t kColourAltUnlit = 13;   // unlit segments of colour-14 counters
inline constexpr uint8_t kColourWhite = 15;      // highlights

// The 768-byte palette block (entry k at bytes 3(k - 1)..3(k - 1) + 2) of the panel pictures.
const std::vector<uint8_t>& panel_palette();

// Sets entry k (1..255) of a palette block.
void set_entry(std::vector<uint8_t>& block, int k, int red, int green, int blue);
// A ".PAL" file: the 12-byte signature, then entries 16..255 of the palette block. An
// animation file begins with the same bytes.
std::vector<uint8_t> palette_file(const std::vector<uint8_t>& block);

}  // namespace datagen
