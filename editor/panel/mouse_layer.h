// The editor's thin layer over the mouse driver: every screen reads the mouse through a
// PanelUi, whose MouseState keeps the last reading.
#pragma once

#include <cstdint>

#include "editor/panel/panel_ui.h"

namespace editor {

constexpr uint16_t kLeftButton = 1;   // button mask of the left button alone
constexpr uint16_t kRightButton = 2;  // button mask of the right button alone
constexpr uint16_t kSmallStep = 1;    // what a left press steps a counted value by
constexpr uint16_t kLargeStep = 10;   // what a right press steps it by
constexpr uint16_t kDoubleSpeedThreshold = 70;

// Shows the driver's one pointer (the show count never rises above visible).
void mouse_show(PanelUi& ui);
// Hides the pointer; hides nest, so each needs a show to undo it.
void mouse_hide(PanelUi& ui);
// Reads position and buttons into ui's MouseState, x halved to 0..319.
void mouse_read(PanelUi& ui);
// Reads until no button is down, then until some button is down; returns with it held.
void wait_click(PanelUi& ui);
// Sets both sensitivities to `speed`, with the double-speed threshold at 70.
void mouse_set_speed(PanelUi& ui, int16_t speed);

}  // namespace editor
