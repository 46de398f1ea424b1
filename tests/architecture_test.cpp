// The house rule that keeps the emulation honest: only host/ touches SDL or the operating
// system. Programs reach files, time and devices through the host's headers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Source files of the DOS programs and their libraries (not host/, data/, tests/, bench/).
std::vector<fs::path> program_sources() {
    std::vector<fs::path> files;
    for (const char* dir : {"screen", "planar", "editor", "game"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(VELKO_SOURCE_DIR) / dir)) {
            const auto ext = entry.path().extension();
            if (ext == ".cpp" || ext == ".h") files.push_back(entry.path());
        }
    }
    return files;
}

std::string read_all(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Architecture, OnlyTheHostTouchesSdlOrTheOperatingSystem) {
    const std::regex forbidden(
        R"((#include\s*[<"](SDL|fstream|cstdio|stdio\.h|filesystem|unistd\.h|fcntl\.h|sys/|thread|chrono)\b)|)"
        R"(\b(fopen|std::system|popen|getenv|usleep|nanosleep)\s*\()");
    const auto files = program_sources();
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        const std::string text = read_all(file);
        std::smatch match;
        EXPECT_FALSE(std::regex_search(text, match, forbidden))
            << file << " uses " << match.str() << "; go through host/ instead";
    }
}

}  // namespace
