#include "dos.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "dos_path.h"
#include "machine.h"

namespace host {

namespace fs = std::filesystem;

namespace {
constexpr uint16_t kFirstHandle = 5;  // 0..4 are the standard devices
constexpr uint16_t kLastHandle = 19;  // DOS's default FILES=20
}  // namespace

DosFiles::~DosFiles() {
    for (auto& [handle, file] : open_)
        if (file) std::fclose(file);
}

uint16_t DosFiles::add(std::FILE* file, uint16_t& handle) {
    for (uint16_t h = kFirstHandle; h <= kLastHandle; ++h) {
        if (!open_.count(h)) {
            open_[h] = file;
            handle = h;
            return dos::kOk;
        }
    }
    std::fclose(file);
    return dos::kTooManyOpenFiles;
}

std::FILE* DosFiles::file_of(uint16_t handle) const {
    const auto it = open_.find(handle);
    return it == open_.end() ? nullptr : it->second;
}

uint16_t DosFiles::close(uint16_t handle) {
    const auto it = open_.find(handle);
    if (it == open_.end()) return dos::kInvalidHandle;
    const int result = std::fclose(it->second);
    open_.erase(it);
    return result == 0 ? dos::kOk : dos::kWriteFault;
}

namespace dos {

namespace {

constexpr uint16_t kBytesPerSector = 512;
constexpr uint16_t kMaxSectorsPerCluster = 64;  // 32 KB clusters: DOS's 2 GB ceiling
constexpr uint32_t kMaxClusters = 0xFFFF;

std::optional<fs::path> resolve(const char* path, uint16_t& error, bool wildcards = false) {
    auto& m = machine();
    return resolve_dos_path(m.options().driveRoot, m.options().currentDir, path ? path : "", error,
                            wildcards);
}

uint16_t add_file(std::FILE* file, uint16_t& handle) {
    return machine().files.add(file, handle);
}

std::FILE* file_of(uint16_t handle) {
    return machine().files.file_of(handle);
}

// Matching entries of a search, in name order so that runs are repeatable.
std::vector<fs::directory_entry> listing(const std::string& pattern, uint8_t attributes,
                                         std::string& namePattern) {
    std::vector<fs::directory_entry> entries;
    uint16_t error = 0;
    const auto target = resolve(pattern.c_str(), error, true);
    if (!target) return entries;
    namePattern = target->filename().string();
    const fs::path dir = target->parent_path();
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!is_dos_name(name) || it->is_symlink(ec)) continue;
        const bool isDir = it->is_directory(ec);
        if (isDir && !(attributes & kAttrDirectory)) continue;
        if (!isDir && !it->is_regular_file(ec)) continue;
        if (dos_wildcard_match(namePattern, name)) entries.push_back(*it);
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.path().filename() < b.path().filename();
    });
    return entries;
}

uint16_t fill_find(FindData& data) {
    std::string namePattern;
    const auto entries = listing(data.pattern, data.searchAttributes, namePattern);
    if (data.cursor >= int(entries.size())) return kNoMoreFiles;
    const auto& entry = entries[size_t(data.cursor++)];
    const std::string name = dos_upper(entry.path().filename().string());
    std::memset(data.name, 0, sizeof data.name);
    std::memcpy(data.name, name.data(), std::min(name.size(), sizeof data.name - 1));
    std::error_code ec;
    data.size = entry.is_directory(ec) ? 0 : static_cast<uint32_t>(entry.file_size(ec));
    return kOk;
}

}  // namespace

uint16_t open(const char* path, Access access, uint16_t& handle) {
    uint16_t error = 0;
    const auto target = resolve(path, error);
    if (!target) return error;
    std::error_code ec;
    if (!fs::exists(*target, ec)) return kFileNotFound;
    if (fs::is_directory(*target, ec)) return kAccessDenied;
    const char* mode = access == Access::read ? "rb" : "r+b";
    std::FILE* file = std::fopen(target->c_str(), mode);
    if (!file) return kAccessDenied;
    return add_file(file, handle);
}

uint16_t create(const char* path, uint16_t& handle) {
    uint16_t error = 0;
    const auto target = resolve(path, error);
    if (!target) return error;
    std::error_code ec;
    if (fs::is_directory(*target, ec)) return kAccessDenied;
    std::FILE* file = std::fopen(target->c_str(), "w+b");
    if (!file) return kAccessDenied;
    return add_file(file, handle);
}

uint16_t read(uint16_t handle, void* buffer, uint16_t count, uint16_t& done) {
    done = 0;
    std::FILE* file = file_of(handle);
    if (!file) return kInvalidHandle;
    std::fflush(file);  // a read after a write needs the stream repositioned
    done = static_cast<uint16_t>(std::fread(buffer, 1, count, file));
    if (done < count && std::ferror(file)) {
        std::clearerr(file);
        return kReadFault;
    }
    std::clearerr(file);
    return kOk;
}

