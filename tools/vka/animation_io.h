// Animation files as the tool reads and writes them: through the shared file layout, with
// the checks the editor leaves out (a frame count of 1..30 and every record present).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/animation_file.h"

namespace vka {

// The animation in the `length` bytes of a file called `name`. Throws Failure saying why
// when the bytes are not a whole animation file of 1..30 frames.
formats::AnimationFile parse_animation(const std::string& name, const uint8_t* bytes,
                                       size_t length);
// The animation file at `path`; throws Failure as parse_animation does.
formats::AnimationFile load_animation(const std::string& path);
// Writes `animation` (1..30 frames) to `path`, all or nothing; throws Failure.
void save_animation(const std::string& path, const formats::AnimationFile& animation);

// True when the animation plays in a loop (its loop byte is negative as a signed byte).
bool loops(const formats::AnimationFile& animation);
// The 784 palette indices of frame `frame` (0-based), row by row.
const uint8_t* frame_pixels(const formats::AnimationFile& animation, int frame);
// Milliseconds playback shows frame `frame` (0-based): its delay plus the speed.
int shown_ms(const formats::AnimationFile& animation, int frame);

}  // namespace vka
