// Colours as the tool hands them to other programs: 8-bit RGB, and the 256 colours an
// animation shows in the editor (entry 0 black, the panel's colours 1..15, the file's 240
// user colours 16..255).
#pragma once

#include <array>
#include <cstdint>

#include "formats/file_header.h"

namespace vka {

constexpr int kPaletteEntries = 256;
constexpr int kUserColourCount = kPaletteEntries - formats::kFirstFileColour;  // 240

// An 8-bit RGB colour.
struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The 256 colours of an animation as the display shows them, indexed by palette entry.
using ShownPalette = std::array<Rgb, kPaletteEntries>;

// Entries 0..15 as the editor shows them: black (the editor never sets entry 0) and its
// panel colours.
const std::array<Rgb, formats::kFirstFileColour>& panel_colours();

// The 8-bit colour of user colour `entry` (16..255) of `colours`, as the display shows it.
Rgb shown_colour(const formats::UserColours& colours, int entry);
// All 256 entries as the editor shows them with `colours` loaded.
ShownPalette shown_palette(const formats::UserColours& colours);
// Puts the DAC colour nearest to `colour` (each component rounded to 6 bits) into user colour
// `entry` (16..255) of `colours`.
void set_user_colour(formats::UserColours& colours, int entry, Rgb colour);

}  // namespace vka
