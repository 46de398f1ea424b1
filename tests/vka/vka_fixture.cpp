/*
 * Supplies the vka tests with a per-test temporary folder, a fixed sample animation and raw file
 * helpers. It also provides an in-process runner around vka::run that captures both output
 * streams, a field-by-field animation comparison, and an RGBA PNG encoder on libpng's simplified
 * API. A test usually makes a ScratchDir, writes vka_bytes of a sample_animation into it and runs
 * words built from ScratchDir::path through run_vka. It then checks the outcome with read_bytes or
 * same_animation.
 */
#include "vka_fixture.h"

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "tools/vka/commands.h"

namespace vka_test {

namespace fs = std::filesystem;

ScratchDir::ScratchDir() {
    // The atomic counter keeps the folders of one process apart, and the random number keeps
    // separate runs apart. remove_all clears any leftover of the same name.
    static std::atomic<int> counter{0};
    dir_ = fs::temp_directory_path() /
           ("vka-test-" + std::to_string(std::random_device{}()) + "-" + std::to_string(counter++));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
}

ScratchDir::~ScratchDir() {
    // Removal errors are ignored so the destructor never throws.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
}

std::string ScratchDir::path(const std::string& name) const {
    return (dir_ / name).string();
}

formats::AnimationFile sample_animation(int frames, bool loop) {
    formats::AnimationFile a;
    a.frameCount = static_cast<uint16_t>(frames);
    a.speed = 20;
    a.loopByte = loop ? formats::kLoopForever : formats::kPlayOnce;
    // Entries first get (i * 37 + i / 3 * 11) % 64; the next loop then rewrites the first 240
    // entries. For example, k = 70 gives red 6, green 16 and blue 57. Since green steps through 0,
    // 16, 32 and 48 every 64 entries, no two of the 240 are equal.
    for (size_t i = 0; i < a.colours.size(); ++i)
        a.colours[i] = static_cast<uint8_t>((i * 37 + i / 3 * 11) % 64);
    // Entry 16 + k gets a colour of its own: red k mod 64, green k / 64 * 16, blue 63 - k mod 64.
    for (int k = 0; k < 240; ++k) {
        a.colours[size_t(k) * 3] = static_cast<uint8_t>(k % 64);
        a.colours[size_t(k) * 3 + 1] = static_cast<uint8_t>(k / 64 * 16);
        a.colours[size_t(k) * 3 + 2] = static_cast<uint8_t>(63 - k % 64);
    }
    for (int f = 0; f < frames; ++f) {
        // Delays are 40 ms times the frame number, so 30 frames reach 1200.
        a.delays[size_t(f)] = static_cast<uint16_t>(40 * (f + 1));
        auto& block = a.frames[size_t(f)];
        // Pixels run 16 + (r + c + 7f) % 240, always within 16..255. Pixels 0 and 29 (row 0 and
        // row 1 on the diagonal) then become 0, pixel 100 (row 3, column 16) becomes 5, and the
        // last pixel, 783, becomes 15.
        for (int r = 0; r < 28; ++r)
            for (int c = 0; c < 28; ++c)
                block[size_t(r * 28 + c)] = static_cast<uint8_t>(16 + (r + c + 7 * f) % 240);
        block[0] = 0;  // background pixels
        block[29] = 0;
        block[100] = 5;  // panel colours picked from the screen
        block[783] = 15;
    }
    return a;
}

std::vector<uint8_t> vka_bytes(const formats::AnimationFile& animation) {
    std::vector<uint8_t> bytes(formats::kMaxAnimFileBytes);
    // Encodes into a buffer of the largest file size, then trims it to the length encode_animation
    // returns.
    bytes.resize(formats::encode_animation(animation, bytes.data()));
    return bytes;
}

void write_bytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<uint8_t> read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

RunResult run_vka(const std::vector<std::string>& words) {
    std::ostringstream out, err;
    RunResult result;
    // vka::run writes to the two string streams instead of the console, so tests can search err
    // for a reason.
    result.status = vka::run(words, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

bool same_animation(const formats::AnimationFile& a, const formats::AnimationFile& b) {
    if (a.frameCount != b.frameCount || a.speed != b.speed || a.loopByte != b.loopByte ||
        a.colours != b.colours)
        return false;
    // Only the first frameCount delays and frames are compared; anything past them is ignored.
    for (int f = 0; f < a.frameCount; ++f) {
        if (a.delays[size_t(f)] != b.delays[size_t(f)]) return false;
        if (std::memcmp(a.frames[size_t(f)].data(), b.frames[size_t(f)].data(),
                        formats::kFramePixels) != 0)
            return false;
    }
    return true;
}

}  // namespace vka_test

#include <png.h>

namespace vka_test {

std::vector<uint8_t> rgba_png(int width, int height, const std::vector<uint8_t>& rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The first call, with no buffer, only reports the size needed, and the second writes into a
    // buffer of that size. A row stride of 0 means rows packed one after another, so rgba must
    // hold width * height * 4 bytes.
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::vector<uint8_t> out(size);
    png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr);
    out.resize(size);
    return out;
}

}  // namespace vka_test
