// One-row scroll steps of the file list region (x 240..299, rows 8..126), paced by the retrace.
#pragma once

namespace screen {

constexpr int kListLeft = 240;
constexpr int kListWidth = 60;
constexpr int kListTop = 8;
constexpr int kListBottom = 126;

// Waits for a retrace, moves rows 9..126 up to 8..125 and blanks row 126 (colour 0).
void scroll_list_up();
// Waits for a retrace, moves rows 8..125 down to 9..126 and blanks rows 8 and 126.
void scroll_list_down();

}  // namespace screen
