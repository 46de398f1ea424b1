// The zoomed canvas: painting the current frame pixel by pixel, picking colours and
// stepping their components.
#pragma once

namespace editor {

// Runs the zoomed canvas until its menu's exit; grabs the preview into the current frame.
void run_canvas_mode();

}  // namespace editor
