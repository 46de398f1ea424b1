// Draws displayed pictures into a window's 32-bit pixel buffer: letterboxed at 4:3, scaled
// by nearest neighbour, and rewriting only what changed since the last picture, so that a
// moving pointer costs a few rows and an idle screen nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "backend.h"
#include "letterbox.h"

namespace host {

// Where the 8-bit channels sit in a 32-bit target pixel (bit shifts; unused bits stay 0).
struct PixelLayout {
    int redShift = 16;
    int greenShift = 8;
    int blueShift = 0;
};

// A 32-bit target: `pixels` points at row 0, `pitch` bytes from one row to the next.
struct PixelTarget {
    uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    PixelLayout layout;
};

class PictureScaler {
   public:
    // Draws `picture` (any size, RGB) into `target`, letterboxed as letterbox() places it on
    // black. Everything is drawn when `full`, on the first call, or when the target's or the
    // picture's size changed; otherwise only the picture rows that differ from the last
    // picture drawn, within their changed columns. Returns the target rectangles written.
    std::vector<ViewRect> draw(const Picture& picture, const PixelTarget& target, bool full);
    // The picture's top row in the target as drawn last (empty before the first draw): the
    // least a window can be sent to count a picture that equals the last one as a frame.
    ViewRect top_row() const {
        return ViewRect{view_.x, view_.y, view_.width, view_.height > 0 ? 1 : 0};
    }

   private:
    // Recomputes the view and the pixel maps for a new target or picture size.
    void measure(const Picture& picture, const PixelTarget& target);
    // Writes source rows [row0, row1) within source columns [col0, col1] into the target and
    // returns the target rectangle they cover.
    ViewRect draw_rows(const Picture& picture, const PixelTarget& target, int row0, int row1,
                       int col0, int col1);

    Picture last_;  // the picture drawn last
    int targetWidth_ = -1, targetHeight_ = -1;
    ViewRect view_;                    // where the picture sits in the target
    std::vector<int> sourceColumn_;    // view column -> picture column
    std::vector<int> firstColumn_;     // picture column -> its first view column
    std::vector<int> firstRow_;        // picture row -> its first view row (size h + 1)
    std::vector<uint32_t> rowPixels_;  // one picture row in target pixels
};

}  // namespace host
