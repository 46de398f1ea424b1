#include "editor/files/file_store.h"

#include <cstring>

#include "host/dos.h"

namespace editor {

namespace {

namespace dos = host::dos;

constexpr uint16_t kChunkBytes = 0x8000;  // one DOS read or write at most

// The directory part of `path` (up to and including its last "\" or ":") into `out`.
void directory_of(const char* path, char* out) {
    size_t cut = 0;
    for (size_t i = 0; path[i] != '\0'; ++i)
        if (path[i] == '\\' || path[i] == ':') cut = i + 1;
    std::memcpy(out, path, cut);
    out[cut] = '\0';
}

bool write_all(uint16_t handle, const uint8_t* bytes, size_t length) {
    while (length > 0) {
        const uint16_t count = length < kChunkBytes ? static_cast<uint16_t>(length) : kChunkBytes;
        uint16_t done = 0;
        if (dos::write(handle, bytes, count, done) != dos::kOk || done != count) return false;
        bytes += count;
        length -= count;
    }
    return true;
}

bool read_all(uint16_t handle, uint8_t* buffer, size_t capacity, size_t& length) {
    length = 0;
    while (length < capacity) {
        const size_t left = capacity - length;
        const uint16_t count = left < kChunkBytes ? static_cast<uint16_t>(left) : kChunkBytes;
        uint16_t done = 0;
        if (dos::read(handle, buffer + length, count, done) != dos::kOk) return false;
        length += done;
        if (done < count) break;
    }
    return true;
}

}  // namespace

bool file_exists(const char* path) {
    uint16_t handle = 0;
    if (dos::open(path, dos::Access::read, handle) != dos::kOk) return false;
    dos::close(handle);
    return true;
}

StoreResult store_file(const char* path, const uint8_t* bytes, size_t length) {
    char directory[kPathBytes];
    directory_of(path, directory);
    // A fresh name no file of the folder holds: a file of the user's is never overwritten
    // or renamed into the result, and a link planted under a fixed name is never written.
    char name[dos::kNameBytes];
    uint16_t handle = 0;
    if (dos::create_temporary(directory, name, handle) != dos::kOk)
        return StoreResult::cannotCreate;
    char temporary[kPathBytes + dos::kNameBytes];
    std::strcat(std::strcpy(temporary, directory), name);
    const bool written = write_all(handle, bytes, length);
    const bool closed = dos::close(handle) == dos::kOk;
    if (!written || !closed) {
        dos::remove(temporary);
        return StoreResult::writeFailed;
    }
    // The data is safe in the temporary file; a name DOS cannot hold ("A?", "[X]") fails
    // here, which is the file that cannot be created. A rename the disk refuses is a
    // failed write: the old file stays.
    const uint16_t renamed = dos::rename(temporary, path);
    if (renamed != dos::kOk) {
        dos::remove(temporary);
        return renamed == dos::kAccessDenied ? StoreResult::writeFailed : StoreResult::cannotCreate;
    }
    return StoreResult::stored;
}

bool read_file_head(const char* path, uint8_t* buffer, size_t capacity, size_t& length) {
    length = 0;
    uint16_t handle = 0;
    if (dos::open(path, dos::Access::read, handle) != dos::kOk) return false;
    const bool ok = read_all(handle, buffer, capacity, length);
    dos::close(handle);
    return ok;
}

bool read_file_tail(const char* path, uint8_t* buffer, size_t count) {
    uint16_t handle = 0;
    if (dos::open(path, dos::Access::read, handle) != dos::kOk) return false;
    uint32_t size = 0;
    size_t length = 0;
    bool ok = dos::seek(handle, 0, dos::Origin::end, size) == dos::kOk && size >= count;
    uint32_t position = 0;
    ok = ok && dos::seek(handle, int32_t(size - count), dos::Origin::start, position) == dos::kOk;
    ok = ok && read_all(handle, buffer, count, length) && length == count;
    dos::close(handle);
    return ok;
}

void build_path(char* path, const char* dir, const char* name, const char* extension) {
    size_t n = 0;
    for (const char* part : {dir, name, extension})
        for (const char* c = part; *c != '\0' && n + 1 < size_t(kPathBytes); ++c) path[n++] = *c;
    path[n] = '\0';
}

}  // namespace editor
