/*
 * Maps DOS path strings onto the host folder that stands for drive C:. resolve_dos_path drops an
 * optional drive prefix, joins a relative path onto the current directory and folds "." and "..".
 * It then walks the folder components, each opened relative to the one before and matched
 * case-insensitively against host entries whose own names are valid 8.3 names. dos_wildcard_match
 * compares 8.3 names field by field with * and ?.
 */
#include "dos_path.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

#include "dos.h"

namespace host {

namespace fs = std::filesystem;

namespace {

constexpr size_t kBaseLength = 8;
constexpr size_t kExtensionLength = 3;

bool valid_name_char(char c, bool allowWildcards) {
    const auto u = static_cast<unsigned char>(c);
    // Every byte from 80h up is accepted; below that, only letters, digits, the wildcards when
    // allowed, and the punctuation listed on the last line.
    if (u >= 0x80) return true;
    if (std::isalnum(u)) return true;
    if (allowWildcards && (c == '*' || c == '?')) return true;
    return std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

// Splits "NAME.EXT" into its two fields; false when the text is not an 8.3 name.
bool split_83(const std::string& name, std::string& base, std::string& ext, bool allowWildcards,
              bool truncate) {
    // Only the first dot splits, and a second dot refuses the name: "A.B.C" gives ext "B.C".
    const size_t dot = name.find('.');
    base = name.substr(0, dot);
    ext = dot == std::string::npos ? "" : name.substr(dot + 1);
    if (ext.find('.') != std::string::npos) return false;
    // With truncate, long fields are cut rather than refused ("LONGFILENAME.HTML" gives "LONGFILE"
    // and "HTM"), so the length test below fails only without it; an empty base (".PROFILE") fails
    // either way.
    if (truncate) {
        base = base.substr(0, std::min(base.size(), kBaseLength));
        ext = ext.substr(0, std::min(ext.size(), kExtensionLength));
    }
    if (base.empty() || base.size() > kBaseLength || ext.size() > kExtensionLength) return false;
    for (char c : base + ext)
        if (!valid_name_char(c, allowWildcards)) return false;
    return true;
}

// The DOS form of one path component as a program writes it (long parts cut to 8.3).
std::optional<std::string> dos_component(const std::string& part, bool allowWildcards) {
    std::string base, ext;
    if (!split_83(part, base, ext, allowWildcards, true)) return std::nullopt;
    return dos_upper(ext.empty() ? base : base + "." + ext);
}

// The host entry in the folder `dir` whose name is `dosName` ignoring case, if any.
std::optional<std::string> find_entry(int dir, const std::string& dosName) {
    // Only host names that are valid 8.3 names themselves can match, so "Readme.markdown" is never
    // found; of two names differing only in case, the first listed wins.
    for (const std::string& name : list_names(dir))
        if (is_dos_name(name) && dos_upper(name) == dosName) return name;
    return std::nullopt;
}

// Splits a DOS path at its separators, keeping empty parts (a final "\" gives one).
std::vector<std::string> split_path(const std::string& s) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : s) {
        if (c == '\\' || c == '/') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

}  // namespace

std::string dos_upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool is_dos_name(const std::string& name) {
    std::string base, ext;
    return split_83(name, base, ext, false, false);
}

std::optional<DrivePath> resolve_dos_path(const fs::path& root, const std::string& currentDir,
                                          const std::string& dosPath, uint16_t& error,
                                          bool allowWildcards) {
    // Preset, so that every early nullopt below reports path not found unless a step sets file not
    // found.
    error = dos::kPathNotFound;
    std::string path = dosPath;
    if (path.size() >= 2 && path[1] == ':') {
        if (std::toupper(static_cast<unsigned char>(path[0])) != 'C') return std::nullopt;
        path = path.substr(2);
    }
    const bool absolute = !path.empty() && (path[0] == '\\' || path[0] == '/');
    std::vector<std::string> raw = split_path(path);
    if (!absolute) {
        std::vector<std::string> cwd = split_path(currentDir);
        raw.insert(raw.begin(), cwd.begin(), cwd.end());
    }
    // Read after the current directory was prepended: an empty relative path ("" or "C:") leaves
    // an empty last part and resolves to the current folder itself.
    const bool trailingSeparator = !raw.empty() && raw.back().empty();
    std::vector<std::string> components;
    for (const std::string& part : raw) {
        if (part.empty() || part == ".") continue;
        // ".." at the root is dropped, so from the root "..\..\X" resolves to "X".
        if (part == "..") {
            if (!components.empty()) components.pop_back();
            continue;
        }
        components.push_back(part);
    }

    DrivePath result;
    result.folder = open_root_dir(root.string());
    if (!result.folder.valid()) return std::nullopt;
    result.hostPath = root;
    // Every component that must be a folder: the last one too when the path ends in "\".
    const size_t folders = trailingSeparator ? components.size() : components.size() - 1;
    for (size_t i = 0; i < components.size() && i < folders; ++i) {
        // Folder components take no wildcards, so "A*\X" fails with path not found.
        const auto name = dos_component(components[i], false);
        if (!name) return std::nullopt;
        const auto found = find_entry(result.folder.get(), *name);
        if (!found) return std::nullopt;
        UniqueFd sub = open_sub_dir(result.folder.get(), *found);
        if (!sub.valid()) return std::nullopt;  // a link, a file, or gone
        result.folder = std::move(sub);
        result.hostPath /= *found;
    }
    if (components.empty() || trailingSeparator) {
        result.exists = true;
        result.kind = EntryKind::directory;
        error = dos::kOk;
        return result;
    }

    // A bad last component reports file not found (2), unlike a bad folder (3).
    const auto name = dos_component(components.back(), allowWildcards);
    if (!name) {
        error = dos::kFileNotFound;
        return std::nullopt;
    }
    result.name = *name;
    // A wildcard pattern is kept upper-cased and not looked up: exists stays false and hostPath
    // ends in the pattern.
    if (!(allowWildcards && name->find_first_of("*?") != std::string::npos)) {
        if (const auto found = find_entry(result.folder.get(), *name)) {
            // The host spelling replaces the upper-case name ("WALK.VKA" finds "walk.vka"); an
            // entry whose kind comes back as other fails, error still path not found.
            result.name = *found;
            result.exists = entry_kind(result.folder.get(), *found, result.kind);
            if (result.exists && result.kind == EntryKind::other) return std::nullopt;
        }
    }
    result.hostPath /= result.name;
    error = dos::kOk;
    return result;
}

bool dos_wildcard_match(const std::string& pattern, const std::string& name) {
    auto fields = [](const std::string& s, std::string& base, std::string& ext) {
        const size_t dot = s.find('.');
        base = s.substr(0, dot);
        ext = dot == std::string::npos ? "" : s.substr(dot + 1);
    };
    auto expand = [](std::string field, size_t width) {
        const size_t star = field.find('*');
        if (star != std::string::npos) field = field.substr(0, star) + std::string(width, '?');
        field.resize(width, ' ');
        return field.substr(0, width);
    };
    std::string pb, pe, nb, ne;
    fields(dos_upper(pattern), pb, pe);
    fields(dos_upper(name), nb, ne);
    // A missing extension pads to three spaces, so "*" matches "README" but not "WALK.VKA", while
    // "*.*" matches both.
    pb = expand(pb, kBaseLength);
    pe = expand(pe, kExtensionLength);
    nb.resize(kBaseLength, ' ');
    ne.resize(kExtensionLength, ' ');
    for (size_t i = 0; i < kBaseLength; ++i)
        if (pb[i] != '?' && pb[i] != nb[i]) return false;
    for (size_t i = 0; i < kExtensionLength; ++i)
        if (pe[i] != '?' && pe[i] != ne[i]) return false;
    return true;
}

}  // namespace host
