/*
 * Gives every harness one scratch copy of the generated drive, made on the first drive_root() call
 * and removed at normal exit. options() aims a headless machine at that copy, put_file() and
 * read_host_file() move bytes in and out of it on the host side, and check() aborts so that
 * libFuzzer keeps the input.
 */
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fuzz {

namespace fs = std::filesystem;

namespace {

// Removes the scratch drive when the process ends normally.
struct ScratchDrive {
    ScratchDrive() {
        const fs::path shm = "/dev/shm";
        const fs::path base = fs::is_directory(shm) ? shm : fs::temp_directory_path();
        // The process id in the name keeps parallel fuzzing processes apart; anything left under
        // that name is removed before the copy is made.
        root = base / ("velko_fuzz_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::copy(VELKO_FUZZ_DRIVE, root, fs::copy_options::recursive);
    }
    ~ScratchDrive() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
};

}  // namespace

const fs::path& drive_root() {
    static const ScratchDrive drive;
    return drive.root;
}

host::RunOptions options(const char* currentDir) {
    host::RunOptions o;
    o.programName = "fuzz";
    o.backend = host::BackendKind::headless;
    o.driveRoot = drive_root().string();
    o.currentDir = currentDir;
    o.echoText = false;
    return o;
}

void put_file(const std::string& relative, const uint8_t* data, size_t size) {
    std::ofstream out(drive_root() / relative, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

std::string read_host_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

}  // namespace fuzz
