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
    if (u >= 0x80) return true;
    if (std::isalnum(u)) return true;
    if (allowWildcards && (c == '*' || c == '?')) return true;
    return std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

// Splits "NAME.EXT" into its two fields; false when the text is not an 8.3 name.
bool split_83(const std::string& name, std::string& base, std::string& ext, bool allowWildcards,
              bool truncate) {
    const size_t dot = name.find('.');
    base = name.substr(0, dot);
    ext = dot == std::string::npos ? "" : name.substr(dot + 1);
    if (ext.find('.') != std::string::npos) return false;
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

// The host entry in `dir` whose name is `dosName` ignoring case, if any.
std::optional<fs::path> find_entry(const fs::path& dir, const std::string& dosName) {
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (is_dos_name(name) && dos_upper(name) == dosName) return it->path();
    }
    return std::nullopt;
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

std::optional<fs::path> resolve_dos_path(const fs::path& root, const std::string& currentDir,
                                         const std::string& dosPath, uint16_t& error,
                                         bool allowWildcards) {
    error = dos::kPathNotFound;
    std::string path = dosPath;
    if (path.size() >= 2 && path[1] == ':') {
        if (std::toupper(static_cast<unsigned char>(path[0])) != 'C') return std::nullopt;
        path = path.substr(2);
    }
    auto split = [](const std::string& s) {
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
    };
    std::vector<std::string> components;
    const bool absolute = !path.empty() && (path[0] == '\\' || path[0] == '/');
    std::vector<std::string> raw = split(path);
    if (!absolute) {
        std::vector<std::string> cwd = split(currentDir);
        raw.insert(raw.begin(), cwd.begin(), cwd.end());
    }
    const bool trailingSeparator = !raw.empty() && raw.back().empty();
    for (const std::string& part : raw) {
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!components.empty()) components.pop_back();
            continue;
        }
        components.push_back(part);
    }
    fs::path current = root;
    std::error_code ec;
    for (size_t i = 0; i < components.size(); ++i) {
        const bool last = i + 1 == components.size() && !trailingSeparator;
        const auto name = dos_component(components[i], last && allowWildcards);
        if (!name) {
            error = last ? dos::kFileNotFound : dos::kPathNotFound;
            return std::nullopt;
        }
        if (last && allowWildcards && name->find_first_of("*?") != std::string::npos) {
            current /= *name;
            break;
        }
        const auto found = find_entry(current, *name);
        if (found && fs::is_symlink(*found, ec)) return std::nullopt;
        if (!last) {
            if (!found || !fs::is_directory(*found, ec)) return std::nullopt;
            current = *found;
        } else {
            current = found ? *found : current / *name;
        }
    }
    error = dos::kOk;
    return current;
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
