// Setting up the panel screen after the intro.
#pragma once

namespace editor {

// Sets mode 13h, cuts the five box pictures out of "zoomin.rz1" and "panel.rz1" while the
// DAC is black, loads the panel "menu.rz1", fades it in and draws the counters.
void set_up_panel();

}  // namespace editor
