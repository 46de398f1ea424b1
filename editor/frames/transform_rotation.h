// The free rotation: the current frame turned about its pixel (14, 14) in 2-degree steps,
// drawn into the preview and kept in the clipboard block until something takes it.
#pragma once

#include <cstdint>

namespace editor {

constexpr int16_t kFullTurn = 360;

// The angle after adding `step`: below 0 it becomes 359, above 359 it becomes 0 (not modulo).
int16_t step_angle(int16_t angle, int8_t step);

// Draws `frame` turned by `angle` (0..359) into the preview, source to target: a preview
// pixel no source pixel reaches keeps its colour, and the last source in loop order wins.
void draw_rotated(const uint8_t* frame, int16_t angle);

// Rotates the current frame freely by `step` degrees per tick while the left button is held.
void rotate_free(int8_t step);

}  // namespace editor
