// save_animation and load_animation run with scripted input: the files they write, the
// state they load, the refusals, the overwrite warning and a failing disk.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "anim_file_support.h"
#include "editor/files/anim_file.h"
#include "editor/files/anim_file_format.h"
#include "editor/layout.h"
#include "screen/frame_views.h"

namespace {

using files_test::kBrowseCancel;
using files_test::kBrowseOk;
using files_test::kClickBox;
using files_test::kNo;
using files_test::kPanelUp;
using files_test::kYes;
using files_test::Session;
using files_test::type_name;

// The path a save is expected to produce when "walk" is typed into the name entry: the name comes
// out in capitals with the VKA extension, in the folder that already holds KEEP.TXT.
const char* const kWalk = "VELKO/T/WALK.VKA";

// Gives the animation recognisable frames, delays, speed, loop flag and colours.
void prepare(uint16_t count, int8_t loop) {
    // Every slot from 0 to kMaxFrames is painted and given a delay, slot 0 included, and each
    // value depends on `count`. Two calls with different counts therefore leave different
    // contents, so a load has to replace them to pass. For example, with count 10, frame 2 is
    // painted 2*3+10 = 16 and its delay is 2*11+10 = 32.
    editor::Animation& a = editor::state().animation;
    for (int i = 0; i <= editor::kMaxFrames; ++i) {
        shell_test::paint_block(editor::state(), i, static_cast<uint8_t>(i * 3 + count));
        a.delays[i] = static_cast<uint16_t>(i * 11 + count);
    }
    a.frameCount = count;
    // A speed of count*5, so prepare(10, ...) gives 50; the colours also change with the count.
    a.speed = static_cast<uint16_t>(count * 5);
    a.loopFlag = loop;
    const auto palette = files_test::sample_palette(count);
    files_test::set_colours(palette.data());
}

// The file bytes the prepared animation should give.
std::vector<uint8_t> expected_file() {
    // Encodes into a buffer of the largest possible file, then cuts it down to the length
    // encode_animation returns. The expected bytes therefore come from the same conversion and
    // encoder that the save uses.
    std::vector<uint8_t> out(formats::kMaxAnimFileBytes);
    out.resize(formats::encode_animation(
        to_animation_file(editor::state().animation, editor::state().workingPalette), out.data()));
    return out;
}

// The box area at (105, 80), 109 x 39.
std::vector<uint8_t> box_area(const std::vector<uint8_t>& screen) {
    // Rows 80 to 118 and columns 105 to 213 of the 320-byte-wide screen: 39 rows of 109 pixels,
    // row by row.
    std::vector<uint8_t> out;
    for (int y = 80; y < 119; ++y)
        out.insert(out.end(), &screen[y * 320 + 105], &screen[y * 320 + 214]);
    return out;
}

// After `prepare`, the box area is captured while the box is not yet drawn. Comparing it
// afterwards shows that the save put back what the box covered.
TEST(AnimFileSave, WritesTheFileAndShowsTheResult) {
    Session s(kPanelUp + type_name("walk") + files_test::snapshot("anim_file_saved.png") +
              kClickBox);
    prepare(10, -1);
    const auto before = box_area(s.screen());
    ASSERT_TRUE(s.run([] { editor::save_animation(); }));
    EXPECT_EQ(s.drive.read(kWalk), expected_file());
    // Byte 736 is the last of the 737 header bytes and holds the loop byte; a loop flag of -1 is
    // written as 0xFF.
    EXPECT_EQ(s.drive.read(kWalk)[736], 0xFF);
    // Only the folder's existing file and the new one are listed, so no other file is left behind
    // by the save.
    EXPECT_EQ(s.drive.list("VELKO/T"), (std::vector<std::string>{"KEEP.TXT", "WALK.VKA"}));
    EXPECT_EQ(box_area(s.screen()), before);  // the box is gone again
}

TEST(AnimFileSave, ResultMessageAndNameStayUntilTheClick) {
    // The script ends without the click that closes the result box. That leaves `run` false and
    // keeps the box on screen to be read.
    Session s(kPanelUp + type_name("walk"));
    prepare(2, 1);
    EXPECT_FALSE(s.run([] { editor::save_animation(); }));
    const auto screen = s.screen();
    EXPECT_TRUE(files_test::shows_text(screen, "Animation saved!", 112, 88, 2));
    EXPECT_TRUE(files_test::shows_text(screen, "WALK", 112, 106, 10));
    EXPECT_TRUE(files_test::shows_text(screen, "VKA", 189, 106, 2));
    // Each frame takes 802 bytes after the 737-byte header (a 2-byte delay and 800 pixels), so two
    // frames make 737 + 1604 = 2341 bytes.
    EXPECT_EQ(s.drive.read(kWalk).size(), 737u + 802 * 2);
}

TEST(AnimFileSave, EscapeOrAnEmptyNameLeavesTheDiskAlone) {
    // One case types AB and escapes; the other confirms an empty field. In both, the command
    // returns by itself, so `run` is true after the trailing wait.
    for (const std::string keys : {"type AB\nkey esc\n", "key enter\n"}) {
        Session s(kPanelUp + keys + "wait 100\n");
        const auto before = box_area(s.screen());
        EXPECT_TRUE(s.run([] { editor::save_animation(); })) << keys;
        EXPECT_FALSE(s.drive.exists("VELKO/T/AB.VKA"));
        EXPECT_EQ(box_area(s.screen()), before);
    }
}

TEST(AnimFileSave, OverwriteWarningNoAsksAgainWithAnEmptyField) {
    // Answering No leaves the old file and reopens the name entry empty: the typed "run" gives
    // RUN.VKA, and is not appended to "walk".
    Session s(kPanelUp + type_name("walk") + files_test::snapshot("anim_file_overwrite.png") + kNo +
              type_name("run") + kClickBox);
    prepare(3, 1);
    const std::vector<uint8_t> old = {1, 2, 3, 4};
    s.drive.write(kWalk, old);
    ASSERT_TRUE(s.run([] { editor::save_animation(); }));
    EXPECT_EQ(s.drive.read(kWalk), old);
    EXPECT_EQ(s.drive.read("VELKO/T/RUN.VKA"), expected_file());  // not WALKRUN
    EXPECT_FALSE(s.drive.exists("VELKO/T/WALKRUN.VKA"));
}

TEST(AnimFileSave, OverwriteWarningYesReplacesTheFile) {
    Session s(kPanelUp + type_name("walk") + kYes + kClickBox);
    prepare(3, 1);
    // The old file is far longer than the new one. An exact match afterwards proves the file was
    // replaced, with no old bytes left beyond the new end.
    s.drive.write(kWalk, std::vector<uint8_t>(30000, 9));
    ASSERT_TRUE(s.run([] { editor::save_animation(); }));
    EXPECT_EQ(s.drive.read(kWalk), expected_file());
}

TEST(AnimFileSave, WarningShowsItsFourLines) {
    // No answer is scripted, so the warning stays up when the script ends and its text can be read
    // at the given places and colours.
    Session s(kPanelUp + type_name("walk"));
    s.drive.write(kWalk, {1});
    EXPECT_FALSE(s.run([] { editor::save_animation(); }));
    const auto screen = s.screen();
    EXPECT_TRUE(files_test::shows_text(screen, "Warning:", 70, 59, 10));
    EXPECT_TRUE(files_test::shows_text(screen, "You are about to overwrite", 70, 68, 1));
    EXPECT_TRUE(files_test::shows_text(screen, "an existing file.", 70, 77, 1));
    EXPECT_TRUE(files_test::shows_text(screen, "Are you sure?", 70, 86, 1));
}

TEST(AnimFileSave, FailedWritesKeepTheOldFileAndSayWriteError) {
    Session s(
        kPanelUp + type_name("walk") + kYes + files_test::snapshot("anim_file_write_error.png"),
        4000);
    prepare(10, 1);
    // 1539 bytes is the size of a one-frame file (737 + 802). It must survive the failed write
    // byte for byte.
    const std::vector<uint8_t> old(1539, 5);
    s.drive.write(kWalk, old);
    EXPECT_FALSE(s.run([] { editor::save_animation(); }));
    EXPECT_TRUE(files_test::shows_text(s.screen(), "Write Error!", 112, 88, 10));
    EXPECT_EQ(s.drive.read(kWalk), old);
    EXPECT_EQ(s.drive.list("VELKO/T"), (std::vector<std::string>{"KEEP.TXT", "WALK.VKA"}));
}

// Files with names like temporary files, one in lower case, are put in the folder first. The save
// must leave their contents alone, and the count of 5 (KEEP.TXT, WALK.VKA and these three) shows
// no temporary file of its own remains.
TEST(AnimFileSave, TheUsersOwnFilesInTheFolderAreNeverTakenForTheTemporaryFile) {
    Session s(kPanelUp + type_name("walk") + kClickBox);
    prepare(4, 1);
    const std::vector<uint8_t> mine = {'m', 'i', 'n', 'e'};
    for (const char* name : {"VELKO$$$.TMP", "DOS00000.TMP", "dos00001.tmp"})
        s.drive.write(std::string("VELKO/T/") + name, mine);
    ASSERT_TRUE(s.run([] { editor::save_animation(); }));
    EXPECT_EQ(s.drive.read(kWalk), expected_file());
    for (const char* name : {"VELKO$$$.TMP", "DOS00000.TMP", "dos00001.tmp"})
        EXPECT_EQ(s.drive.read(std::string("VELKO/T/") + name), mine) << name;
    EXPECT_EQ(s.drive.list("VELKO/T").size(), 5u) << "no temporary file is left";
}

TEST(AnimFileSave, EveryDriveFaultKeepsTheOldFileAndLeavesNoTemporaryFile) {
    struct Case {
        const char* name;
        std::function<void(host::RunOptions&)> faults;
        const char* message;
    };
    // Each fault is set up through the run options. A read-only drive stops the save before any
    // writing, and it alone reports "Cannot Open File!"; the other faults happen while the new
    // file is being written or put in place.
    const Case cases[] = {
        {"disk full", [](host::RunOptions& o) { o.diskFreeBytes = 1000; }, "Write Error!"},
        {"failing write", [](host::RunOptions& o) { o.failWritesAfter = 800; }, "Write Error!"},
        {"failing rename", [](host::RunOptions& o) { o.failRenames = true; }, "Write Error!"},
        {"read-only drive", [](host::RunOptions& o) { o.readOnlyDrive = true; },
         "Cannot Open File!"},
    };
    for (const Case& c : cases) {
        Session s(kPanelUp + type_name("walk") + kYes, -1, c.faults);
        // Ten frames make a file of 737 + 8020 bytes, well over the 1000 free bytes of the
        // disk-full case.
        prepare(10, 1);
        const std::vector<uint8_t> old(1539, 5);
        s.drive.write(kWalk, old);
        EXPECT_FALSE(s.run([] { editor::save_animation(); })) << c.name;
        EXPECT_TRUE(files_test::shows_text(s.screen(), c.message, 112, 88, 10)) << c.name;
        EXPECT_EQ(s.drive.read(kWalk), old) << c.name;
        EXPECT_EQ(s.drive.list("VELKO/T"), (std::vector<std::string>{"KEEP.TXT", "WALK.VKA"}))
            << c.name;
    }
}

TEST(AnimFileSave, MissingDirectorySaysCannotOpenFile) {
    Session s(kPanelUp + type_name("walk"));
    // A directory that does not exist on the drive; the save must fail when opening, not after
    // writing.
    std::strcpy(editor::state().config.animDir, "\\NOWHERE\\");
    EXPECT_FALSE(s.run([] { editor::save_animation(); }));
    EXPECT_TRUE(files_test::shows_text(s.screen(), "Cannot Open File!", 112, 88, 10));
}

TEST(AnimFileSave, NameDosCannotHoldSaysCannotOpenFileAndLeavesNoTemporaryFile) {
    // "?" cannot stand in a DOS file name, so the create fails; the listing shows nothing was left
    // in the folder.
    Session s(kPanelUp + type_name("a?"));
    EXPECT_FALSE(s.run([] { editor::save_animation(); }));
    EXPECT_TRUE(files_test::shows_text(s.screen(), "Cannot Open File!", 112, 88, 10));
    EXPECT_EQ(s.drive.list("VELKO/T"), std::vector<std::string>{"KEEP.TXT"});
}

// Loads with the browser's OK, the confirming click and the dismissing click.
const std::string kLoad = kPanelUp + kBrowseOk + kClickBox + kClickBox;

// A copy of all the load can change apart from the current frame and the working colours: every
// frame slot with its 800 pixels, the delays, count, speed, loop flag and reference palette.
struct Snapshot {
    std::vector<std::vector<uint8_t>> frames;
    std::vector<uint16_t> delays;
    uint16_t count, speed;
    int8_t loop;
    std::array<uint8_t, 768> reference;
};

Snapshot snapshot() {
    const editor::Animation& a = editor::state().animation;
    Snapshot s{{}, {}, a.frameCount, a.speed, a.loopFlag, {}};
    for (int i = 0; i <= editor::kMaxFrames; ++i) {
        s.frames.emplace_back(a.frames[i], a.frames[i] + 800);
        s.delays.push_back(a.delays[i]);
    }
    std::memcpy(s.reference.data(), editor::state().referencePalette, 768);
    return s;
}

// Compares every field, so one changed pixel, delay or palette byte makes two snapshots differ.
bool same(const Snapshot& a, const Snapshot& b) {
    return a.frames == b.frames && a.delays == b.delays && a.count == b.count &&
           a.speed == b.speed && a.loop == b.loop && a.reference == b.reference;
}

// The loop button's right edge colour: 4 raised, 6 sunken.
uint8_t loop_right_edge(const std::vector<uint8_t>& screen) {
    // The pixel at x 311, y 140.
    return screen[140 * 320 + 311];
}

TEST(AnimFileLoad, RoundTripRestoresFramesColoursAndLoop) {
    Snapshot saved;
    std::vector<uint8_t> file;
    {
        // The first session saves seven frames and is closed before the second starts. The second
        // session then sees only the file bytes carried over, not the saved state.
        Session s(kPanelUp + type_name("walk") + kClickBox);
        prepare(7, -1);
        ASSERT_TRUE(s.run([] { editor::save_animation(); }));
        saved = snapshot();
        file = s.drive.read(kWalk);
    }
    Session s(kLoad);
    s.drive.write(kWalk, file);
    // Ten frames, other contents and current frame 5 before the load, so every checked value has
    // to come from the file.
    prepare(10, 1);
    editor::state().animation.currentFrame = 5;
    const auto dacBefore = files_test::dac_now();
    ASSERT_TRUE(s.run([] { editor::load_animation(); }));
    const Snapshot now = snapshot();
    EXPECT_EQ(now.count, 7);
    EXPECT_EQ(now.speed, saved.speed);
    EXPECT_EQ(now.loop, -1);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(now.frames[i], saved.frames[i]) << i;
        EXPECT_EQ(now.delays[i], saved.delays[i]) << i;
    }
    EXPECT_EQ(editor::state().animation.currentFrame, 1);
    const auto dac = files_test::dac_now();
    // DAC bytes 3..47 are entries 1 to 15 and stay as they were. Bytes 48..767 (entries 16 to 255)
    // are the 720 colour bytes that follow the file's 12-byte signature.
    EXPECT_EQ(std::memcmp(dac.data() + 3, dacBefore.data() + 3, 45), 0);  // panel colours kept
    EXPECT_EQ(std::memcmp(dac.data() + 48, file.data() + 12, 720), 0);
    // The reference palette starts at entry 1, so its byte 45 lines up with DAC byte 48.
    EXPECT_EQ(std::memcmp(editor::state().referencePalette + 45, file.data() + 12, 720), 0);
    const auto screen = s.screen();
    const auto preview = shell_test::preview_of(screen.data());
    EXPECT_TRUE(std::equal(preview.begin(), preview.end(), saved.frames[1].begin()));
    EXPECT_EQ(std::memcmp(editor::state().animation.undoBlock, saved.frames[1].data(), 784), 0);
    EXPECT_EQ(loop_right_edge(screen), editor::layout::kColourLightEdge);  // sunken
}

