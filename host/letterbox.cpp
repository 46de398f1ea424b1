/*
 * Places the largest view of the kAspectWidth:kAspectHeight shape that fits, centred in a window,
 * and maps window coordinates into screen pixels of that view.
 */
#include "letterbox.h"

#include <algorithm>

namespace host {

ViewRect letterbox(int windowWidth, int windowHeight) {
    ViewRect v;
    // Whole multiples of the aspect units come first; only a window smaller than one unit gets a
    // fractional fit, at least 1 pixel each way.
    const int whole = std::min(windowWidth / kAspectWidth, windowHeight / kAspectHeight);
    if (whole >= 1) {
        v.width = whole * kAspectWidth;
        v.height = whole * kAspectHeight;
    } else if (windowWidth * kAspectHeight <= windowHeight * kAspectWidth) {
        v.width = std::max(1, windowWidth);
        v.height = std::max(1, windowWidth * kAspectHeight / kAspectWidth);
    } else {
        v.height = std::max(1, windowHeight);
        v.width = std::max(1, windowHeight * kAspectWidth / kAspectHeight);
    }
    // Centring offsets; an odd remainder puts the extra pixel on the right or bottom.
    v.x = (windowWidth - v.width) / 2;
    v.y = (windowHeight - v.height) / 2;
    return v;
}

void window_to_screen(const ViewRect& view, double wx, double wy, int screenWidth, int screenHeight,
                      double& sx, double& sy) {
    // The centre of the window pixel, so that each screen pixel gets its fair share.
    constexpr double kPixelCentre = 0.5;
    // The result is fractional and not clamped, so a point in the bars maps outside 0..screenWidth
    // or 0..screenHeight.
    sx = (wx - view.x + kPixelCentre) * screenWidth / view.width;
    sy = (wy - view.y + kPixelCentre) * screenHeight / view.height;
}

}  // namespace host