uint16_t write(uint16_t handle, const void* buffer, uint16_t count, uint16_t& done) {
    done = 0;
    auto& m = machine();
    std::FILE* file = file_of(handle);
    if (!file) return kInvalidHandle;
    uint16_t allowed = count;
    const int64_t limit = m.options().diskFreeBytes;
    if (limit >= 0)
        allowed =
            static_cast<uint16_t>(std::clamp<int64_t>(limit - m.files.bytesWritten, 0, count));
    done = static_cast<uint16_t>(std::fwrite(buffer, 1, allowed, file));
    m.files.bytesWritten += done;
    if (done < allowed) {
        std::clearerr(file);
        return kWriteFault;
    }
    return kOk;  // a full disk gives a short count, as DOS does
}

uint16_t seek(uint16_t handle, int32_t offset, Origin origin, uint32_t& position) {
    std::FILE* file = file_of(handle);
    if (!file) return kInvalidHandle;
    const int whence = origin == Origin::start     ? SEEK_SET
                       : origin == Origin::current ? SEEK_CUR
                                                   : SEEK_END;
    if (std::fseek(file, offset, whence) != 0) return kSeekError;
    position = static_cast<uint32_t>(std::ftell(file));
    return kOk;
}

uint16_t close(uint16_t handle) {
    return machine().files.close(handle);
}

uint16_t remove(const char* path) {
    uint16_t error = 0;
    const auto target = resolve(path, error);
    if (!target) return error;
    std::error_code ec;
    if (!fs::is_regular_file(*target, ec)) return kFileNotFound;
    return fs::remove(*target, ec) ? kOk : kAccessDenied;
}

uint16_t rename(const char* from, const char* to) {
    uint16_t error = 0;
    const auto source = resolve(from, error);
    if (!source) return error;
    const auto target = resolve(to, error);
    if (!target) return error;
    std::error_code ec;
    if (!fs::is_regular_file(*source, ec)) return kFileNotFound;
    fs::rename(*source, *target, ec);
    return ec ? kAccessDenied : kOk;
}

uint16_t make_directory(const char* path) {
    uint16_t error = 0;
    const auto target = resolve(path, error);
    if (!target) return error;
    std::error_code ec;
    if (fs::is_directory(*target, ec)) return kOk;
    return fs::create_directory(*target, ec) ? kOk : kAccessDenied;
}

uint16_t find_first(const char* pattern, uint8_t attributes, FindData& data) {
    data = FindData{};
    data.pattern = pattern ? pattern : "";
    data.searchAttributes = attributes;
    return fill_find(data);
}

uint16_t find_next(FindData& data) {
    return fill_find(data);
}

bool free_space(uint8_t drive, DiskSpace& space) {
    constexpr uint8_t kCurrentDrive = 0, kDriveC = 3;
    if (drive != kCurrentDrive && drive != kDriveC) return false;
    auto& m = machine();
    std::error_code ec;
    const auto info = fs::space(m.options().driveRoot, ec);
    if (ec) return false;
    uint64_t total = info.capacity;
    uint64_t available = info.available;
    if (m.options().diskFreeBytes >= 0)
        available = static_cast<uint64_t>(
            std::max<int64_t>(0, m.options().diskFreeBytes - m.files.bytesWritten));
    uint16_t sectors = 1;
    while (sectors < kMaxSectorsPerCluster &&
           total / (uint64_t(kBytesPerSector) * sectors) > kMaxClusters)
        sectors = static_cast<uint16_t>(sectors * 2);
    const uint64_t cluster = uint64_t(kBytesPerSector) * sectors;
    space.sectorsPerCluster = sectors;
    space.bytesPerSector = kBytesPerSector;
    space.totalClusters = static_cast<uint16_t>(std::min<uint64_t>(total / cluster, kMaxClusters));
    space.availableClusters =
        static_cast<uint16_t>(std::min<uint64_t>(available / cluster, space.totalClusters));
    return true;
}

void flush_key_buffer() {
    auto& m = machine();
    m.sync();
    m.keyboard.flush_keys();
}

uint8_t read_key() {
    auto& m = machine();
    m.sync();
    while (!m.keyboard.key_waiting()) {
        m.clock.idle_poll();
    }
    return m.keyboard.take_key();
}

bool key_waiting() {
    auto& m = machine();
    m.sync();
    return m.keyboard.key_waiting();
}

void print(const char* text) {
    machine().text.print(text);
}

void exit(int status) {
    throw ProgramExit{status};
}

}  // namespace dos

}  // namespace host
