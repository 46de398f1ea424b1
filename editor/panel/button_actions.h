// What each control-panel button does, as two tables indexed by button number.
#pragma once

#include <cstdint>

#include "editor/layout.h"

namespace editor {

// When the main loop runs a left action within one press.
enum class ActionTime : uint8_t {
    afterRedraw,   // after the button is drawn raised again (most buttons)
    beforeRedraw,  // after the release, before the raised look (play, edit, palette, loop)
    whileHeld,     // while the mouse button is still down (the free rotations)
};

// A left-button action: null means feedback only.
struct LeftAction {
    void (*run)();
    ActionTime when;
};

constexpr int kRightActionCount =
    layout::panel_button::kLastRight - layout::panel_button::kFirstRight + 1;

// Left actions of buttons 0..35.
extern const LeftAction kLeftActions[layout::panel_button::kCount];
// Right actions of buttons 12..20, index n - 12; null means feedback only.
extern void (*const kRightActions[kRightActionCount])();

}  // namespace editor
