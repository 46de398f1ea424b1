// Where the 4:3 picture sits in a window of any size, and the way back from window
// coordinates to screen pixels.
#pragma once

namespace host {

constexpr int kAspectWidth = 320;   // the 4:3 unit the picture is scaled in
constexpr int kAspectHeight = 240;  // 320 x 200 pixels shown 1.2 times taller than wide

struct ViewRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// The picture's rectangle in a `windowWidth` x `windowHeight` area: the largest whole
// multiple of 320 x 240 that fits, centred; a window smaller than that gets the largest
// 4:3 rectangle that fits.
ViewRect letterbox(int windowWidth, int windowHeight);

// A window position to screen pixels of a `screenWidth` x `screenHeight` picture shown in
// `view`; the result is not clamped (positions on the border lie outside the screen).
void window_to_screen(const ViewRect& view, double wx, double wy, int screenWidth, int screenHeight,
                      double& sx, double& sy);

}  // namespace host
