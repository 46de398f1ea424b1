// Palette files the tool reads and writes: the editor's .PAL, the colours of a .VKA or of a
// 256-colour PCX picture, and the exchange formats of other pixel-art programs (GIMP .gpl,
// JASC-PAL, Adobe .act, .hex lists). All work on byte buffers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formats/file_header.h"

namespace vka {

enum class PaletteFormat { Pal, Gpl, Jasc, Act, Hex };

// The format called `name` ("pal", "gpl", "jasc", "act", "hex"); nullopt for any other.
std::optional<PaletteFormat> palette_format_named(const std::string& name);
// The format a file called `path` is written in, by its extension (.pal is the editor's
// own); nullopt when the extension says nothing.
std::optional<PaletteFormat> palette_format_of(const std::string& path);

// `colours` as a file of `format`. The exchange formats hold all 256 entries as the editor
// shows them (0..15 its own colours), so their indices match an exported picture's; the
// 6-bit DAC values become 8-bit levels as the display shows them. `name` names the palette
// where the format has a field for it.
std::vector<uint8_t> encode_palette_as(PaletteFormat format, const formats::UserColours& colours,
                                       const std::string& name);

// The user colours (entries 16..255) of the palette file `name` holding `bytes`: a .PAL,
// .VKA or .PCX file of the editor, or an exchange format (recognised by its first line or
// its extension). Exchange formats give their 8-bit colours rounded to 6 bits; a list of 256
// colours gives entries 16..255 from its last 240, a shorter one fills entries 16.. in
// order and leaves the rest black. Throws Failure saying why a file is refused.
formats::UserColours read_palette(const std::string& name, const uint8_t* bytes, size_t length);

// Reads the palette file at `path` (see read_palette).
formats::UserColours load_palette(const std::string& path);

}  // namespace vka
