/*
 * Draws pictures through SDL's accelerated renderer. make_gpu_presenter sets its hints before
 * creating the renderer, then hands ownership to GpuPresenter. Each show uploads the RGB picture
 * into one streaming texture, remade only when the picture size changes, clears to black and
 * copies the texture into the 4:3 letterbox rectangle. Because every call redraws the whole
 * target, the `full` hint adds nothing.
 */
#include <SDL.h>

#include "../letterbox.h"
#include "presenter.h"

namespace host {

namespace {

// Bytes per pixel of SDL_PIXELFORMAT_RGB24, so the pitch of a 320-pixel row is 960 bytes.
constexpr int kRgbBytes = 3;

class GpuPresenter : public Presenter {
   public:
    explicit GpuPresenter(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~GpuPresenter() override {
        if (texture_) SDL_DestroyTexture(texture_);
        SDL_DestroyRenderer(renderer_);
    }

    void show(const Picture& picture, bool) override {
        if (!texture_ || picture.width != width_ || picture.height != height_) {
            if (texture_) SDL_DestroyTexture(texture_);
            texture_ =
                SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                                  picture.width, picture.height);
            // On failure nothing is shown; texture_ stays null, so the next call tries again.
            if (!texture_) return;
            width_ = picture.width;
            height_ = picture.height;
        }
        SDL_UpdateTexture(texture_, nullptr, picture.rgb.data(), picture.width * kRgbBytes);
        int width = 0, height = 0;
        // Uses the output size in pixels, which letterbox divides into black bars and the 4:3
        // picture.
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        const ViewRect view = letterbox(width, height);
        const SDL_Rect target{view.x, view.y, view.width, view.height};
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, &target);
        SDL_RenderPresent(renderer_);
    }

   private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;  // the texture's size
};

}  // namespace

std::unique_ptr<Presenter> make_gpu_presenter(SDL_Window* window, std::string& error) {
    // Both hints must be set before the renderer and its texture are created. Vsync off keeps
    // present from waiting on the display, and nearest scaling keeps the pixels sharp.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // The caller gets SDL's reason in `error` and can fall back to the surface presenter.
    if (!renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    return std::make_unique<GpuPresenter>(renderer);
}

}  // namespace host
