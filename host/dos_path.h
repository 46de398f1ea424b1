// DOS paths on the host folder that stands for drive C:. Host-internal.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace host {

// `s` with ASCII letters in upper case, as DOS keeps names.
std::string dos_upper(std::string s);

// True when `name` is a valid DOS 8.3 name (upper or lower case), e.g. "WALK.VKA".
bool is_dos_name(const std::string& name);

// Resolves `dosPath` ("C:\VELKO\X.VKA", "\VELKO\", "ANIM\..\X", with / or \) against the
// drive root and the DOS current directory. Components match existing host entries
// case-insensitively; a missing last component gets its upper-case 8.3 name. ".." never
// climbs above the root and symbolic links are never followed. On failure returns nullopt
// and sets `error` to a DOS error code (3 path not found, 2 file not found).
std::optional<std::filesystem::path> resolve_dos_path(const std::filesystem::path& root,
                                                      const std::string& currentDir,
                                                      const std::string& dosPath, uint16_t& error,
                                                      bool allowWildcards = false);

// DOS wildcard match of an 8.3 name against a pattern such as "*.VKA" or "A?C*.*".
bool dos_wildcard_match(const std::string& pattern, const std::string& name);

}  // namespace host
