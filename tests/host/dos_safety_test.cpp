// DOS files against a hostile host folder: links planted before or while a file is opened,
// hard links to files outside the drive, FIFOs, and names the programs did not make. No
// write may land outside the drive and no open may hang.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "host/dir_handle.h"
#include "host/dos.h"
#include "host/dos_path.h"
#include "host/test_machine.h"

namespace {

namespace fs = std::filesystem;
namespace dos = host::dos;

std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// A drive with \ANIM\ and, beside it, a folder the programs must never write into.
class HostileDrive : public ::testing::Test {
   protected:
    void SetUp() override {
        base_ = fs::temp_directory_path() /
                ("host_dos_safety_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(base_);
        root_ = base_ / "drive";
        outside_ = base_ / "outside";
        fs::create_directories(root_ / "ANIM");
        write_file(outside_ / "SECRET.TXT", kSecret);
        host::RunOptions o;
        o.driveRoot = root_.string();
        machine_.emplace(o);
    }
    void TearDown() override {
        machine_.reset();
        fs::remove_all(base_);
    }
    bool secret_intact() const { return read_all(outside_ / "SECRET.TXT") == kSecret; }

    static constexpr const char* kSecret = "outside the drive";
    fs::path base_, root_, outside_;
    std::optional<host::TestMachine> machine_;
};

TEST_F(HostileDrive, ALinkPlantedAfterTheNameWasResolvedIsNotFollowed) {
    uint16_t error = 0;
    const auto target = host::resolve_dos_path(root_, "\\", "\\ANIM\\NEW.TMP", error);
    ASSERT_TRUE(target);
    ASSERT_FALSE(target->exists);
    fs::create_symlink(outside_ / "SECRET.TXT", root_ / "ANIM" / "NEW.TMP");
    for (const host::FileOpen how :
         {host::FileOpen::truncate, host::FileOpen::exclusive, host::FileOpen::readWrite}) {
        int err = 0;
        EXPECT_LT(host::open_file_in(target->folder.get(), target->name, how, err), 0);
    }
    EXPECT_TRUE(secret_intact());
}

TEST_F(HostileDrive, AFolderSwappedForALinkAfterResolvingKeepsTheFileInTheDrive) {
    uint16_t error = 0;
    const auto target = host::resolve_dos_path(root_, "\\", "\\ANIM\\SECRET.TXT", error);
    ASSERT_TRUE(target);
    // The checked folder moves away and a link to the outside takes its name.
    fs::rename(root_ / "ANIM", root_ / "MOVED");
    fs::create_directory_symlink(outside_, root_ / "ANIM");
    int err = 0;
    const int fd =
        host::open_file_in(target->folder.get(), target->name, host::FileOpen::truncate, err);
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_TRUE(secret_intact());
    EXPECT_TRUE(fs::exists(root_ / "MOVED" / "SECRET.TXT"));
}

TEST_F(HostileDrive, SavesRacingALinkFlipperNeverWriteOutside) {
    // Another process flips the temporary name between absent and a link to the outside
    // while the program creates, writes and renames it, again and again.
    const fs::path name = root_ / "ANIM" / "VELKO$$$.TMP";
    std::atomic<bool> stop = false;
    std::thread flipper([&] {
        std::error_code ec;
        while (!stop) {
            fs::create_symlink(outside_ / "SECRET.TXT", name, ec);
            fs::remove(name, ec);
        }
    });
    constexpr int kSaves = 2000;
    for (int i = 0; i < kSaves; ++i) {
        uint16_t handle = 0, done = 0;
        if (dos::create("\\ANIM\\VELKO$$$.TMP", handle) != dos::kOk) continue;
        dos::write(handle, "xxxx", 4, done);
        dos::close(handle);
        dos::rename("\\ANIM\\VELKO$$$.TMP", "\\ANIM\\OUT.VKA");
    }
    stop = true;
    flipper.join();
    EXPECT_TRUE(secret_intact());
}

TEST_F(HostileDrive, AFileWithASecondNameIsReadButNeverWritten) {
    const fs::path inside = root_ / "ANIM" / "LINKED.VKA";
    fs::create_hard_link(outside_ / "SECRET.TXT", inside);
    uint16_t handle = 0;
    EXPECT_EQ(dos::create("\\ANIM\\LINKED.VKA", handle), dos::kAccessDenied);
    EXPECT_EQ(dos::open("\\ANIM\\LINKED.VKA", dos::Access::write, handle), dos::kAccessDenied);
    EXPECT_EQ(dos::open("\\ANIM\\LINKED.VKA", dos::Access::readWrite, handle), dos::kAccessDenied);
    EXPECT_TRUE(secret_intact());
    ASSERT_EQ(dos::open("\\ANIM\\LINKED.VKA", dos::Access::read, handle), dos::kOk);
    dos::close(handle);
    // Renaming a new file over that name replaces the name only.
    char temporary[dos::kNameBytes];
    ASSERT_EQ(dos::create_temporary("\\ANIM\\", temporary, handle), dos::kOk);
    dos::close(handle);
    EXPECT_EQ(dos::rename((std::string("\\ANIM\\") + temporary).c_str(), "\\ANIM\\LINKED.VKA"),
              dos::kOk);
    EXPECT_TRUE(secret_intact());
    EXPECT_EQ(fs::file_size(inside), 0u);
}

TEST_F(HostileDrive, FifosAndOtherNonFilesFailWithoutWaiting) {
    ASSERT_EQ(mkfifo((root_ / "ANIM" / "PIPE.VKA").c_str(), 0600), 0);
    uint16_t handle = 0;
    EXPECT_NE(dos::open("\\ANIM\\PIPE.VKA", dos::Access::read, handle), dos::kOk);
    EXPECT_NE(dos::create("\\ANIM\\PIPE.VKA", handle), dos::kOk);
    EXPECT_NE(dos::open("\\ANIM", dos::Access::read, handle), dos::kOk);
    EXPECT_EQ((*machine_)->files.open_count(), 0u);
    dos::FindData data;
    EXPECT_EQ(dos::find_first("\\ANIM\\*.*", 0, data), dos::kNoMoreFiles);
}

TEST_F(HostileDrive, TemporaryFilesTakeNamesNoEntryHoldsInAnyCase) {
    // Every name the host would try first is taken, in upper or lower case, by a file or
    // a folder; and the user's own VELKO$$$.TMP sits there too.
    char first[dos::kNameBytes];
    uint16_t handle = 0;
    ASSERT_EQ(dos::create_temporary("\\ANIM", first, handle), dos::kOk);
    dos::close(handle);
    fs::rename(root_ / "ANIM" / first, root_ / "ANIM" / host::dos_upper(first));
    write_file(root_ / "ANIM" / "VELKO$$$.TMP", "mine");
    std::string lower = first;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    fs::rename(root_ / "ANIM" / first, root_ / "ANIM" / lower);

    host::RunOptions o;
    o.driveRoot = root_.string();
    machine_.reset();
    machine_.emplace(o);  // a new run numbers its names from the start again
    char second[dos::kNameBytes];
    ASSERT_EQ(dos::create_temporary("\\ANIM\\", second, handle), dos::kOk);
    uint16_t done = 0;
    dos::write(handle, "new", 3, done);
    dos::close(handle);
    EXPECT_NE(host::dos_upper(second), host::dos_upper(first));
    EXPECT_TRUE(host::is_dos_name(second));
    EXPECT_EQ(read_all(root_ / "ANIM" / second), "new");
    EXPECT_EQ(fs::file_size(root_ / "ANIM" / lower), 0u);
    EXPECT_EQ(read_all(root_ / "ANIM" / "VELKO$$$.TMP"), "mine");
    EXPECT_EQ(dos::create_temporary("\\NOWHERE\\", second, handle), dos::kPathNotFound);
}

}  // namespace
