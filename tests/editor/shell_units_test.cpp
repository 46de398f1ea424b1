// The editor shell's small pieces on a test machine: trig tables, value steps and their
// bounds, the configuration's paths and its safe rewrite, the fades.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/files/config_file.h"
#include "editor/frames/frame_commands.h"
#include "editor/script_places.h"
#include "editor/startup/fades.h"
#include "formats/blocks.h"
#include "host/bios.h"
#include "host/dac.h"
#include "host/machine.h"
#include "host/test_machine.h"
#include "host/vga.h"
#include "shell_support.h"

namespace {

// Scripts click the editor's buttons by name: a name given twice would leave the second
// button out of reach, and a place off the screen would stop every script that names it.
TEST(ScriptPlaces, EachNameIsGivenOnceForAPointOnTheScreen) {
    std::set<std::string> names;
    for (const host::ScriptPlace& p : editor::script_places()) {
        // insert's second member is false when the name is already in the set.
        EXPECT_TRUE(names.insert(p.name).second) << p.name << " given twice";
        // The point must lie on the 320 by 200 screen.
        EXPECT_TRUE(p.x >= 0 && p.x < host::vga::kWidth && p.y >= 0 && p.y < host::vga::kHeight)
            << p.name;
    }
}

TEST(ShellTrigTables, KnownEntriesAndRange) {
    host::TestMachine machine;
    editor::EditorScope scope;
    const editor::EditorState& e = editor::state();
    struct Case {
        const int16_t* table;
        int degree;
        int16_t value;
    };
    // Entries are scaled to about 127, except cosine 0 at 128. The cases pin sine 30 at 63 but
    // cosine 60 at 64, so the two tables are not exact mirrors of each other.
    const Case cases[] = {
        {e.cosine, 0, 128}, {e.sine, 90, 127},  {e.cosine, 180, -127}, {e.sine, 270, -127},
        {e.sine, 180, 0},   {e.cosine, 90, 0},  {e.sine, 1, 2},        {e.sine, 359, -2},
        {e.sine, 0, 0},     {e.cosine, 270, 0}, {e.sine, 30, 63},      {e.cosine, 60, 64},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.table[c.degree], c.value)
            << (c.table == e.sine ? "sine " : "cosine ") << c.degree;
    for (int d = 0; d < editor::kTrigEntries; ++d) {
        EXPECT_GE(e.sine[d], -127) << d;
        EXPECT_LE(e.sine[d], 127) << d;
        // cosine[0] is skipped because its 128 lies outside the -127..127 range.
        if (d == 0) continue;
        EXPECT_GE(e.cosine[d], -127) << d;
        EXPECT_LE(e.cosine[d], 127) << d;
    }
}

TEST(ShellState, FreshStateHasTheStartValuesAndClearedBlocks) {
    host::TestMachine machine;
    editor::EditorScope scope;
    const editor::EditorState& e = editor::state();
    EXPECT_EQ(e.animation.currentFrame, 1);
    EXPECT_EQ(e.animation.frameCount, 10);
    EXPECT_EQ(e.animation.loopFlag, 1);
    EXPECT_EQ(e.lastPackedColour, 15);
    EXPECT_EQ(e.config.mouseSpeed, 50);
    EXPECT_STREQ(e.config.animDir, "\\VELKO\\ANIM\\");
    // Each frame block must be allocated and zero over all kFrameBytes.
    for (auto* frame : e.animation.frames) {
        ASSERT_NE(frame, nullptr);
        for (size_t i = 0; i < formats::kFrameBytes; ++i) ASSERT_EQ(frame[i], 0);
    }
    ASSERT_NE(e.pictures.saveUnder, nullptr);
}

TEST(ShellState, ScopesNestAndRestoreThePreviousState) {
    host::TestMachine machine;
    editor::EditorScope outer;
    editor::state().animation.speed = 7;
    {
        // The inner scope starts from a fresh state (speed 0), and leaving it brings back the
        // outer state with speed 7.
        editor::EditorScope inner;
        EXPECT_EQ(editor::state().animation.speed, 0);
    }
    EXPECT_EQ(editor::state().animation.speed, 7);
}

// Every counted value with its left and right steps, at and around each bound.
TEST(ShellSteps, CountedValuesStopAtTheirBounds) {
    host::TestMachine machine;
    editor::EditorScope scope;
    editor::Animation& a = editor::state().animation;
    a.currentFrame = 4;
    enum Field { delay, speed, frames };
    struct Case {
        void (*action)();
        Field field;
        uint16_t before, after;
    };
    // Delay and speed run up to 1000 and the frame count from 1 to 30, in steps of 1 or 10. A
    // large step that would pass the bound is refused rather than stopping at the bound: 991 + 10
    // keeps 991 and 9 - 10 keeps 9.
    const Case cases[] = {
        {editor::delay_up, delay, 999, 1000},        {editor::delay_up, delay, 1000, 1000},
        {editor::delay_up_large, delay, 990, 1000},  {editor::delay_up_large, delay, 991, 991},
        {editor::delay_up_large, delay, 1000, 1000}, {editor::delay_down, delay, 1, 0},
        {editor::delay_down, delay, 0, 0},           {editor::delay_down_large, delay, 10, 0},
        {editor::delay_down_large, delay, 9, 9},     {editor::speed_up, speed, 999, 1000},
        {editor::speed_up, speed, 1000, 1000},       {editor::speed_up_large, speed, 990, 1000},
        {editor::speed_up_large, speed, 991, 991},   {editor::speed_down, speed, 0, 0},
        {editor::speed_down_large, speed, 10, 0},    {editor::speed_down_large, speed, 9, 9},
        {editor::more_frames, frames, 29, 30},       {editor::more_frames, frames, 30, 30},
        {editor::more_frames_large, frames, 20, 30}, {editor::more_frames_large, frames, 21, 21},
        {editor::fewer_frames, frames, 2, 1},        {editor::fewer_frames, frames, 1, 1},
        {editor::fewer_frames_large, frames, 11, 1}, {editor::fewer_frames_large, frames, 10, 10},
    };
    for (const auto& c : cases) {
        // The reference binds to the field the case names; for delay that is the entry of current
        // frame 4.
        uint16_t& value = c.field == delay   ? a.delays[a.currentFrame]
                          : c.field == speed ? a.speed
                                             : a.frameCount;
        value = c.before;
        c.action();
        EXPECT_EQ(value, c.after) << "field " << c.field << " from " << c.before;
    }
    // Only the current frame's delay moves.
    EXPECT_EQ(a.delays[3], 0);
    EXPECT_EQ(a.delays[5], 0);
}

TEST(ShellSteps, LoweringTheCountLeavesTheCurrentFrame) {
    host::TestMachine machine;
    editor::EditorScope scope;
    editor::Animation& a = editor::state().animation;
    a.currentFrame = 10;
    for (int i = 0; i < 5; ++i) editor::fewer_frames();
    EXPECT_EQ(a.frameCount, 5);
    // fewer_frames leaves the current frame at 10 even though the count is now 5.
    EXPECT_EQ(a.currentFrame, 10);
}

TEST(ShellConfig, PathsEndInABackslashWithinTwentyCharacters) {
    struct Case {
        std::string field;  // up to 40 bytes; shorter ones are zero-padded
        std::string expected;
    };
    // The limit is 20 characters including the backslash: "C:\" + 16 letters + "\" is 20 and is
    // kept, while one letter more is cut to 19 characters and a backslash.
    const Case cases[] = {
        {"\\VELKO\\PAL\\", "\\VELKO\\PAL\\"},
        {"C:\\ABCDEFGHIJKLMNOP\\", "C:\\ABCDEFGHIJKLMNOP\\"},   // 20: kept
        {"C:\\ABCDEFGHIJKLMNOPQ\\", "C:\\ABCDEFGHIJKLMNOP\\"},  // 21: cut
        {std::string(40, 'A'), std::string(19, 'A') + "\\"},    // no terminator at all
        {std::string(25, 'B'), std::string(19, 'B') + "\\"},
        // Hand-edited directories without their backslash get one, else a file name
        // would be appended to the folder's own name.
        {"\\VELKO\\ANIM", "\\VELKO\\ANIM\\"},
        {"NOSLASH", "NOSLASH\\"},
        {std::string("\\A\0ZZZZ", 8), "\\A\\"},  // bytes behind the terminator
        {"", "\\"},
        {"C:\\ABCDEFGHIJKLMNOPQ", "C:\\ABCDEFGHIJKLMNOP\\"},  // 20 without: cut
    };
    for (const auto& c : cases) {
        // The field starts zeroed, so inputs shorter than kDirBytes come with their terminator.
        char field[editor::kDirBytes] = {};
        std::memcpy(field, c.field.data(), c.field.size());
        editor::mend_config_path(field);
        // strnlen keeps the read within the field, even if it were left without a terminator.
        EXPECT_EQ(std::string(field, strnlen(field, editor::kDirBytes)), c.expected) << c.field;
        // For inputs longer than 20, every byte from index 20 to the end must be zero, so the cut
        // also clears what followed it.
        if (c.field.size() > 20) {
            for (int i = 20; i < editor::kDirBytes; ++i) {
                EXPECT_EQ(field[i], 0) << c.field << " byte " << i;
            }
        }
    }
}

TEST(ShellFades, FadesReachTheirTargetsAndNeverTouchEntryZero) {
    host::TestMachine machine;
    host::bios::set_video_mode(0x13);
    // DAC entry 0 is set to 5, 6, 7 so the test can see that neither fade changes it.
    host::bios::set_dac_register(0, 5, 6, 7);
    uint8_t palette[formats::kPaletteBytes];
    std::memset(palette, 63, sizeof palette);
    palette[0] = 0;    // entry 1 red stays black throughout
    palette[3] = 200;  // a byte above 127 compares as negative: never a target
    uint8_t before[formats::kPaletteBytes];
    std::memcpy(before, palette, sizeof palette);

    editor::fade_in(palette);
    for (int k = 1; k < 256; ++k)
        for (int c = 0; c < 3; ++c) {
            // Palette byte 3 * (k - 1) + c belongs to DAC entry k, so the palette begins at entry
            // 1.
            const int index = 3 * (k - 1) + c;
            const int expected = (index == 0 || index == 3) ? 0 : 63;
            ASSERT_EQ(host::dac::component(k, c), expected) << "entry " << k << " part " << c;
        }
    EXPECT_EQ(host::dac::component(0, 0), 5);
    EXPECT_EQ(host::dac::component(0, 2), 7);
    // The fades only read the palette; its bytes must come back unchanged.
    EXPECT_EQ(std::memcmp(palette, before, sizeof palette), 0);

    // Fading out, the negative byte is never counted down either: the DAC keeps its low bits.
    editor::fade_out(palette);
    for (int k = 1; k < 256; ++k)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(host::dac::component(k, c), (k == 2 && c == 0) ? (200 & 63) : 0) << k;
    EXPECT_EQ(host::dac::component(0, 1), 6);
    EXPECT_EQ(std::memcmp(palette, before, sizeof palette), 0);
}

}  // namespace

