// Whole-file reads and all-or-nothing writes for the tool's inputs and outputs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vka {

// The bytes of the file at `path`. Throws Failure naming the file when it cannot be opened
// or read, or when it is longer than `maxBytes` (no input of the tool needs more).
std::vector<uint8_t> read_file(const std::string& path, size_t maxBytes);

// Writes `bytes` to a temporary file beside `path`, then renames it over `path`: a failure
// leaves neither a half-written file nor a changed old one. Throws Failure naming `path`.
void write_file(const std::string& path, const std::vector<uint8_t>& bytes);

// Same as write_file for text.
void write_text_file(const std::string& path, const std::string& text);

}  // namespace vka
