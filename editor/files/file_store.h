// Whole-file reads and safe whole-file writes through DOS, for the editor's file commands.
#pragma once

#include <cstddef>
#include <cstdint>

namespace editor {

// How a write of a whole file ended.
enum class StoreResult : uint8_t {
    stored,        // the new file is complete under its name
    cannotCreate,  // the file could not be created (or named); nothing on disk changed
    writeFailed,   // a write or the close failed; the old file (if any) is still there
};

constexpr int kPathBytes = 64;  // a directory (up to 39 characters), an 8.3 name, the NUL

// True when `path` exists and can be opened for reading.
bool file_exists(const char* path);
// Writes `length` bytes as the file `path`; every file the editor writes goes through here.
// The bytes go to a new temporary file in the same directory first, under a name no file
// there holds, which replaces `path` only once it is complete and closed; on failure the
// temporary file is removed and an existing `path` is left as it was.
StoreResult store_file(const char* path, const uint8_t* bytes, size_t length);
// Reads up to `capacity` bytes from the start of `path` into `buffer`; `length` gets the
// number read. False when the file cannot be opened or a read fails.
bool read_file_head(const char* path, uint8_t* buffer, size_t capacity, size_t& length);
// Reads the last `count` bytes of `path` into `buffer`. False when the file cannot be
// opened, is shorter than `count` bytes or cannot be read.
bool read_file_tail(const char* path, uint8_t* buffer, size_t count);
// Builds `dir` + `name` + `extension` into `path` (kPathBytes), cut short if too long.
void build_path(char* path, const char* dir, const char* name, const char* extension);

}  // namespace editor
