// DOS files on the host folder that is drive C:: path mapping, directory search and the
// free-space report.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/dos.h"
#include "host/dos_path.h"
#include "host/test_machine.h"

namespace {

namespace fs = std::filesystem;

// Makes any missing parent folders first, so a test can plant a file deep in the tree with one
// call; the unnamed stream writes and closes by the end of the statement.
void write_file(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// A drive root with \VELKO\ANIM\WALK.VKA (stored in mixed case) and a folder outside it.
class DosDrive : public ::testing::Test {
   protected:
    // Each test gets its own folder under the temp directory, named after the test and cleared
    // first, so files left by an earlier run cannot change the result.
    void SetUp() override {
        base_ = fs::temp_directory_path() /
                ("host_dos_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(base_);
        root_ = base_ / "drive";
        outside_ = base_ / "outside";
        // The stored names are lower or mixed case, so only a lookup that ignores case can reach
        // WALK.VKA.
        write_file(root_ / "velko" / "Anim" / "walk.vka", "walk");
        write_file(outside_ / "SECRET.TXT", "secret");
    }
    void TearDown() override { fs::remove_all(base_); }

    // Gives the host path, or nullopt when resolving fails; error_ is overwritten by each call, so
    // a test reads it right after.
    std::optional<fs::path> resolve(const std::string& dosPath, const std::string& cwd = "\\") {
        const auto p = host::resolve_dos_path(root_, cwd, dosPath, error_);
        if (!p) return std::nullopt;
        return p->hostPath;
    }
    // Checks only that the host path's text begins with the root's text.
    bool inside_root(const fs::path& p) const {
        const std::string root = root_.string(), path = p.string();
        return path.compare(0, root.size(), root) == 0;
    }

    fs::path base_, root_, outside_;
    uint16_t error_ = 0;
};

// Drive letters, lower case, forward slashes, paths relative to cwd, ".." and "." segments, and
// "C:" with no slash (relative to cwd) must all land on the one stored file and leave error_ at
// kOk.
TEST_F(DosDrive, PathsMapCaseInsensitivelyFromAnyStartingPoint) {
    const fs::path walk = root_ / "velko" / "Anim" / "walk.vka";
    struct Case {
        const char* path;
        const char* cwd;
    };
    for (const Case c :
         {Case{"C:\\VELKO\\ANIM\\WALK.VKA", "\\"}, Case{"\\velko\\anim\\Walk.Vka", "\\"},
          Case{"c:/VELKO/ANIM/WALK.VKA", "\\"}, Case{"WALK.VKA", "\\VELKO\\ANIM\\"},
          Case{"ANIM\\WALK.VKA", "\\VELKO\\"}, Case{"..\\ANIM\\.\\WALK.VKA", "\\VELKO\\ANIM\\"},
          Case{"C:WALK.VKA", "\\VELKO\\ANIM\\"}}) {
        const auto p = resolve(c.path, c.cwd);
        ASSERT_TRUE(p) << c.path << " from " << c.cwd;
        EXPECT_EQ(*p, walk) << c.path << " from " << c.cwd;
        EXPECT_EQ(error_, host::dos::kOk);
    }
}

// A new name is upper-cased, while the existing folder keeps its stored case "velko";
// "longfilename.text" keeps 8 characters of its base and 3 of its extension, giving LONGFILE.TEX.
TEST_F(DosDrive, NewNamesAreUpperCaseAndLongOnesCutTo83) {
    EXPECT_EQ(resolve("\\velko\\new.vka"), root_ / "velko" / "NEW.VKA");
    EXPECT_EQ(resolve("longfilename.text", "\\VELKO\\"), root_ / "velko" / "LONGFILE.TEX");
}

// Refusing a path passes, but any path that does resolve must lie under the root.
TEST_F(DosDrive, NoPathLeavesTheDriveRoot) {
    for (const char* path : {"..\\..\\..\\..\\outside\\SECRET.TXT", "\\..\\..\\SECRET.TXT",
                             "/../../outside/", "..\\..\\..\\X.TXT", "C:\\..\\VELKO\\..\\..\\Y"}) {
        const auto p = resolve(path, "\\VELKO\\ANIM\\");
        if (p) {
            EXPECT_TRUE(inside_root(*p)) << path << " -> " << *p;
        }
    }
    // ".." at the root stays at the root, so both ".." steps are dropped and the name lands
    // directly in the drive.
    EXPECT_EQ(resolve("\\..\\..\\NEW.TXT"), root_ / "NEW.TXT") << ".. stops at the root";
}

// Another drive letter, a file used as a folder, and a name with two dots (no 8.3 form) all fail.
TEST_F(DosDrive, MissingFoldersOtherDrivesAndBadNamesFail) {
    EXPECT_FALSE(resolve("\\NOPE\\X.VKA"));
    EXPECT_EQ(error_, host::dos::kPathNotFound);
    EXPECT_FALSE(resolve("D:\\VELKO\\X.VKA"));
    EXPECT_FALSE(resolve("\\VELKO\\ANIM\\WALK.VKA\\X"));  // a file is no folder
    EXPECT_FALSE(resolve("\\VELKO\\A.B.C"));
}

// Both resolving and the DOS calls refuse a link, whether the link is the folder or the file
// itself; the machine is built on this drive so the dos:: calls see it.
TEST_F(DosDrive, SymbolicLinksAreNeverFollowed) {
    fs::create_directory_symlink(outside_, root_ / "LINK");
    fs::create_symlink(outside_ / "SECRET.TXT", root_ / "SECRET.TXT");
    EXPECT_FALSE(resolve("\\LINK\\SECRET.TXT"));
    EXPECT_FALSE(resolve("\\SECRET.TXT"));
    host::RunOptions o;
    o.driveRoot = root_.string();
    host::TestMachine m(o);
    uint16_t handle = 0;
    EXPECT_NE(host::dos::open("\\LINK\\SECRET.TXT", host::dos::Access::read, handle),
              host::dos::kOk);
    EXPECT_NE(host::dos::create("\\SECRET.TXT", handle), host::dos::kOk);
    EXPECT_TRUE(fs::exists(outside_ / "SECRET.TXT"));
    std::ifstream in(outside_ / "SECRET.TXT");
    std::string content;
    in >> content;
    // Reading with >> takes one word, which is enough because the planted content is the single
    // word "secret".
    EXPECT_EQ(content, "secret") << "the file behind the link is untouched";
}

// With currentDir \VELKO\, the relative "out.pal" is created in velko as OUT.PAL; the second close
// returns kInvalidHandle because the first close already freed the handle.
TEST_F(DosDrive, FilesCreatedWrittenAndReadThroughHandles) {
    host::RunOptions o;
    o.driveRoot = root_.string();
    o.currentDir = "\\VELKO\\";
    host::TestMachine m(o);
    uint16_t handle = 0, done = 0;
    ASSERT_EQ(host::dos::create("out.pal", handle), host::dos::kOk);
    EXPECT_EQ(host::dos::write(handle, "12345", 5, done), host::dos::kOk);
    EXPECT_EQ(done, 5);
    EXPECT_EQ(host::dos::close(handle), host::dos::kOk);
    EXPECT_TRUE(fs::exists(root_ / "velko" / "OUT.PAL"));
    EXPECT_EQ(host::dos::close(handle), host::dos::kInvalidHandle);

    ASSERT_EQ(host::dos::open("anim\\WALK.vka", host::dos::Access::read, handle), host::dos::kOk);
    char buffer[8] = {};
    // The buffer holds 8 bytes but the file has 4, so done reports 4 and the text is "walk"; after
    // seeking to offset 1, two bytes give "al".
    EXPECT_EQ(host::dos::read(handle, buffer, sizeof buffer, done), host::dos::kOk);
    EXPECT_EQ(std::string(buffer, done), "walk");
    uint32_t position = 0;
    EXPECT_EQ(host::dos::seek(handle, 1, host::dos::Origin::start, position), host::dos::kOk);
    EXPECT_EQ(host::dos::read(handle, buffer, 2, done), host::dos::kOk);
    EXPECT_EQ(std::string(buffer, done), "al");
    host::dos::close(handle);
    EXPECT_EQ(host::dos::open("NONE.VKA", host::dos::Access::read, handle),
              host::dos::kFileNotFound);
}

// Find skips long names, folders and symbolic links even when their names fit the pattern, so
// *.VKA gives only RUN.VKA and WALK.VKA; R*.VKA gives RUN.VKA with its 5 bytes "run!!" and nothing
// more.
TEST_F(DosDrive, FindReturns83NamesOfNormalFilesMatchingTheWildcards) {
    const fs::path anim = root_ / "velko" / "Anim";
    write_file(anim / "RUN.VKA", "run!!");
    write_file(anim / "readme.txt", "");
    write_file(anim / "longfilename.vka", "");  // no 8.3 name: invisible to DOS
    fs::create_directory(anim / "sub.vka");
    fs::create_symlink(anim / "RUN.VKA", anim / "link.vka");
    host::RunOptions o;
    o.driveRoot = root_.string();
    host::TestMachine m(o);
    auto find_all = [](const char* pattern) {
        std::vector<std::string> names;
        host::dos::FindData data;
        for (uint16_t r = host::dos::find_first(pattern, 0, data); r == host::dos::kOk;
             r = host::dos::find_next(data))
            names.push_back(data.name);
        std::sort(names.begin(), names.end());  // directory order is the host's
        return names;
    };
    EXPECT_EQ(find_all("\\VELKO\\ANIM\\*.VKA"), (std::vector<std::string>{"RUN.VKA", "WALK.VKA"}));
    EXPECT_EQ(find_all("\\velko\\anim\\?ALK.*"), (std::vector<std::string>{"WALK.VKA"}));
    EXPECT_EQ(find_all("\\VELKO\\ANIM\\*.*"),
              (std::vector<std::string>{"README.TXT", "RUN.VKA", "WALK.VKA"}));
    EXPECT_TRUE(find_all("\\VELKO\\ANIM\\*.PAL").empty());
    EXPECT_TRUE(find_all("\\NOWHERE\\*.*").empty());
    host::dos::FindData data;
    ASSERT_EQ(host::dos::find_first("\\VELKO\\ANIM\\R*.VKA", 0, data), host::dos::kOk);
    EXPECT_EQ(data.size, 5u);
    EXPECT_EQ(host::dos::find_next(data), host::dos::kNoMoreFiles);
}

// Matching ignores case; "?" takes exactly one character, so W?LK.VKA fails on WALKS.VKA; A?C*.*
// fails on ABD.X at the third character; "*.*" matches README, which has no extension, while
// "WALK" fails on WALK.VKA.
TEST(DosWildcards, FieldsMatchAsDosExpandsThem) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    for (const Case c : {Case{"*.VKA", "WALK.VKA", true}, Case{"*.VKA", "WALK.PAL", false},
                         Case{"*.vka", "WALK.VKA", true}, Case{"W?LK.VKA", "WALK.VKA", true},
                         Case{"W?LK.VKA", "WALKS.VKA", false}, Case{"A?C*.*", "ABCDEF.X", true},
                         Case{"A?C*.*", "ABD.X", false}, Case{"*.*", "README", true},
                         Case{"*.P*", "X.PCX", true}, Case{"WALK", "WALK.VKA", false}}) {
        EXPECT_EQ(host::dos_wildcard_match(c.pattern, c.name), c.match)
            << c.pattern << " " << c.name;
    }
}

// In DOS drive numbering, 0 is the default drive and 3 is C:, and 1 (A:) is refused; bytes per
// cluster times either count must fit INT32_MAX.
TEST(DosFreeSpace, FieldsNeverMultiplyPastASigned32BitNumber) {
    host::TestMachine m;
    host::dos::DiskSpace space;
    ASSERT_TRUE(host::dos::free_space(0, space));
    const uint64_t cluster = uint64_t(space.sectorsPerCluster) * space.bytesPerSector;
    EXPECT_GT(cluster, 0u);
    EXPECT_LE(cluster * space.availableClusters, uint64_t(INT32_MAX));
    EXPECT_LE(cluster * space.totalClusters, uint64_t(INT32_MAX));
    EXPECT_LE(space.availableClusters, space.totalClusters);
    EXPECT_TRUE(host::dos::free_space(3, space));
    EXPECT_FALSE(host::dos::free_space(1, space)) << "no drive A:";
}

// With 100000 free bytes, availableClusters is rounded down: it fits within 100000, and one more
// cluster would not; the second 60000-byte write stops at 40000, the bytes left, after which no
// cluster is free.
TEST_F(DosDrive, FreeSpaceOfALimitedDriveShrinksAsFilesAreWritten) {
    host::RunOptions o;
    o.driveRoot = root_.string();
    o.diskFreeBytes = 100000;
    host::TestMachine m(o);
    host::dos::DiskSpace space;
    ASSERT_TRUE(host::dos::free_space(0, space));
    const uint64_t cluster = uint64_t(space.sectorsPerCluster) * space.bytesPerSector;
    EXPECT_LE(cluster * space.availableClusters, 100000u);
    EXPECT_GT(cluster * (space.availableClusters + 1), 100000u);
    uint16_t handle = 0, done = 0;
    const std::vector<char> block(60000, 'x');
    ASSERT_EQ(host::dos::create("\\BIG.BIN", handle), host::dos::kOk);
    host::dos::write(handle, block.data(), 60000, done);
    EXPECT_EQ(done, 60000);
    host::dos::write(handle, block.data(), 60000, done);
    EXPECT_EQ(done, 40000) << "a full disk writes short";
    host::dos::close(handle);
    ASSERT_TRUE(host::dos::free_space(0, space));
    EXPECT_EQ(space.availableClusters, 0);
}

}  // namespace
