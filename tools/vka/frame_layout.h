// Frames laid out as pictures: scaled copies, sheets of frames in rows and columns, and the
// per-frame file names of a numbered pattern.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/animation_file.h"

namespace vka {

// Frame `frame` (0-based) of `animation` with every pixel repeated `scale` x `scale` times:
// (28 * scale)^2 palette indices, row by row.
std::vector<uint8_t> scaled_frame(const formats::AnimationFile& animation, int frame, int scale);

// Where the frames stand on a sheet of `columns` columns: frame i at column i mod columns,
// row i div columns; each cell is `cell` pixels square.
struct SheetLayout {
    int columns = 1;
    int rows = 1;
    int cell = formats::kFrameSide;
    int width() const { return columns * cell; }
    int height() const { return rows * cell; }
    int x(int frame) const { return frame % columns * cell; }
    int y(int frame) const { return frame / columns * cell; }
};

// The layout of `frames` frames at `scale` in at most `columns` columns.
SheetLayout sheet_layout(int frames, int columns, int scale);
// The sheet's palette indices, row by row; cells without a frame hold 0.
std::vector<uint8_t> sheet_pixels(const formats::AnimationFile& animation,
                                  const SheetLayout& layout, int scale);

// True when `pattern` holds exactly one number field (%d, %2d, %02d...) and otherwise only
// "%%" as a percent sign; a pattern is how per-frame outputs are asked for.
bool is_frame_pattern(const std::string& pattern);
// `pattern` with its number field replaced by `number` ("OUT-%02d.png", 3 -> "OUT-03.png").
std::string pattern_name(const std::string& pattern, int number);

}  // namespace vka
