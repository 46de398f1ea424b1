// The window settings reader: any text as the host's settings file. Accepted text gives
// settings inside their ranges that survive a write and a read unchanged; refused text says
// why and leaves the settings as they were.
#include <string>

#include "fuzz/fuzz_support.h"
#include "host/host_settings.h"

namespace {

bool same(const host::HostSettings& a, const host::HostSettings& b) {
    return a.scale == b.scale && a.fullscreen == b.fullscreen && a.video == b.video;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const host::HostSettings before;
    host::HostSettings settings;
    std::string error;
    if (!host::parse_host_settings(text, settings, error)) {
        fuzz::check(!error.empty(), "a refusal says why");
        fuzz::check(same(settings, before), "a refused file changes nothing");
        return 0;
    }
    fuzz::check(settings.scale >= 0 && settings.scale <= host::kMaxSettingsScale,
                "the scale is in range");
    fuzz::check(settings.video == "auto" || settings.video == "gpu" || settings.video == "surface",
                "the video path is one the window knows");
    host::HostSettings again;
    fuzz::check(host::parse_host_settings(host::format_host_settings(settings), again, error) &&
                    same(again, settings),
                "written settings read back equal");
    return 0;
}