TEST(AnimFileLoad, ShortCountKeepsLaterFramesAndAPlayOnceFileRaisesTheLoopButton) {
    // A hand-made three-frame file: the count is at bytes 732-733, low byte first, and byte 736 =
    // 0x01 marks play once. Each frame's pixels start 2 bytes into its 802-byte record, so frame 3
    // starts at 737 + 1604 + 2.
    std::vector<uint8_t> file(737 + 802 * 3, 0);
    std::memcpy(file.data(), "NOT A SIGNAT", 12);  // the signature is not compared
    file[732] = 3;
    file[736] = 0x01;
    for (size_t i = 737; i < file.size(); ++i) file[i] = static_cast<uint8_t>(16 + i % 200);
    Session s(kLoad);
    s.drive.write(kWalk, file);
    prepare(10, -1);
    const Snapshot before = snapshot();
    ASSERT_TRUE(s.run([] { editor::load_animation(); }));
    const Snapshot now = snapshot();
    EXPECT_EQ(now.count, 3);
    EXPECT_EQ(now.loop, 1);
    EXPECT_EQ(std::memcmp(now.frames[3].data(), file.data() + 737 + 802 * 2 + 2, 800), 0);
    // Only frames 1 to 3 are loaded; slots 4 onward and slot 0 keep what `prepare` gave them.
    for (int i = 4; i <= editor::kMaxFrames; ++i) EXPECT_EQ(now.frames[i], before.frames[i]) << i;
    EXPECT_EQ(now.frames[0], before.frames[0]);
    EXPECT_EQ(now.delays[0], before.delays[0]);
    EXPECT_EQ(loop_right_edge(s.screen()), editor::layout::kColourBoxBack);  // raised
}

