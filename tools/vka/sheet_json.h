// The sprite-sheet JSON that game engines and sheet tools read (the array style): one entry
// per frame with its place on the sheet and its duration, and a meta block with the sheet's
// size and a frame tag for the whole animation.
#pragma once

#include <string>

#include "formats/animation_file.h"
#include "tools/vka/frame_layout.h"

namespace vka {

// The JSON of `animation` on a sheet laid out as `layout`, stored in the file `imageName`;
// frames are named "<name> <i>" and the frame tag `name`. A tag of an animation that plays
// once says "repeat": "1"; a looping one repeats for ever.
std::string sheet_json(const formats::AnimationFile& animation, const SheetLayout& layout,
                       const std::string& imageName, const std::string& name);

}  // namespace vka
