/*
 * Reads and writes the host's window settings as `name = value` text. parse_host_settings works on
 * a copy and commits it only when every line reads, and format_host_settings writes text that
 * parser accepts. host_settings_path picks the folder from the environment. load_host_settings
 * reads a size-limited file and falls back to the defaults with a one-line warning.
 * save_host_settings writes a per-process temporary file and renames it over the target.
 */
#include "host_settings.h"

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace host {

namespace {

constexpr const char* kFolder = "velko";
constexpr const char* kFileName = "host.cfg";

// Strips spaces, tabs and carriage returns (so CRLF files read the same) from both ends; an
// all-blank string gives "".
std::string trim(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Takes one or two decimal digits only, so no sign, spaces or overflow: "16" gives 16, "17" fails
// the limit, "016" fails on length. 0 passes and means fit the desktop; `scale` is untouched on
// failure.
bool parse_scale(const std::string& value, int& scale) {
    if (value.empty() || value.size() > 2) return false;
    int n = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    if (n > kMaxSettingsScale) return false;
    scale = n;
    return true;
}

// Only the exact lowercase words match; "Yes" or "true" fail and leave `flag` as it was.
bool parse_yes_no(const std::string& value, bool& flag) {
    if (value == "yes") {
        flag = true;
        return true;
    }
    if (value == "no") {
        flag = false;
        return true;
    }
    return false;
}

// The match is exact and case-sensitive, and the value is stored as written.
bool known_video_path(const std::string& value) {
    return value == "auto" || value == "gpu" || value == "surface";
}

}  // namespace

bool parse_host_settings(const std::string& text, HostSettings& settings, std::string& error) {
    // Checked before any line is read, so an oversized text fails as a whole with no line number.
    if (text.size() > kMaxSettingsBytes) {
        error = "longer than " + std::to_string(kMaxSettingsBytes) + " bytes";
        return false;
    }
    // Parsing into a copy keeps `settings` unchanged when a later line fails; a name given twice
    // keeps its last value.
    HostSettings read = settings;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& message) {
        error = "line " + std::to_string(number) + ": " + message;
        return false;
    };
    while (std::getline(lines, line)) {
        ++number;
        // A '#' anywhere starts a comment, so no value can contain one.
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        line = trim(line);
        if (line.empty()) continue;
        const size_t equals = line.find('=');
        if (equals == std::string::npos) return fail("expected name = value");
        const std::string name = trim(line.substr(0, equals));
        const std::string value = trim(line.substr(equals + 1));
        if (name == "scale") {
            if (!parse_scale(value, read.scale))
                return fail("scale must be 0.." + std::to_string(kMaxSettingsScale));
        } else if (name == "fullscreen") {
            if (!parse_yes_no(value, read.fullscreen)) return fail("fullscreen must be yes or no");
        } else if (name == "video") {
            if (!known_video_path(value)) return fail("video must be auto, gpu or surface");
            read.video = value;
        } else if (name.empty()) {
            return fail("expected name = value");
        }
    }
    settings = read;
    return true;
}

std::string format_host_settings(const HostSettings& settings) {
    std::ostringstream out;
    // Each value line carries a trailing '#' comment that the parser strips, so
    // parse_host_settings reads these same values back.
    out << "# Window settings of velko and skyraid, written at the end of every windowed run.\n"
        << "# The command line overrides them (see the host options).\n"
        << "scale = " << settings.scale << "    # 0: the largest that fits the desktop\n"
        << "fullscreen = " << (settings.fullscreen ? "yes" : "no") << "\n"
        << "video = " << settings.video << "    # auto, gpu or surface\n";
    return out.str();
}

std::string host_settings_path() {
    return host_settings_path(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

// For example xdg "/x/cfg" gives "/x/cfg/<folder>/host.cfg"; a relative xdg such as "cfg" falls
// through to "<home>/.config/..."; both null or empty give "".
std::string host_settings_path(const char* xdg, const char* home) {
    std::filesystem::path base;
    // The XDG rule: a relative $XDG_CONFIG_HOME is to be ignored.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        base = xdg;
    else if (home && *home)
        base = std::filesystem::path(home) / ".config";
    else
        return "";
    return (base / kFolder / kFileName).string();
}

HostSettings load_host_settings(const std::string& path, std::string& warning) {
    warning.clear();
    HostSettings settings;
    // An empty path means no configuration folder, and gives the defaults with no warning.
    if (path.empty()) return settings;
    std::error_code ec;
    // An error while checking is reported through `ec` and is treated as a missing file.
    if (!std::filesystem::exists(path, ec)) return settings;
    std::ifstream in(path, std::ios::binary);
    std::string text;
    if (in) {
        // Reads one byte past the limit so that an oversized file is seen as one.
        text.resize(kMaxSettingsBytes + 1);
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        // gcount is the number of bytes actually read: a 4096-byte file fits, while a longer one
        // leaves 4097 bytes, which the parser then rejects by size.
        text.resize(static_cast<size_t>(in.gcount()));
    }
    // A read that ends short sets both failbit and eofbit, which is the normal case; only a
    // failure without end of file, such as a file that would not open, counts as unreadable.
    if (!in && !in.eof()) {
        warning = "cannot read settings file " + path + "; using the defaults";
        return settings;
    }
    std::string error;
    // On failure the parser leaves `settings` at the defaults, which is what is returned.
    if (!parse_host_settings(text, settings, error))
        warning = "settings file " + path + " " + error + "; using the defaults";
    return settings;
}

bool save_host_settings(const std::string& path, const HostSettings& settings, std::string& error) {
    if (path.empty()) {
        error = "no configuration folder ($XDG_CONFIG_HOME and $HOME are unset)";
        return false;
    }
    const std::filesystem::path target(path);
    std::error_code ec;
    // An error here is ignored; a folder that could not be made shows up as the write failure
    // below.
    std::filesystem::create_directories(target.parent_path(), ec);
    // A name of this process's own, so two programs ending together do not share it.
    const std::filesystem::path temp =
        target.string() + ".tmp" + std::to_string(static_cast<long>(::getpid()));
    {
        // trunc empties a leftover temporary file of the same name before writing.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << format_host_settings(settings);
        out.flush();
        // The stream state after flush covers both a failed open and a failed write; the partial
        // temporary file is then removed.
        if (!out) {
            out.close();
            std::filesystem::remove(temp, ec);
            error = "cannot write settings file " + path;
            return false;
        }
    }
    // Renaming within the same folder replaces the target in one step, so a reader sees the old
    // file or the new one.
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        error = "cannot write settings file " + path;
        return false;
    }
    return true;
}

}  // namespace host
