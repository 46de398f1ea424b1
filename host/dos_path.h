// DOS paths on the host folder that stands for drive C:. Host-internal.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "dir_handle.h"

namespace host {

// `s` with ASCII letters in upper case, as DOS keeps names.
std::string dos_upper(std::string s);

// True when `name` is a valid DOS 8.3 name (upper or lower case), e.g. "WALK.VKA".
bool is_dos_name(const std::string& name);

// A DOS path resolved on the drive: the folder that holds the entry, held open (every
// folder on the way was opened relative to the one before without following a link), and
// the entry's host name in it.
struct DrivePath {
    UniqueFd folder;
    std::string name;     // existing host spelling, else the new upper-case 8.3 name; empty
                          // when the path names the folder itself ("\", "\VELKO\")
    bool exists = false;  // an entry by that name is in the folder
    EntryKind kind = EntryKind::other;  // its kind, when it exists
    std::filesystem::path hostPath;     // where that is on the host (messages and tests)
};

// Resolves `dosPath` ("C:\VELKO\X.VKA", "\VELKO\", "ANIM\..\X", with / or \) against
// the drive root and the DOS current directory. Components match existing host entries
// case-insensitively; a missing last component gets its upper-case 8.3 name. ".." never
// climbs above the root and symbolic links are never followed: a folder on the way that is
// a link, or a last component that is one, fails. With `allowWildcards` the last
// component may hold * and ? and is kept as the pattern. On failure returns nullopt and
// sets `error` to a DOS error code (3 path not found, 2 file not found).
std::optional<DrivePath> resolve_dos_path(const std::filesystem::path& root,
                                          const std::string& currentDir, const std::string& dosPath,
                                          uint16_t& error, bool allowWildcards = false);

// DOS wildcard match of an 8.3 name against a pattern such as "*.VKA" or "A?C*.*".
bool dos_wildcard_match(const std::string& pattern, const std::string& name);

}  // namespace host
