#include "dir_handle.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace host {

namespace {

// Flags every open of a drive entry carries: no link followed, not inherited by children,
// and no wait on a FIFO or device before fstat has shown what the entry is.
constexpr int kSafeOpenFlags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
constexpr mode_t kNewFileMode = 0666;  // narrowed by the user's umask

bool is_dot_entry(const char* name) {
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

EntryKind kind_of(mode_t mode) {
    if (S_ISREG(mode)) return EntryKind::file;
    if (S_ISDIR(mode)) return EntryKind::directory;
    return EntryKind::other;
}

// Reads `dir` from its start through a descriptor of its own, so that the caller's
// descriptor keeps no reading position; calls `visit(dirFd, name)` for each entry.
template <typename Visit>
void each_entry(int dir, Visit visit) {
    const int fd = openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    DIR* stream = fdopendir(fd);
    if (!stream) {
        ::close(fd);
        return;
    }
    while (const dirent* entry = readdir(stream))
        if (!is_dot_entry(entry->d_name)) visit(dirfd(stream), entry->d_name);
    closedir(stream);
}

}  // namespace

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        reset();
        fd_ = other.release();
    }
    return *this;
}

int UniqueFd::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

void UniqueFd::reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

UniqueFd open_root_dir(const std::string& path) {
    return UniqueFd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

UniqueFd open_sub_dir(int dir, const std::string& name) {
    return UniqueFd(openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | kSafeOpenFlags));
}

std::vector<std::string> list_names(int dir) {
    std::vector<std::string> names;
    each_entry(dir, [&](int, const char* name) { names.emplace_back(name); });
    return names;
}

std::vector<DirEntry> list_dir(int dir) {
    std::vector<DirEntry> entries;
    each_entry(dir, [&](int fd, const char* name) {
        struct stat st {};
        if (fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return;  // gone meanwhile
        const EntryKind kind = kind_of(st.st_mode);
        entries.push_back(
            DirEntry{name, kind, kind == EntryKind::file ? static_cast<uint64_t>(st.st_size) : 0});
    });
    return entries;
}

bool entry_kind(int dir, const std::string& name, EntryKind& kind) {
    struct stat st {};
    if (fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
    kind = kind_of(st.st_mode);
    return true;
}

int open_file_in(int dir, const std::string& name, FileOpen how, int& err) {
    int flags = kSafeOpenFlags;
    switch (how) {
        case FileOpen::read:
            flags |= O_RDONLY;
            break;
        case FileOpen::readWrite:
            flags |= O_RDWR;
            break;
        // No O_TRUNC: nothing is cut before fstat has shown what the entry is.
        case FileOpen::truncate:
            flags |= O_RDWR | O_CREAT;
            break;
        case FileOpen::exclusive:
            flags |= O_RDWR | O_CREAT | O_EXCL;
            break;
    }
    UniqueFd fd(openat(dir, name.c_str(), flags, kNewFileMode));
    if (!fd.valid()) {
        err = errno;
        return -1;
    }
    struct stat st {};
    if (fstat(fd.get(), &st) != 0) {
        err = errno;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        err = S_ISDIR(st.st_mode) ? EISDIR : EACCES;
        return -1;
    }
    if (how != FileOpen::read && st.st_nlink > 1) {
        err = EACCES;
        return -1;
    }
    if (how == FileOpen::truncate && ftruncate(fd.get(), 0) != 0) {
        err = errno;
        return -1;
    }
    const int status = fcntl(fd.get(), F_GETFL);
    if (status < 0 || fcntl(fd.get(), F_SETFL, status & ~O_NONBLOCK) != 0) {
        err = errno;
        return -1;
    }
    return fd.release();
}

}  // namespace host
