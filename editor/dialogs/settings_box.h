// The settings box: mouse speed and the three working directories.
#pragma once

#include <cstdint>

namespace editor {

constexpr int16_t kMinMouseSpeed = 4;
constexpr int16_t kMaxMouseSpeed = 100;

// Runs the settings box that the caller has put at (60, 60) until its close button;
// returns with the pointer hidden. Speed changes reach the driver at once, directory
// changes stay in memory until a confirmed Quit writes them.
void settings_box();

}  // namespace editor
