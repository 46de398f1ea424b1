// The window-surface path's drawing at 960 x 720: a whole new picture (the game flips its
// page at every tick) and a picture where only the pointer moved (the editor under the
// mouse).
#include <benchmark/benchmark.h>

#include <vector>

#include "host/picture_scaler.h"

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 720;

host::Picture pattern(int shift) {
    host::Picture p{320, 200, std::vector<uint8_t>(320 * 200 * 3)};
    for (size_t i = 0; i < p.rgb.size(); ++i) p.rgb[i] = static_cast<uint8_t>(i * 7 + shift);
    return p;
}

void BM_SurfaceDrawWholePicture(benchmark::State& state) {
    std::vector<uint32_t> pixels(kWidth * kHeight);
    const host::PixelTarget target{
        reinterpret_cast<uint8_t*>(pixels.data()), kWidth, kHeight, kWidth * 4, {}};
    const host::Picture pages[2] = {pattern(0), pattern(1)};
    host::PictureScaler scaler;
    int page = 0;
    for (auto _ : state) benchmark::DoNotOptimize(scaler.draw(pages[page ^= 1], target, false));
}
BENCHMARK(BM_SurfaceDrawWholePicture);

void BM_SurfaceDrawPointerMove(benchmark::State& state) {
    std::vector<uint32_t> pixels(kWidth * kHeight);
    const host::PixelTarget target{
        reinterpret_cast<uint8_t*>(pixels.data()), kWidth, kHeight, kWidth * 4, {}};
    host::Picture picture = pattern(0);
    host::PictureScaler scaler;
    scaler.draw(picture, target, true);
    int x = 0;
    for (auto _ : state) {
        // An 8 x 8 pointer block moves one pixel right.
        x = (x + 1) % 300;
        for (int y = 100; y < 108; ++y) picture.rgb[(y * 320 + x + 8) * 3] ^= 0xFF;
        benchmark::DoNotOptimize(scaler.draw(picture, target, false));
    }
}
BENCHMARK(BM_SurfaceDrawPointerMove);

}  // namespace