namespace {

// One configuration file as written to disk, with the directories and speed expected after reading
// it.
struct ConfigCase {
    const char* name;
    std::vector<uint8_t> file;
    std::string pal, anim, pcx;
    int16_t speed;
};

// Like config_bytes, but each directory is capped at its 40 bytes and the result is then cut or
// zero-padded to `length`. `head` must supply 12 bytes.
std::vector<uint8_t> cfg(const std::string& head, const std::string& pal, const std::string& anim,
                         const std::string& pcx, int16_t speed, size_t length = 134) {
    std::vector<uint8_t> bytes(134, 0);
    std::memcpy(bytes.data(), head.data(), 12);
    std::memcpy(bytes.data() + 12, pal.data(), std::min<size_t>(pal.size(), 40));
    std::memcpy(bytes.data() + 52, anim.data(), std::min<size_t>(anim.size(), 40));
    std::memcpy(bytes.data() + 92, pcx.data(), std::min<size_t>(pcx.size(), 40));
    bytes[132] = static_cast<uint8_t>(speed & 0xFF);
    bytes[133] = static_cast<uint8_t>((speed >> 8) & 0xFF);
    bytes.resize(length);
    return bytes;
}

TEST(ShellConfig, ReadsWhateverTheFileHoldsButKeepsTheSpeedUsable) {
    const std::string sig = "1995 * RZ * ";
    const ConfigCase cases[] = {
        {"plain", cfg(sig, "A:\\P\\", "B:\\A\\", "C:\\X\\", 77), "A:\\P\\", "B:\\A\\", "C:\\X\\",
         77},
        {"other signature", cfg("XXXXXXXXXXXX", "\\P\\", "\\A\\", "\\X\\", 12), "\\P\\", "\\A\\",
         "\\X\\", 12},
        // A file ending inside the animation directory changes only what it covers.
        {"short", cfg(sig, "\\P\\", "ZZ", "\\X\\", 9, 12 + 40 + 1), "\\P\\", "ZVELKO\\ANIM\\",
         "\\VELKO\\PCX\\", 50},
        {"long paths",
         cfg(sig, std::string(40, 'Q'), "\\ABCDEFGHIJKLMNOPQRSTUVWXYZ\\", "\\X\\", 60),
         std::string(19, 'Q') + "\\", "\\ABCDEFGHIJKLMNOPQR\\", "\\X\\", 60},
        // A speed the settings box could never set is brought into its range, so the
        // pointer always moves and can reach the box again.
        {"speed too high", cfg(sig, "\\P\\", "\\A\\", "\\X\\", 300), "\\P\\", "\\A\\", "\\X\\",
         100},
        {"speed zero", cfg(sig, "\\P\\", "\\A\\", "\\X\\", 0), "\\P\\", "\\A\\", "\\X\\", 4},
        {"speed negative", cfg(sig, "\\P\\", "\\A\\", "\\X\\", -7), "\\P\\", "\\A\\", "\\X\\", 4},
        {"no final backslash", cfg(sig, "\\VELKO\\PAL", "\\VELKO\\ANIM", "C:\\X", 50),
         "\\VELKO\\PAL\\", "\\VELKO\\ANIM\\", "C:\\X\\", 50},
    };
    for (const auto& c : cases) {
        // A fresh drive, machine and state for each case, so defaults always start from a clean
        // state.
        const shell_test::TempDrive drive;
        drive.write("VELKO/VELKO.CFG", c.file);
        host::TestMachine machine(shell_test::headless(drive, ""));
        editor::EditorScope scope;
        editor::read_config();
        const editor::Config& got = editor::state().config;
        EXPECT_EQ(std::string(got.palDir), c.pal) << c.name;
        EXPECT_EQ(std::string(got.animDir), c.anim) << c.name;
        EXPECT_EQ(std::string(got.pcxDir), c.pcx) << c.name;
        EXPECT_EQ(got.mouseSpeed, c.speed) << c.name;
        // Reading also sets the mouse: the sensitivity equals the brought-into-range speed, and
        // the threshold is 70 in every case.
        EXPECT_EQ(machine->mouse.sensitivity, c.speed) << c.name;
        EXPECT_EQ(machine->mouse.threshold, 70) << c.name;
        EXPECT_EQ(drive.read("VELKO/VELKO.CFG"), c.file) << c.name;  // reading writes nothing
    }
}

TEST(ShellConfig, WriteConfigReplacesTheFileWithTheValuesInMemory) {
    const shell_test::TempDrive drive;
    // The old file is 300 bytes and the result must be exactly 134, so the file is replaced, not
    // written over in place.
    drive.write("VELKO/VELKO.CFG", std::vector<uint8_t>(300, 0xEE));
    host::TestMachine machine(shell_test::headless(drive, ""));
    editor::EditorScope scope;
    std::strcpy(editor::state().config.animDir, "D:\\SPRITES\\");
    // 0x1234 is written back as is, low byte first, with no range applied on writing.
    editor::state().config.mouseSpeed = 0x1234;
    editor::write_config();
    EXPECT_EQ(drive.read("VELKO/VELKO.CFG"),
              cfg("1995 * RZ * ", "\\VELKO\\PAL\\", "D:\\SPRITES\\", "\\VELKO\\PCX\\", 0x1234));
}

TEST(ShellConfig, WriteConfigReplacesOnlyTheNameAndKeepsTheOldFileWhenTheDriveFails) {
    const auto old = cfg("1995 * RZ * ", "\\OLD\\", "\\OLD\\", "\\OLD\\", 33);
    const shell_test::TempDrive drive;
    drive.write("VELKO/VELKO.CFG", old);
    // The file also has a name outside the drive: that file must keep every byte.
    const std::filesystem::path outside = drive.root.string() + ".outside";
    // A second hard link shares the file's contents. It keeps the old bytes only if the new
    // configuration was written to a new file and moved onto the name, not into the existing file.
    std::filesystem::create_hard_link(drive.root / "VELKO" / "VELKO.CFG", outside);
    {
        host::TestMachine machine(shell_test::headless(drive, ""));
        editor::EditorScope scope;
        editor::state().config.mouseSpeed = 44;
        editor::write_config();
    }
    std::ifstream in(outside, std::ios::binary);
    EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}), old);
    std::filesystem::remove(outside);
    // Byte 132 is the low byte of the new speed, 44.
    EXPECT_EQ(drive.read("VELKO/VELKO.CFG").at(132), 44);

    // A disk that fills up, a write or a rename that fails, a write-protected drive: the
    // old configuration stays whole and no temporary file is left.
    const std::function<void(host::RunOptions&)> faults[] = {
        [](host::RunOptions& o) { o.diskFreeBytes = 100; },
        [](host::RunOptions& o) { o.failWritesAfter = 50; },
        [](host::RunOptions& o) { o.failRenames = true; },
        [](host::RunOptions& o) { o.readOnlyDrive = true; },
    };
    // The old file is put back first, since the run above replaced it with speed 44.
    drive.write("VELKO/VELKO.CFG", old);
    // The listing is taken once, before the faults, so each run must leave the folder with the
    // same names: no temporary file added and none removed.
    const auto names = drive.list("VELKO");
    for (size_t i = 0; i < std::size(faults); ++i) {
        auto options = shell_test::headless(drive, "");
        faults[i](options);
        host::TestMachine machine(options);
        editor::EditorScope scope;
        editor::state().config.mouseSpeed = 55;
        editor::write_config();
        EXPECT_EQ(drive.read("VELKO/VELKO.CFG"), old) << "fault " << i;
        EXPECT_EQ(drive.list("VELKO"), names) << "fault " << i;
    }
}

}  // namespace
