// PNG files of displayed pictures (snapshots and screenshots).
#pragma once

#include <string>

#include "backend.h"

namespace host {

// Nearest-neighbour scaling of a picture to `width` x `height` (for the 4:3 presentation).
Picture scale_frame(const Picture& frame, int width, int height);
// The picture as a 4:3 image of 960 x 720 pixels, as a CRT shows it.
Picture present_4x3(const Picture& frame);
// Writes an 8-bit RGB PNG; false (and nothing half-written left behind) when it fails.
bool write_png(const std::string& path, const Picture& frame);

}  // namespace host
