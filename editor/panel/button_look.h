// The two looks of a panel button, drawn on its frame: pressed (light edges right and
// bottom) and raised (light edges top and left).
#pragma once

#include "editor/layout.h"

namespace editor {

// Right and bottom edges in colour 6, then top and left edges in colour 4.
void draw_pressed(const layout::Rect& button);
// Right and bottom edges in colour 4, then top and left edges in colour 6.
void draw_raised(const layout::Rect& button);

}  // namespace editor
