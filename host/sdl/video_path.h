// Which way the window presents: the option, or for `auto` a look at the machine.
#pragma once

#include "../run.h"

namespace host {

// True when the window should use SDL's accelerated renderer: `--video gpu`, or `auto` on a
// machine with a GPU render node. Without one, SDL's renderer would run OpenGL in software,
// which costs far more than writing the window surface.
bool use_gpu_renderer(VideoPath path);

}  // namespace host
