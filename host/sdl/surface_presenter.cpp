#include <SDL.h>

#include <vector>

#include "../picture_scaler.h"
#include "presenter.h"

namespace host {

namespace {

constexpr int kTargetBytesPerPixel = 4;

class SurfacePresenter : public Presenter {
   public:
    explicit SurfacePresenter(SDL_Window* window) : window_(window) {}
    ~SurfacePresenter() override {
        if (staging_) SDL_FreeSurface(staging_);
    }

    void show(const Picture& picture, bool full) override {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface) return;
        // A new surface (after a resize) holds nothing of ours yet.
        if (surface != surface_) full = true;
        surface_ = surface;
        SDL_Surface* target = direct(surface) ? surface : staging(surface);
        if (!target) return;
        if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
        const SDL_PixelFormat* f = target->format;
        const PixelTarget pixels{static_cast<uint8_t*>(target->pixels), target->w, target->h,
                                 target->pitch, PixelLayout{f->Rshift, f->Gshift, f->Bshift}};
        std::vector<ViewRect> written = scaler_.draw(picture, pixels, full);
        if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
        // A new picture that looks like the last (a page flip between equal pages) still
        // reaches the window as a frame, so the window keeps the display's pace; one row of
        // unchanged pixels is the cheapest way to say so.
        if (written.empty()) written.push_back(scaler_.top_row());
        if (written.front().width < 1 || written.front().height < 1) return;
        rects_.clear();
        for (const ViewRect& r : written) {
            rects_.push_back(SDL_Rect{r.x, r.y, r.width, r.height});
            if (target != surface) SDL_BlitSurface(target, &rects_.back(), surface, &rects_.back());
        }
        SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
    }

   private:
    // True when the scaler can write the surface itself: 32-bit pixels, 8 bits a channel.
    static bool direct(const SDL_Surface* s) {
        const SDL_PixelFormat* f = s->format;
        return f->BytesPerPixel == kTargetBytesPerPixel && f->Rloss == 0 && f->Gloss == 0 &&
               f->Bloss == 0 && !f->palette;
    }

    // Any other window format: draw into a 32-bit copy and let SDL convert what changed.
    SDL_Surface* staging(const SDL_Surface* surface) {
        if (!staging_ || staging_->w != surface->w || staging_->h != surface->h) {
            if (staging_) SDL_FreeSurface(staging_);
            staging_ = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32,
                                                      SDL_PIXELFORMAT_RGB888);
        }
        return staging_;
    }

    SDL_Window* window_;
    SDL_Surface* surface_ = nullptr;  // the window surface drawn last
    SDL_Surface* staging_ = nullptr;  // for windows whose pixels are not 32-bit
    PictureScaler scaler_;
    std::vector<SDL_Rect> rects_;
};

}  // namespace

std::unique_ptr<Presenter> make_surface_presenter(SDL_Window* window) {
    return std::make_unique<SurfacePresenter>(window);
}

}  // namespace host
