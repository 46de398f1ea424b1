// The mouse driver (interrupt 33h) and its pointer, which the host draws over the picture.
// Programs use the host::mouse functions; the host uses class Mouse.
#pragma once

#include <cstdint>

#include "backend.h"

namespace host {

namespace mouse {

constexpr int kMaxX = 639;  // driver x range 0..639 in the 320-pixel modes
constexpr int kMaxY = 199;  // driver y range 0..199

// Function 0: resets the driver (pointer hidden, counter -1, centre of the screen,
// sensitivity 50). Returns FFFFh when a driver is installed, 0 when not.
uint16_t reset();
// Function 1: raises the show counter by one, never above 0; the pointer shows at 0.
void show();
// Function 2: lowers the show counter by one.
void hide();
// Function 3: position (x 0..639, y 0..199) and button mask (bit 0 left, bit 1 right).
// When nothing changed since the last read the call waits for the next input event or
// display tick, so a polling loop costs next to nothing.
void read(int16_t& x, int16_t& y, uint16_t& buttons);
// Function 1Ah: sensitivity (mickeys per 8 pixels); 50 moves the pointer one-to-one with
// the host pointer, other values scale the motion proportionally. Threshold is stored.
void set_sensitivity(uint16_t horizontal, uint16_t vertical, uint16_t doubleSpeedThreshold);

// True when the driver's pointer is visible (counter 0).
bool pointer_visible();

}  // namespace mouse

// Mouse sensitivity that follows the host pointer exactly.
constexpr int kOneToOneSensitivity = 50;

// The mouse driver's state; the defaults are its state at power-on and after a reset.
class Mouse {
   public:
    // The host pointer moved to screen pixel (x, y) (clamped to 0..319.999, 0..199.999): the
    // driver's pointer follows it one-to-one at sensitivity 50, else by the motion scaled by
    // sensitivity / 50, and the host pointer is then put where the driver's pointer stands.
    void host_pointer_moved(double x, double y);
    // Host button `button` (0 left, 1 right) went down or up; true when the mask changed.
    bool host_button(int button, bool down);
    // Draws the arrow pointer over `picture` (320 x 200) at the driver's position, clipped at
    // the right and bottom edges, when the pointer is visible.
    void draw_pointer(Picture& picture) const;

    // True while the driver's pointer shows (installed, counter 0).
    bool visible() const { return installed && counter == 0; }

    bool installed = true;
    int counter = -1;                 // pointer shown at 0
    double x = 320, y = 100;          // driver position (0..639, 0..199)
    double hostX = 160, hostY = 100;  // host pointer in screen pixels (320 x 200)
    uint16_t buttons = 0;
    int sensitivity = kOneToOneSensitivity;
    int threshold = 64;
    bool changed = false;  // something moved or clicked since the last read
};

}  // namespace host
