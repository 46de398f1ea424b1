// Directory search over a big folder: find-first and find-next through every name of a
// folder of 5,000 animation files, and the file browser's walk (at most 500 names). The
// browser runs this search each time it opens, so its cost is a wait the user sees.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/dos.h"
#include "host/test_machine.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFolderFiles = 5000;
constexpr int kBrowserNames = 500;  // the most names the file browser keeps

// A drive whose \ANIM\ holds `count` small .VKA files; removed when the run is over.
class BigFolder {
   public:
    explicit BigFolder(int count) {
        root_ = fs::temp_directory_path() / "velko_find_bench";
        fs::remove_all(root_);
        fs::create_directories(root_ / "ANIM");
        for (int i = 0; i < count; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "A%07d.VKA", i);
            std::ofstream(root_ / "ANIM" / name) << "x";
        }
    }
    ~BigFolder() { fs::remove_all(root_); }
    BigFolder(const BigFolder&) = delete;
    BigFolder& operator=(const BigFolder&) = delete;
    std::string root() const { return root_.string(); }

   private:
    fs::path root_;
};

void walk(benchmark::State& st, int limit) {
    const BigFolder folder(kFolderFiles);
    host::RunOptions options;
    options.driveRoot = folder.root();
    host::TestMachine machine(options);
    for (auto _ : st) {
        host::dos::FindData data;
        int found = 0;
        for (uint16_t r = host::dos::find_first("\\ANIM\\*.VKA", 0, data);
             r == host::dos::kOk && found < limit; r = host::dos::find_next(data))
            ++found;
        benchmark::DoNotOptimize(found);
        st.counters["names"] = found;
    }
}

void BM_FindAllOf5000(benchmark::State& st) {
    walk(st, kFolderFiles);
}
BENCHMARK(BM_FindAllOf5000)->Unit(benchmark::kMillisecond);

void BM_FindBrowserNamesOf5000(benchmark::State& st) {
    walk(st, kBrowserNames);
}
BENCHMARK(BM_FindBrowserNamesOf5000)->Unit(benchmark::kMillisecond);

}  // namespace
