// DOS services (interrupt 21h): files, directory search, console keys, free space, exit.
// DOS paths map onto the host folder that is drive C:, case-insensitively, and never leave it.
// Programs use the host::dos functions; the host keeps the open files in class DosFiles.
// (Time and the close request are the clock's: clock.h.)
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace host {

// Thrown through the program by dos::exit; caught by run().
struct ProgramExit {
    int status;
};

namespace dos {

// DOS error codes returned by the file services (0 means success).
enum Error : uint16_t {
    kOk = 0,
    kFileNotFound = 2,
    kPathNotFound = 3,
    kTooManyOpenFiles = 4,
    kAccessDenied = 5,
    kInvalidHandle = 6,
    kNoMoreFiles = 18,
    kSeekError = 25,
    kWriteFault = 29,
    kReadFault = 30,
};

enum class Access : uint8_t { read = 0, write = 1, readWrite = 2 };
enum class Origin : uint8_t { start = 0, current = 1, end = 2 };

// 3Dh: opens an existing file; on success stores the handle.
uint16_t open(const char* path, Access access, uint16_t& handle);
// 3Ch: creates a file or truncates an existing one, opened for reading and writing. A
// file that also has another name on the host (a hard link) is refused, kAccessDenied.
uint16_t create(const char* path, uint16_t& handle);
// 5Ah: creates a new file, opened for reading and writing, under a name that no entry of
// the folder `directory` holds in any case ("\VELKO\ANIM\", "" for the current
// folder; a final "\" is optional). `name` receives the 8.3 name ("DOS00001.TMP").
constexpr size_t kNameBytes = 13;  // an 8.3 name and its NUL
uint16_t create_temporary(const char* directory, char (&name)[kNameBytes], uint16_t& handle);
// 3Fh: reads up to `count` bytes; `done` receives how many were read (0 at the end).
uint16_t read(uint16_t handle, void* buffer, uint16_t count, uint16_t& done);
// 40h: writes `count` bytes; `done` receives how many were written (short when the disk is full).
uint16_t write(uint16_t handle, const void* buffer, uint16_t count, uint16_t& done);
// 42h: moves the file pointer; `position` receives the new position from the start.
uint16_t seek(uint16_t handle, int32_t offset, Origin origin, uint32_t& position);
// 3Eh: closes the handle (pending writes reach the disk).
uint16_t close(uint16_t handle);
// 41h: deletes a file.
uint16_t remove(const char* path);
// 56h: renames a file; an existing target is replaced (as a host rename does).
uint16_t rename(const char* from, const char* to);
// 39h: creates a directory (existing ones are fine).
uint16_t make_directory(const char* path);

// One entry a search found.
struct FoundEntry {
    std::string name;   // 8.3 name, upper case
    uint32_t size = 0;  // bytes (0 for a directory)
};

// Directory search state of 4Eh/4Fh (the disk transfer area).
struct FindData {
    char name[kNameBytes] = {};  // 8.3 name, upper case, NUL-terminated ("WALK.VKA")
    uint32_t size = 0;           // bytes (0 for a directory)
    // The host's copy of the search: every match, listed and sorted once by find_first,
    // and the place of the next one find_next returns.
    std::vector<FoundEntry> matches;
    size_t next = 0;
};
constexpr uint8_t kAttrDirectory = 0x10;  // a search attribute that lists directories too

// 4Eh: first entry matching the pattern ("\VELKO\ANIM\*.VKA"); `attributes` 0 asks for
// normal files only. Host entries that have no 8.3 name are skipped. kNoMoreFiles if none.
uint16_t find_first(const char* pattern, uint8_t attributes, FindData& data);
// 4Fh: the next matching entry, or kNoMoreFiles.
uint16_t find_next(FindData& data);

// 36h: free space of a drive (0 current, 1 A:, 3 C:), in DOS's 16-bit fields. Returns false
// for a drive that does not exist (DOS answers FFFFh in AX).
struct DiskSpace {
    uint16_t sectorsPerCluster = 0;
    uint16_t availableClusters = 0;
    uint16_t bytesPerSector = 0;
    uint16_t totalClusters = 0;
};
bool free_space(uint8_t drive, DiskSpace& space);

// 0Ch with no follow-up: throws away every key waiting in the BIOS key buffer.
void flush_key_buffer();
// 07h/08h: waits for a key and returns its code without echo; an extended key gives 00h
// first and its scan code on the next call.
uint8_t read_key();
// 0Bh: true when a key is waiting.
bool key_waiting();

// 09h/40h on handle 1: writes text to standard output (the text screen, and the terminal).
void print(const char* text);

// 4Ch: ends the program with `status` (throws ProgramExit). Never returns.
[[noreturn]] void exit(int status);

}  // namespace dos

// The open file handles of a run and the bytes it wrote (for the disk-full limit).
class DosFiles {
   public:
    DosFiles() = default;
    // Closes every handle still open (the data reaches the disk).
    ~DosFiles();
    DosFiles(const DosFiles&) = delete;
    DosFiles& operator=(const DosFiles&) = delete;

    // Gives `file` the lowest free handle 5..19; kTooManyOpenFiles (and the file closed)
    // when all are taken.
    uint16_t add(std::FILE* file, uint16_t& handle);
    // The file of an open handle, or nullptr.
    std::FILE* file_of(uint16_t handle) const;
    // Closes and frees a handle; kInvalidHandle when it is not open.
    uint16_t close(uint16_t handle);
    // How many handles are open (tests check that nothing was left open).
    size_t open_count() const { return open_.size(); }

    int64_t bytesWritten = 0;     // file bytes written in this run
    uint32_t temporaryCount = 0;  // numbers the names create_temporary tries

   private:
    std::map<uint16_t, std::FILE*> open_;
};

}  // namespace host
