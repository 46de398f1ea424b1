/*
 * Carries out DOS-style file, search, disk and keyboard services on a host folder that serves as
 * the drive, using the current machine's records. Each path goes through `resolve` to a
 * `DrivePath` holding an open folder descriptor and a name; files are opened with `open_file_in`,
 * wrapped by fdopen and given a handle by `DosFiles`. Write limits and injected faults come from
 * the machine options, against one byte count shared by all handles. Calls that change the drive
 * tell the backend through `drive_changed`, and every service returns a DOS error code, `kOk` on
 * success.
 */
#include "dos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

#include "dir_handle.h"

#include "dos_path.h"
#include "machine.h"

namespace host {

namespace fs = std::filesystem;

namespace {
constexpr uint16_t kFirstHandle = 5;  // 0..4 are the standard devices
constexpr uint16_t kLastHandle = 19;  // DOS's default FILES=20
}  // namespace

// Streams still open when the record is destroyed are closed here.
DosFiles::~DosFiles() {
    for (auto& [handle, file] : open_)
        if (file) std::fclose(file);
}

// Hands out the lowest free handle from 5 upward, so at most 15 files are open; when the table is
// full the stream is closed here and `handle` is left as it was.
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

// The handle is freed even when fclose fails; that failure is reported as a write fault.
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
// The cluster counts must fit the 16-bit fields of `DiskSpace`.
constexpr uint32_t kMaxClusters = 0xFFFF;

// A null path is resolved as an empty one.
std::optional<DrivePath> resolve(const char* path, uint16_t& error, bool wildcards = false) {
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

// True when the drive is write-protected (a fault a test asked for).
bool read_only() {
    return machine().options().readOnlyDrive;
}

// The DOS error for a failed host open.
uint16_t error_of(int err) {
    // Every other errno, EISDIR and EEXIST among them, becomes access denied.
    return err == ENOENT ? kFileNotFound : kAccessDenied;
}

// Opens `name` in `folder` as `how` says and gives it a handle.
uint16_t open_handle(const DrivePath& target, FileOpen how, uint16_t& handle) {
    int err = 0;
    const int fd = open_file_in(target.folder.get(), target.name, how, err);
    if (fd < 0) return error_of(err);
    // Any writing mode uses "r+b": truncation has already happened in `open_file_in`. On success
    // the stream owns `fd`; otherwise it is closed below.
    std::FILE* file = fdopen(fd, how == FileOpen::read ? "rb" : "r+b");
    if (!file) {
        ::close(fd);
        return kAccessDenied;
    }
    return add_file(file, handle);
}

// The name create_temporary tries for `number`.
std::string temporary_name(uint32_t number) {
    constexpr uint32_t kNumbers = 0x100000;  // five hex digits
    char name[kNameBytes];
    // The number wraps after 0x100000 values; 26 gives "DOS0001A.TMP".
    std::snprintf(name, sizeof name, "DOS%05X.TMP", static_cast<unsigned>(number % kNumbers));
    return name;
}

// Every entry of a search's folder that matches, sorted by name so that runs repeat.
std::vector<FoundEntry> matches_of(const char* pattern, uint8_t attributes) {
    std::vector<FoundEntry> matches;
    uint16_t error = 0;
    const auto target = resolve(pattern, error, true);
    // A resolve failure, or a pattern naming only a folder, gives no matches, so find_first
    // answers no more files.
    if (!target || target->name.empty()) return matches;
    for (const DirEntry& entry : list_dir(target->folder.get())) {
        // Names that are not DOS names, links and devices are skipped; folders are listed only
        // when the directory attribute is asked for, files whatever the attributes.
        if (!is_dos_name(entry.name) || entry.kind == EntryKind::other) continue;
        if (entry.kind == EntryKind::directory && !(attributes & kAttrDirectory)) continue;
        if (!dos_wildcard_match(target->name, entry.name)) continue;
        // Sizes beyond 4 GB show as UINT32_MAX.
        const uint32_t size = static_cast<uint32_t>(std::min<uint64_t>(entry.size, UINT32_MAX));
        matches.push_back(FoundEntry{dos_upper(entry.name), size});
    }
    std::sort(matches.begin(), matches.end(),
              [](const FoundEntry& a, const FoundEntry& b) { return a.name < b.name; });
    return matches;
}

uint16_t fill_find(FindData& data) {
    if (data.next >= data.matches.size()) return kNoMoreFiles;
    const FoundEntry& entry = data.matches[data.next++];
    std::memset(data.name, 0, sizeof data.name);
    // The memset clears a longer earlier name; the copy is cut short so a terminating zero always
    // remains.
    std::memcpy(data.name, entry.name.data(), std::min(entry.name.size(), sizeof data.name - 1));
    data.size = entry.size;
    return kOk;
}

}  // namespace

uint16_t open(const char* path, Access access, uint16_t& handle) {
    uint16_t error = 0;
    const auto target = resolve(path, error);
    if (!target) return error;
    // Checks run in order: path error, missing, not a file, then a read-only drive for any writing
    // access.
    if (!target->exists) return kFileNotFound;
    if (target->kind != EntryKind::file) return kAccessDenied;
    if (access != Access::read && read_only()) return kAccessDenied;
    return open_handle(*target, access == Access::read ? FileOpen::read : FileOpen::readWrite,
                       handle);
}

uint16_t create(const char* path, uint16_t& handle) {
    uint16_t error = 0;
    const auto target = resolve(path, error);
    if (!target) return error;
    // A path naming only a folder, or an existing folder, is refused; an existing file is cut to 0
    // bytes.
    if (target->name.empty() || (target->exists && target->kind != EntryKind::file))
        return kAccessDenied;
    if (read_only()) return kAccessDenied;
    return open_handle(*target, FileOpen::truncate, handle);
}

uint16_t create_temporary(const char* directory, char (&name)[kNameBytes], uint16_t& handle) {
    std::string folderPath = directory ? directory : "";
    // Adds a separator so the path resolves to a folder with an empty name: "C:\TMP" becomes
    // "C:\TMP\".
    if (!folderPath.empty() && folderPath.back() != '\\' && folderPath.back() != '/' &&
        folderPath.back() != ':')
        folderPath += '\\';
    uint16_t error = 0;
    const auto folder = resolve(folderPath.c_str(), error);
    if (!folder) return error;
    if (!folder->name.empty()) return kPathNotFound;  // "C:" alone names no folder here
    if (read_only()) return kAccessDenied;
    // A snapshot of names in upper case lets most taken candidates be skipped without an open; the
    // exclusive create still catches names made since.
    std::set<std::string> taken;
    for (const std::string& entry : list_names(folder->folder.get()))
        taken.insert(dos_upper(entry));
    constexpr int kAttempts = 4096;
    auto& files = machine().files;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // The counter lives in the machine's file record, so later calls go on from new numbers;
        // after 4096 tries the call gives up.
        const std::string candidate = temporary_name(files.temporaryCount++);
        if (taken.count(candidate)) continue;
        int err = 0;
        const int fd = open_file_in(folder->folder.get(), candidate, FileOpen::exclusive, err);
        if (fd < 0) {
            if (err == EEXIST) continue;  // made meanwhile by someone else
            return kAccessDenied;
        }
        std::FILE* file = fdopen(fd, "r+b");
        if (!file) {
            ::close(fd);
            // The file just created is removed so that a failure leaves no empty file behind.
            unlinkat(folder->folder.get(), candidate.c_str(), 0);
            return kAccessDenied;
        }
        // When the table is full `add_file` has closed the stream already; only the name remains
        // to remove.
        const uint16_t added = add_file(file, handle);
        if (added != kOk) {
            unlinkat(folder->folder.get(), candidate.c_str(), 0);
            return added;
        }
        std::snprintf(name, kNameBytes, "%s", candidate.c_str());
        return kOk;
    }
    return kAccessDenied;
}

