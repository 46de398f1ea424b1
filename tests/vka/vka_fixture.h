// Small animations, a scratch folder and a way to run vka command lines in-process for the
// tool's tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/animation_file.h"

namespace vka_test {

// A fresh, empty folder for one test; removed again by the destructor.
class ScratchDir {
   public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    // The path of `name` inside the folder.
    std::string path(const std::string& name) const;

   private:
    std::filesystem::path dir_;
};

// An animation of `frames` frames whose every frame, delay and colour differs: frame f holds
// a diagonal pattern over entries 16.. with a few pixels of 0 and of panel colours, delays
// 40, 80, ... ms, speed 20 ms, and 240 distinct colours.
formats::AnimationFile sample_animation(int frames, bool loop);

// The bytes of `animation` as a .VKA file.
std::vector<uint8_t> vka_bytes(const formats::AnimationFile& animation);
// Writes `bytes` to `path`.
void write_bytes(const std::string& path, const std::vector<uint8_t>& bytes);
// The bytes of the file at `path` (empty when it does not exist).
std::vector<uint8_t> read_bytes(const std::string& path);

// What one in-process vka command line produced.
struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};
// Runs vka with `words` (no program name).
RunResult run_vka(const std::vector<std::string>& words);

// True when the two animations hold the same frame count, speed, loop byte, delays, frame
// pixels (bytes 0..783 of frames 1..count) and colours.
bool same_animation(const formats::AnimationFile& a, const formats::AnimationFile& b);

}  // namespace vka_test

namespace vka_test {

// A truecolour PNG (RGBA, 8 bits a channel) of `width` x `height` pixels, 4 bytes a pixel.
std::vector<uint8_t> rgba_png(int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace vka_test
