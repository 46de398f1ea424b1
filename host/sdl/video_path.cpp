#include "video_path.h"

#include <filesystem>
#include <string>

#if defined(__linux__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace host {

namespace {

// A GPU the process may render with: on Linux, a DRM render node it can open.
bool gpu_render_node() {
#if defined(__linux__)
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        if (entry.path().filename().string().rfind("renderD", 0) != 0) continue;
        const int fd = ::open(entry.path().c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) continue;
        ::close(fd);
        return true;
    }
    return false;
#else
    return true;  // elsewhere the system's renderer is a hardware one as a rule
#endif
}

}  // namespace

bool use_gpu_renderer(VideoPath path) {
    switch (path) {
        case VideoPath::gpu:
            return true;
        case VideoPath::surface:
            return false;
        case VideoPath::automatic:
            break;
    }
    return gpu_render_node();
}

}  // namespace host
