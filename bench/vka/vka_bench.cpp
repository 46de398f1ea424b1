// The vka tool's work on a full animation (30 frames) in memory, without the disk: the GIF
// and the PNG sheet it writes, and reading each back into an animation.
#include <benchmark/benchmark.h>

#include "tools/vka/animation_export.h"
#include "tools/vka/image_import.h"

namespace {

// Thirty frames of varied pixels over all 240 user colours, as a drawn animation has.
formats::AnimationFile thirty_frames() {
    formats::AnimationFile a;
    a.frameCount = formats::kMaxAnimationFrames;
    a.loopByte = formats::kLoopForever;
    for (size_t i = 0; i < a.colours.size(); ++i) a.colours[i] = uint8_t((i * 13 + i / 3) % 64);
    for (int f = 0; f < a.frameCount; ++f) {
        a.delays[size_t(f)] = uint16_t(40 + f);
        for (size_t p = 0; p < formats::kFramePixels; ++p)
            a.frames[size_t(f)][p] = uint8_t(p % 5 == 0 ? 0 : 16 + (p * 7 + size_t(f) * 3) % 240);
    }
    return a;
}

void BM_ExportGif(benchmark::State& state) {
    const formats::AnimationFile a = thirty_frames();
    for (auto _ : state) benchmark::DoNotOptimize(vka::gif_of(a, 1, false));
}
BENCHMARK(BM_ExportGif)->Unit(benchmark::kMillisecond);

void BM_ExportSheet(benchmark::State& state) {
    const formats::AnimationFile a = thirty_frames();
    const vka::SheetLayout layout = vka::sheet_layout(a.frameCount, 6, 1);
    for (auto _ : state) benchmark::DoNotOptimize(vka::sheet_of(a, layout, 1, false));
}
BENCHMARK(BM_ExportSheet)->Unit(benchmark::kMillisecond);

void import_bytes(benchmark::State& state, const std::vector<uint8_t>& bytes) {
    for (auto _ : state) {
        std::vector<vka::ImportSource> sources;
        sources.push_back({"in", vka::decode_image("in", bytes.data(), bytes.size(), 30)});
        benchmark::DoNotOptimize(vka::build_animation(sources, {}));
    }
}

void BM_ImportGif(benchmark::State& state) {
    import_bytes(state, vka::gif_of(thirty_frames(), 1, false));
}
BENCHMARK(BM_ImportGif)->Unit(benchmark::kMillisecond);

void BM_ImportSheet(benchmark::State& state) {
    const formats::AnimationFile a = thirty_frames();
    import_bytes(state, vka::sheet_of(a, vka::sheet_layout(a.frameCount, 6, 1), 1, false));
}
BENCHMARK(BM_ImportSheet)->Unit(benchmark::kMillisecond);

}  // namespace
