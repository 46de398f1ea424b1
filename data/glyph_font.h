// The editor's proportional 8 x 8 panel font ("glyph.rz2"), drawn here as text art.
#pragma once

#include <cstdint>
#include <vector>

namespace datagen {

inline constexpr int kFirstGlyph = 33;      // "!" is the first character with a record
inline constexpr int kLastGlyph = 127;      // the last record belongs to character 127
inline constexpr int kGlyphRecordSize = 9;  // eight row bytes and a signed advance
inline constexpr int kGlyphRows = 8;        // record bytes 0..7: rows, bit k = column k
inline constexpr int kGlyphColumns = 8;     // the columns a row byte holds
inline constexpr int kGlyphAdvanceAt = 8;   // record byte 8: the signed advance
inline constexpr int kSpaceAdvance = 6;     // a space has no record and moves the pen 6
inline constexpr int kGlyphCapHeight = 6;   // capitals and digits stand on glyph rows 0..5

// The 855 bytes of "glyph.rz2": 95 records of rows 0..7 (bit k = column k) and the advance.
const std::vector<uint8_t>& glyph_font();

}  // namespace datagen
