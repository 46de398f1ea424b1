// The two ways a vka command fails: a command line it cannot understand (exit status 2) and
// an input it refuses or an output it cannot write (exit status 1). Each carries the one line
// the user sees.
#pragma once

#include <stdexcept>
#include <string>

namespace vka {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;  // unreadable, refused or unwritable files
constexpr int kExitUsage = 2;    // bad command line

// Thrown by argument parsing; the message names the argument at fault.
struct UsageError : std::runtime_error {
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

// Thrown by readers, converters and writers; the message names the file and the reason.
struct Failure : std::runtime_error {
    explicit Failure(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace vka
