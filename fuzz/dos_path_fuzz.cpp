// The DOS path resolver and the file services on it, on a drive with planted links: a
// folder link and a file link that lead outside, a FIFO, and a file with a second name
// outside. Input: the current directory, a newline, a path. Whatever the path, nothing
// resolves outside the drive, no open hangs, and every file outside keeps its bytes.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "fuzz/fuzz_support.h"
#include "host/dos.h"
#include "host/dos_path.h"
#include "host/test_machine.h"

namespace {

namespace fs = std::filesystem;
namespace dos = host::dos;

constexpr const char* kSecret = "outside the drive";

const fs::path& outside() {
    static const fs::path path = fuzz::drive_root().string() + ".outside";
    return path;
}

// Plants (again) the links, the FIFO and the second name; cheap when they stand.
void plant() {
    const fs::path root = fuzz::drive_root();
    std::error_code ec;
    if (!fs::exists(outside() / "SECRET.TXT")) {
        fs::create_directories(outside(), ec);
        fuzz::put_file("../" + outside().filename().string() + "/SECRET.TXT",
                       reinterpret_cast<const uint8_t*>(kSecret), std::string(kSecret).size());
    }
    fs::create_directory_symlink(outside(), root / "VELKO" / "LINKDIR", ec);
    fs::create_symlink(outside() / "SECRET.TXT", root / "VELKO" / "LINK.VKA", ec);
    fs::create_hard_link(outside() / "SECRET.TXT", root / "VELKO" / "HARD.VKA", ec);
    ::mkfifo((root / "VELKO" / "PIPE.VKA").c_str(), 0600);
}

bool inside(const fs::path& path) {
    const std::string root = fuzz::drive_root().lexically_normal().string();
    const std::string p = path.lexically_normal().string();
    return p.compare(0, root.size(), root) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static host::TestMachine machine(fuzz::options("\\VELKO\\"));
    plant();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t newline = input.find('\n');
    const std::string cwd = newline == std::string::npos ? "\\" : input.substr(0, newline);
    const std::string path = newline == std::string::npos ? input : input.substr(newline + 1);
    if (path.find('\0') != std::string::npos || cwd.find('\0') != std::string::npos) return 0;

    uint16_t error = 0;
    if (const auto target = host::resolve_dos_path(fuzz::drive_root(), cwd, path, error, true)) {
        fuzz::check(inside(target->hostPath), "a resolved path stays inside the drive");
        fuzz::check(target->folder.valid(), "a resolved path holds its folder");
    }
    uint16_t handle = 0, done = 0;
    if (dos::open(path.c_str(), dos::Access::read, handle) == dos::kOk) dos::close(handle);
    if (dos::create(path.c_str(), handle) == dos::kOk) {
        dos::write(handle, "x", 1, done);
        dos::close(handle);
        dos::remove(path.c_str());
    }
    char name[dos::kNameBytes];
    if (dos::create_temporary(path.c_str(), name, handle) == dos::kOk) {
        dos::close(handle);
        const bool bare =
            path.empty() || path.back() == '\\' || path.back() == '/' || path.back() == ':';
        const std::string dir = bare ? path : path + "\\";
        fuzz::check(dos::remove((dir + name).c_str()) == dos::kOk, "a temporary file is removable");
    }
    dos::FindData found;
    for (uint16_t r = dos::find_first(path.c_str(), 0, found); r == dos::kOk;
         r = dos::find_next(found)) {
    }
    fuzz::check(fuzz::read_host_file(outside() / "SECRET.TXT") == kSecret,
                "the file outside keeps its bytes");
    fuzz::check(machine->files.open_count() == 0, "every handle is closed");
    return 0;
}