uint16_t read(uint16_t handle, void* buffer, uint16_t count, uint16_t& done) {
    done = 0;
    std::FILE* file = file_of(handle);
    if (!file) return kInvalidHandle;
    std::fflush(file);  // a read after a write needs the stream repositioned
    done = static_cast<uint16_t>(std::fread(buffer, 1, count, file));
    // A short read at end of file is not an error: it returns `kOk` with a smaller `done`.
    // Clearing the flags lets a later read after a seek or another write go on.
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
    // A negative option disables its limit. Example: free 1000, written 900, count 300 gives
    // allowed 100; with failWritesAfter 950 only 50 bytes are written and a write fault is
    // returned.
    if (limit >= 0)
        allowed =
            static_cast<uint16_t>(std::clamp<int64_t>(limit - m.files.bytesWritten, 0, count));
    const int64_t failAfter = m.options().failWritesAfter;
    const bool failing = failAfter >= 0 && m.files.bytesWritten + allowed > failAfter;
    if (failing)
        allowed = static_cast<uint16_t>(
            std::clamp<int64_t>(failAfter - m.files.bytesWritten, 0, allowed));
    done = static_cast<uint16_t>(std::fwrite(buffer, 1, allowed, file));
    // Counts bytes written through every handle.
    m.files.bytesWritten += done;
    if (done < allowed || failing) {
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
    // The position is returned as the 32-bit DOS value.
    position = static_cast<uint32_t>(std::ftell(file));
    return kOk;
}

uint16_t close(uint16_t handle) {
    auto& m = machine();
    const uint16_t result = m.files.close(handle);
    // Any close of a known handle tells the backend, even one whose fclose failed.
    if (result != kInvalidHandle) m.backend().drive_changed();
    return result;
}

uint16_t remove(const char* path) {
    uint16_t error = 0;
    const auto target = resolve(path, error);
    if (!target) return error;
    // A folder is reported as not found, just as a missing file is.
    if (!target->exists || target->kind != EntryKind::file) return kFileNotFound;
    if (read_only()) return kAccessDenied;
    if (unlinkat(target->folder.get(), target->name.c_str(), 0) != 0) return kAccessDenied;
    machine().backend().drive_changed();
    return kOk;
}

uint16_t rename(const char* from, const char* to) {
    uint16_t error = 0;
    const auto source = resolve(from, error);
    if (!source) return error;
    const auto target = resolve(to, error);
    if (!target) return error;
    // Both paths are resolved first, so a bad target path reports its own error before a missing
    // source.
    if (!source->exists || source->kind != EntryKind::file) return kFileNotFound;
    if (target->name.empty() || (target->exists && target->kind != EntryKind::file))
        return kAccessDenied;
    if (read_only() || machine().options().failRenames) return kAccessDenied;
    // Both names are taken relative to the folders held open: a link planted meanwhile is
    // moved or replaced as a name, never followed.
    if (renameat(source->folder.get(), source->name.c_str(), target->folder.get(),
                 target->name.c_str()) != 0)
        return kAccessDenied;
    machine().backend().drive_changed();
    return kOk;
}

uint16_t make_directory(const char* path) {
    uint16_t error = 0;
    const auto target = resolve(path, error);
    if (!target) return error;
    // An existing folder counts as success; an existing file is refused.
    if (target->exists) return target->kind == EntryKind::directory ? kOk : kAccessDenied;
    if (read_only()) return kAccessDenied;
    constexpr mode_t kNewFolderMode = 0777;  // narrowed by the user's umask
    if (mkdirat(target->folder.get(), target->name.c_str(), kNewFolderMode) != 0)
        return kAccessDenied;
    machine().backend().drive_changed();
    return kOk;
}

uint16_t find_first(const char* pattern, uint8_t attributes, FindData& data) {
    // Clears the last search; matches are taken now, so later changes to the folder do not reach
    // find_next.
    data = FindData{};
    data.matches = matches_of(pattern, attributes);
    return fill_find(data);
}

uint16_t find_next(FindData& data) {
    return fill_find(data);
}

bool free_space(uint8_t drive, DiskSpace& space) {
    constexpr uint8_t kCurrentDrive = 0, kDriveC = 3;
    // Only drive 0 (the current drive) and 3 (C) are served.
    if (drive != kCurrentDrive && drive != kDriveC) return false;
    auto& m = machine();
    std::error_code ec;
    const auto info = fs::space(m.options().driveRoot, ec);
    if (ec) return false;
    uint64_t total = info.capacity;
    uint64_t available = info.available;
    // With a free-space option set, the reported free space is what `write` still allows.
    if (m.options().diskFreeBytes >= 0)
        available = static_cast<uint64_t>(
            std::max<int64_t>(0, m.options().diskFreeBytes - m.files.bytesWritten));
    uint16_t sectors = 1;
    // Doubles sectors per cluster until the clusters fit 0xFFFF: 100 MB (104857600 bytes) gives
    // 204800, then 102400, then 51200 at 4 sectors.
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
    // Blocks, letting the clock's idle poll run, until a key arrives.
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
    // Leaves the program by the exception, carrying `status`, instead of returning.
    throw ProgramExit{status};
}

}  // namespace dos

}  // namespace host
