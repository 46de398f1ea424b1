// Used when the build has no SDL2: only headless runs are possible.
#include "sdl/sdl_backend.h"

namespace host {

std::unique_ptr<Backend> make_sdl_backend(const RunOptions&, std::string& error) {
    error = "this build has no window support (SDL2 was not found); use --headless";
    return nullptr;
}

}  // namespace host
