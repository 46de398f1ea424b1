// The cost of one displayed frame: video memory through the DAC into RGB (with the mouse
// pointer), and the 4:3 presentation of a screenshot.
#include <benchmark/benchmark.h>

#include "host/bios.h"
#include "host/machine.h"
#include "host/mouse.h"
#include "host/png.h"
#include "host/test_machine.h"
#include "host/vga.h"

namespace {

constexpr uint8_t kTextMode = 0x03;
constexpr uint8_t kUnchained = 0x06;

// A busy picture so that no shortcut for plain areas flatters the figure.
void fill_pattern(host::Machine& m) {
    for (size_t i = 0; i < m.vga.linear.size(); ++i)
        m.vga.linear[i] = static_cast<uint8_t>(i * 7 + i / 320);
    for (int p = 0; p < 4; ++p)
        for (size_t i = 0; i < m.vga.planes[p].size(); ++i)
            m.vga.planes[p][i] = static_cast<uint8_t>(i * 3 + p);
}

void BM_RenderMode13h(benchmark::State& state) {
    host::TestMachine m;
    host::bios::set_video_mode(host::kGraphicsMode);
    fill_pattern(*m);
    host::mouse::reset();
    host::mouse::show();
    for (auto _ : state) benchmark::DoNotOptimize(m->render(true));
}
BENCHMARK(BM_RenderMode13h);

void BM_RenderUnchained(benchmark::State& state) {
    host::TestMachine m;
    host::bios::set_video_mode(host::kGraphicsMode);
    host::vga::write_sequencer(host::vga::kSeqMemoryMode, kUnchained);
    fill_pattern(*m);
    for (auto _ : state) benchmark::DoNotOptimize(m->render(true));
}
BENCHMARK(BM_RenderUnchained);

void BM_RenderTextMode(benchmark::State& state) {
    host::TestMachine m;
    host::bios::set_video_mode(kTextMode);
    for (auto& row : m->text.chars)
        for (size_t c = 0; c < row.size(); ++c) row[c] = static_cast<uint8_t>('A' + c % 26);
    for (auto _ : state) benchmark::DoNotOptimize(m->render(true));
}
BENCHMARK(BM_RenderTextMode);

// Render plus the 960 x 720 4:3 scaling a screenshot or snapshot goes through.
void BM_RenderAndPresent4x3(benchmark::State& state) {
    host::TestMachine m;
    host::bios::set_video_mode(host::kGraphicsMode);
    fill_pattern(*m);
    for (auto _ : state) benchmark::DoNotOptimize(host::present_4x3(m->render(true)));
}
BENCHMARK(BM_RenderAndPresent4x3);

}  // namespace
