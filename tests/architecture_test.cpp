// The house rules that keep the layers apart: only host/ touches SDL or the operating system
// (programs reach files, time and devices through the host's headers), and each folder
// includes only the folders below it, so the two programs never lean on each other.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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

// The project folders a file in `dir` includes ("folder/name.h" includes only; the
// folder-relative ones stay inside their folder), with the line each is on.
std::vector<std::pair<std::string, std::string>> included_folders(const char* dir) {
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(VELKO_SOURCE_DIR) / dir)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::istringstream lines(read_all(entry.path()));
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("#include \"", 0) != 0) continue;
            const size_t slash = line.find('/');
            if (slash == std::string::npos) continue;
            found.emplace_back(line.substr(10, slash - 10),
                               entry.path().filename().string() + ": " + line);
        }
    }
    return found;
}

// Each folder and the project folders it must never include. formats/ is the neutral bottom
// layer every reader of the files shares; host/ builds on it alone; screen/ and planar/ serve
// both programs; the editor and the game never reach into each other.
struct FolderRule {
    const char* folder;
    std::vector<std::string> forbidden;
};

TEST(Architecture, EachFolderIncludesOnlyTheLayersBelowIt) {
    const std::vector<std::string> programs = {"editor", "game", "data", "tools"};
    auto with = [](std::vector<std::string> list, std::initializer_list<const char*> more) {
        list.insert(list.end(), more.begin(), more.end());
        return list;
    };
    const FolderRule rules[] = {
        {"formats", with(programs, {"host", "screen", "planar"})},
        {"host", with(programs, {"screen", "planar"})},
        {"screen", with(programs, {"planar"})},
        {"planar", with(programs, {"screen"})},
        {"editor", {"game", "data", "tools"}},
        {"game", {"editor", "data", "tools"}},
    };
    for (const FolderRule& rule : rules) {
        const auto includes = included_folders(rule.folder);
        EXPECT_FALSE(includes.empty()) << rule.folder;
        for (const auto& [folder, where] : includes)
            for (const std::string& bad : rule.forbidden)
                EXPECT_NE(folder, bad)
                    << rule.folder << "/" << where << " reaches into " << bad << "/";
    }
}

}  // namespace
