#include "editor/panel/button_look.h"

#include <cstdint>

#include "screen/pixels.h"

namespace editor {

namespace {

// Draws the frame of the rectangle: right and bottom edges first, then top and left.
void draw_frame(const layout::Rect& b, uint8_t rightBottom, uint8_t topLeft) {
    const auto right = static_cast<int16_t>(b.x + b.w);
    const auto bottom = static_cast<int16_t>(b.y + b.h);
    screen::draw_line(right, b.y, right, bottom, rightBottom);
    screen::draw_line(b.x, bottom, right, bottom, rightBottom);
    screen::draw_line(b.x, b.y, right, b.y, topLeft);
    screen::draw_line(b.x, b.y, b.x, bottom, topLeft);
}

}  // namespace

void draw_pressed(const layout::Rect& button) {
    draw_frame(button, layout::kColourLightEdge, layout::kColourBoxBack);
}

void draw_raised(const layout::Rect& button) {
    draw_frame(button, layout::kColourBoxBack, layout::kColourLightEdge);
}

}  // namespace editor
