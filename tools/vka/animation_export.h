// An animation as the bytes of the image files the export command writes: an animated GIF,
// a PNG sheet, one PNG per frame. Each carries the tool's timing note.
#pragma once

#include <cstdint>
#include <vector>

#include "formats/animation_file.h"
#include "tools/vka/frame_layout.h"

namespace vka {

// The animated GIF of `animation` at `scale` (1..kMaxScale); colour 0 is transparent when
// `transparent`.
std::vector<uint8_t> gif_of(const formats::AnimationFile& animation, int scale, bool transparent);
// The indexed PNG sheet of `animation` laid out as `layout` (made for the same scale).
std::vector<uint8_t> sheet_of(const formats::AnimationFile& animation, const SheetLayout& layout,
                              int scale, bool transparent);
// The indexed PNG of frame `frame` (0-based) alone.
std::vector<uint8_t> frame_png_of(const formats::AnimationFile& animation, int frame, int scale,
                                  bool transparent);

}  // namespace vka
