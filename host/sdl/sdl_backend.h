// The SDL2 backend: a real window, the host mouse and keyboard, audio.
#pragma once

#include <memory>
#include <string>

#include "../backend.h"
#include "../run.h"

namespace host {

// Opens the window (titled after the program) and the audio device; on failure returns
// nullptr with a one-line reason in `error`.
std::unique_ptr<Backend> make_sdl_backend(const RunOptions& options, std::string& error);

}  // namespace host
