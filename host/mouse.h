// The mouse driver (interrupt 33h) with its pointer, drawn by the host over the picture.
#pragma once

#include <cstdint>

namespace host::mouse {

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

}  // namespace host::mouse
