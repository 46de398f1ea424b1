// Host folders and files reached through open directory descriptors, never through a path
// that the file system would walk again: what was checked is what gets used, and no
// symbolic link is followed on the way. Host-internal (the DOS services build on it).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

// An owned POSIX file descriptor, closed when it goes; -1 holds nothing.
class UniqueFd {
   public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() { reset(); }
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Gives up ownership and returns the descriptor.
    int release();
    // Closes the descriptor held, if any.
    void reset();

   private:
    int fd_ = -1;
};

// What kind of entry a folder holds; links and devices are `other` (never followed).
enum class EntryKind : uint8_t { file, directory, other };

struct DirEntry {
    std::string name;  // host name as stored
    EntryKind kind = EntryKind::other;
    uint64_t size = 0;  // bytes, for files
};

// Opens the host folder `path` (the drive root; links in the root's own path are the
// user's choice and are followed). Invalid on failure.
UniqueFd open_root_dir(const std::string& path);
// Opens the sub-folder `name` of `dir` without following a link. Invalid when `name` is
// not a real folder (a link, a file, missing).
UniqueFd open_sub_dir(int dir, const std::string& name);
// The names of every entry of `dir` but "." and "..", in the host's order. Empty when the
// folder cannot be read.
std::vector<std::string> list_names(int dir);
// Every entry of `dir` but "." and "..", in the host's order, kinds and sizes taken without
// following links. Empty when the folder cannot be read.
std::vector<DirEntry> list_dir(int dir);
// The kind of entry `name` in `dir` (not following a link); false when there is none.
bool entry_kind(int dir, const std::string& name, EntryKind& kind);

// How open_file_in treats the entry.
enum class FileOpen : uint8_t {
    read,       // an existing file, read only
    readWrite,  // an existing file, read and write
    truncate,   // created if missing, else cut to 0 bytes; read and write
    exclusive,  // created; fails when any entry of that exact name exists
};

// Opens `name` in `dir` without following a link and checks what was opened: a regular
// file, and for writing one that has no other name (a second hard link could stand
// outside the drive). Returns the descriptor (close-on-exec) or -1 with `err` set to the
// errno of the failure (EEXIST for an exclusive create of a taken name, EISDIR, EACCES...).
int open_file_in(int dir, const std::string& name, FileOpen how, int& err);

}  // namespace host
