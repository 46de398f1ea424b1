// The window settings the host remembers between runs: one small text file in the user's
// configuration folder ($XDG_CONFIG_HOME/velko/host.cfg, else ~/.config/velko/host.cfg),
//   scale = 3           # 0: the largest that fits the desktop
//   fullscreen = no     # yes or no
//   video = auto        # auto, gpu or surface
// read before a windowed run (the command line overrides it) and written at its end.
#pragma once

#include <string>

namespace host {

// Largest window scale the file may hold; a scale beyond any desktop is a broken file.
constexpr int kMaxSettingsScale = 16;
// Longest settings file the reader takes; anything longer is not ours.
constexpr size_t kMaxSettingsBytes = 4096;

struct HostSettings {
    int scale = 0;               // window scale 1..kMaxSettingsScale, 0: fit the desktop
    bool fullscreen = false;     // the window starts in fullscreen
    std::string video = "auto";  // presentation path: "auto", "gpu" or "surface"
};

// Reads settings text: `name = value` lines, blank lines and `#` comments; unknown names are
// passed over (a newer build's settings). On a line it cannot read, or a bad value, returns
// false with `error` = "line N: ..." and leaves `settings` as it was.
bool parse_host_settings(const std::string& text, HostSettings& settings, std::string& error);
// The text write_host_settings puts into the file; parse_host_settings reads it back equal.
std::string format_host_settings(const HostSettings& settings);

// The settings file's path from the values of $XDG_CONFIG_HOME and $HOME (nullptr: unset):
// under XDG_CONFIG_HOME when it is an absolute path, else under HOME/.config; empty when
// neither gives a folder.
std::string host_settings_path(const char* xdgConfigHome, const char* home);
// The same from this process's environment.
std::string host_settings_path();
// Reads the settings file at `path`. A missing file gives the defaults silently; a file it
// cannot use gives the defaults and `warning` = one line naming the file and the fault.
HostSettings load_host_settings(const std::string& path, std::string& warning);
// Writes `settings` to `path` through a temporary file renamed over it, so the file is
// either the old one or the new one, never half-written; makes the folder when missing.
// False with `error` set when it cannot.
bool save_host_settings(const std::string& path, const HostSettings& settings, std::string& error);

}  // namespace host