TEST(AnimFileLoad, BadFilesAreRefusedAndChangeNothing) {
    // A well-formed three-frame file, every byte 20 except the count, from which each case takes a
    // prefix and sets the count bytes.
    std::vector<uint8_t> good(737 + 802 * 3, 20);
    good[732] = 3;
    good[733] = 0;
    struct Case {
        const char* what;
        size_t length;
        uint8_t countLow, countHigh;
    };
    const Case cases[] = {
        {"count 0", 737 + 802 * 3, 0, 0},
        {"count 31", 737 + 802 * 3, 31, 0},
        {"count 256", 737 + 802 * 3, 0, 1},
        {"one byte short", 737 + 802 * 3 - 1, 3, 0},
        {"header only", 737, 3, 0},
        {"cut in the header", 500, 3, 0},
        {"empty", 0, 3, 0},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> file(good.begin(), good.begin() + long(c.length));
        // The count bytes are only written when the copy still reaches byte 733; the shorter cases
        // keep no count at all.
        if (c.length > 733) {
            file[732] = c.countLow;
            file[733] = c.countHigh;
        }
        // The script stops with the error box waiting for its click, so `run` is false, and the
        // state can be compared with the snapshot.
        Session s(kPanelUp + kBrowseOk + kClickBox);  // stops on the result
        s.drive.write(kWalk, file);
        prepare(10, -1);
        editor::state().animation.currentFrame = 4;
        const Snapshot before = snapshot();
        const auto dacBefore = files_test::dac_now();
        EXPECT_FALSE(s.run([] { editor::load_animation(); })) << c.what;
        EXPECT_TRUE(files_test::shows_text(s.screen(), "Cannot Open File!", 112, 88, 10)) << c.what;
        EXPECT_TRUE(same(snapshot(), before)) << c.what;
        EXPECT_EQ(files_test::dac_now(), dacBefore) << c.what;
    }
}

TEST(AnimFileLoad, CancelledBrowseClosesTheBoxAndMakesFrameOneCurrent) {
    Session s(kPanelUp + kBrowseCancel);
    s.drive.write(kWalk, std::vector<uint8_t>(1539, 1));
    prepare(10, 1);
    editor::state().animation.currentFrame = 6;
    // Frame 1 is drawn on the canvas first, because a cancelled load makes frame 1 current. The
    // box area checked afterwards must then match this picture.
    screen::show_frame_zoomed(
        editor::state().animation.frames[1]);  // what the canvas will show afterwards
    const Snapshot before = snapshot();
    const auto box = box_area(s.screen());
    ASSERT_TRUE(s.run([] { editor::load_animation(); }));
    EXPECT_TRUE(same(snapshot(), before));
    EXPECT_EQ(editor::state().animation.currentFrame, 1);
    EXPECT_EQ(box_area(s.screen()), box);
}

}  // namespace
