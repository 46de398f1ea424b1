// The house rule that keeps the emulation honest: only host/ touches SDL or the operating
// system. Programs reach files, time and devices through the host's headers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Source files of the DOS programs and their libraries (not host/, data/, tests/, bench/).
std::vector<fs::path> program_sources() {
    std::vector<fs::path> files;
    for (const char* dir : {"screen", "planar", "editor", "game"}) {
        for (const auto& entry :
             fs::recursive_directory_iterator(fs::path(VELKO_SOURCE_DIR) / dir)) {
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

// Include names and calls that reach SDL or the operating system past the host.
constexpr const char* kForbiddenIncludes[] = {"SDL",        "fstream",  "cstdio",  "stdio.h",
                                              "filesystem", "unistd.h", "fcntl.h", "sys/",
                                              "thread",     "chrono"};
constexpr const char* kForbiddenCalls[] = {"fopen(",  "std::system(", "popen(",
                                           "getenv(", "usleep(",      "nanosleep("};

TEST(Architecture, OnlyTheHostTouchesSdlOrTheOperatingSystem) {
    const auto files = program_sources();
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        std::istringstream lines(read_all(file));
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            const size_t include = line.find("#include");
            if (include != std::string::npos) {
                const size_t open = line.find_first_of("<\"", include);
                const std::string name = open == std::string::npos ? "" : line.substr(open + 1);
                for (const char* bad : kForbiddenIncludes)
                    EXPECT_NE(name.rfind(bad, 0), 0u) << file << ":" << number << " includes "
                                                      << name << "; go through host/ instead";
            }
            for (const char* bad : kForbiddenCalls)
                EXPECT_EQ(line.find(bad), std::string::npos)
                    << file << ":" << number << " calls " << bad << "; go through host/ instead";
        }
    }
}

}  // namespace
