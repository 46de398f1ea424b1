// The panel's building blocks: raised buttons, recessed fields, counters, boxes and icons.
#pragma once

#include <string_view>

#include "bitmap.h"
#include "editor/layout.h"

namespace datagen {

// Direction an arrow icon points to.
enum class Arrow { up, down, left, right };

// A raised button on its rectangle (edges as the editor redraws them), with a drop shadow
// one pixel outside its right and bottom edges.
void raised_button(Bitmap& b, const editor::layout::Rect& r);
// A raised button with a centred text label.
void text_button(Bitmap& b, const editor::layout::Rect& r, std::string_view label);
// A raised button with a centred arrow; `count` arrows stacked (2 for page steps).
void arrow_button(Bitmap& b, const editor::layout::Rect& r, Arrow direction, int count = 1);
// A raised button with a mask icon centred on its face.
void icon_button(Bitmap& b, const editor::layout::Rect& r,
                 const std::vector<std::string_view>& icon);

// A flat panel box: raised outline around the region, filled with the box background.
void panel_box(Bitmap& b, const editor::layout::Region& r);
// A recessed frame one pixel outside the region, the inside filled with `fill`.
void recessed(Bitmap& b, const editor::layout::Region& r, uint8_t fill);
// The dark field of a counter with all used cells drawn unlit.
void counter_field(Bitmap& b, const editor::layout::CounterPlace& c);
// The counter showing `value` the way the editor draws it (field included).
void counter_value(Bitmap& b, const editor::layout::CounterPlace& c, int value);
// The region a box covers at the place the editor shows it.
editor::layout::Region box_region(const editor::layout::BoxPicture& box);
// Copies a box composed at its shown place on `screen` to its cut place on `sheet`.
void place_box(Bitmap& sheet, const Bitmap& screen, const editor::layout::BoxPicture& box);
// Text centred between columns left..right.
void centred_text(Bitmap& b, std::string_view text, int left, int right, int y, uint8_t colour);
// A title strip of `height` rows across columns left..right from row y, title centred.
void title_strip(Bitmap& b, int left, int right, int y, int height, std::string_view title);

}  // namespace datagen
