// What every harness shares: a scratch copy of the generated drive, a headless machine on
// it, and a check that stops the run with a message when an invariant breaks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "host/run.h"

namespace fuzz {

// The scratch drive of this harness process: a copy of the generated data files, made on
// the first call and removed when the process ends. Host paths only; programs use DOS paths.
const std::filesystem::path& drive_root();

// Headless options on drive_root() with `currentDir` as the DOS current directory, the
// sound card present, the text screen kept off standard output.
host::RunOptions options(const char* currentDir);

// Writes `size` bytes as the host file `relative` (under drive_root()), replacing it.
void put_file(const std::string& relative, const uint8_t* data, size_t size);

// The bytes of the host file `path`; empty when it cannot be read.
std::string read_host_file(const std::filesystem::path& path);

// Stops the process with `what` on standard error when `ok` is false: libFuzzer records
// the input as a finding.
void check(bool ok, const char* what);

}  // namespace fuzz
