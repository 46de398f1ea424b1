// How the SDL window shows pictures. Two ways, chosen once at start: SDL's accelerated
// renderer (worth it only on a hardware renderer) or plain writes into the window surface.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "../backend.h"

namespace host {

class Presenter {
   public:
    virtual ~Presenter() = default;
    // Shows `picture` (320 x 200 graphics or 640 x 400 text, RGB) letterboxed at 4:3 in the
    // window. `full` repaints everything: the window's contents were spoilt or resized.
    virtual void show(const Picture& picture, bool full) = 0;
};

// The accelerated renderer's path: one streaming texture scaled by the renderer. The window
// must have been created for it (SDL_WINDOW_OPENGL where GL drives the renderer); nullptr
// with the reason in `error` when no renderer opens.
std::unique_ptr<Presenter> make_gpu_presenter(SDL_Window* window, std::string& error);

// The window-surface path: nearest scaling on the processor into the window's own pixels,
// sending the window only the rectangles that changed. Loads no graphics library.
std::unique_ptr<Presenter> make_surface_presenter(SDL_Window* window);

}  // namespace host
