// The editor's side of the animation and palette files: how its Animation and its Palette
// blocks map onto the plain file contents that formats/ encodes and decodes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "editor/editor_state.h"
#include "formats/animation_file.h"
#include "formats/file_header.h"

namespace editor {

constexpr size_t kPaletteRefreshEnd = 768;  // loads copy bytes 45..767 to the reference palette

// The file content of `anim` (frames 1..frameCount) with the user colours of the Palette
// block `palette`.
formats::AnimationFile to_animation_file(const Animation& anim, const uint8_t* palette);
// Takes a decoded animation file into `anim` (count, speed, loop flag, delays and frames
// 1..count) and its colours into bytes 45..764 of `palette`. Delays and speed above 1000
// come in as 1000; the loop flag keeps only its sign (-1 loop, 1 once).
void take_animation_file(const formats::AnimationFile& file, Animation& anim, uint8_t* palette);
// Copies bytes 45..767 of the Palette block `from` into `to`: how loaded colours become
// the palette editor's revert target.
void copy_user_colours(const uint8_t* from, uint8_t* to);

}  // namespace editor
