// Whole runs of the editor: the start-up checks and their stops, quitting, the settings
// box and the window's close button.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editor/editor_state.h"
#include "editor/startup/startup_checks.h"
#include "editor/velko.h"
#include "host/machine.h"
#include "host/test_machine.h"
#include "host/text_screen.h"
#include "shell_support.h"

namespace {

using shell_test::after_startup;
using shell_test::headless;
using shell_test::TempDrive;

// kYes has the longest wait, 3000, since after Yes the run is expected to come to its end.
const std::string kQuit = "click panel.quit\nwait 300\n";
const std::string kSettings = "click panel.settings\nwait 300\n";
const std::string kYes = "click confirm.yes\nwait 3000\n";
const std::string kNo = "click confirm.no\nwait 300\n";

// Splits on '\n' and drops the newlines. A last piece without a newline is kept, but a trailing
// newline adds no empty line: "a\nb" and "a\nb\n" both give {"a", "b"}, and "" gives none. Empty
// lines in the middle stay.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The 134 bytes the editor writes for the given values.
std::vector<uint8_t> config_bytes(const std::string& pal, const std::string& anim,
                                  const std::string& pcx, int16_t speed) {
    // Layout: a 12-byte signature at 0, three zero-padded 40-byte directory fields at 12, 52 and
    // 92, and the speed at 132..133, so 12 + 3 * 40 + 2 = 134.
    std::vector<uint8_t> bytes(134, 0);
    std::memcpy(bytes.data(), "1995 * RZ * ", 12);
    std::memcpy(bytes.data() + 12, pal.data(), pal.size());
    std::memcpy(bytes.data() + 52, anim.data(), anim.size());
    std::memcpy(bytes.data() + 92, pcx.data(), pcx.size());
    // Low byte first: speed 50 becomes 0x32, 0x00.
    bytes[132] = static_cast<uint8_t>(speed & 0xFF);
    bytes[133] = static_cast<uint8_t>(speed >> 8);
    return bytes;
}

// True when `text` is `prefix` followed by what `rest` accepts.
bool starts_then(const std::string& text, const std::string& prefix,
                 bool (*rest)(const std::string&)) {
    // The && stops before substr when the prefix doesn't match, so a text shorter than the prefix
    // just gives false.
    return text.compare(0, prefix.size(), prefix) == 0 && rest(text.substr(prefix.size()));
}

// An empty text is rejected, so a missing segment, offset or number fails the check.
bool all_of_set(const std::string& text, const char* set) {
    return !text.empty() && text.find_first_not_of(set) == std::string::npos;
}

// "segment:offset" in lower-case hexadecimal.
bool is_hex_address(const std::string& text) {
    // Splits at the first colon. "1a2b:0000" passes; "1A2B:0" (upper case) and ":00" (empty
    // segment) fail.
    const size_t colon = text.find(':');
    return colon != std::string::npos && all_of_set(text.substr(0, colon), "0123456789abcdef") &&
           all_of_set(text.substr(colon + 1), "0123456789abcdef");
}

// "<free> bytes of <total> bytes."
bool is_drive_figures(const std::string& text) {
    // The 10 added to `of` is the length of " bytes of ". For "123 bytes of 456 bytes." of = 3 and
    // second = 13, and the middle piece runs 23 - 7 - 13 = 3 characters, "456".
    const size_t of = text.find(" bytes of ");
    const std::string end = " bytes.";
    if (of == std::string::npos || text.size() < end.size() ||
        text.compare(text.size() - end.size(), end.size(), end) != 0)
        return false;
    const size_t second = of + 10;
    return all_of_set(text.substr(0, of), "0123456789") &&
           all_of_set(text.substr(second, text.size() - end.size() - second), "0123456789");
}

// The exact file the editor is expected to create on a drive without VELKO.CFG: default
// directories and speed 50.
const auto kDefaultConfig = config_bytes("\\VELKO\\PAL\\", "\\VELKO\\ANIM\\", "\\VELKO\\PCX\\", 50);

TEST(ShellStartup, PrintsTheChecksAndGoesOnToThePanel) {
    TempDrive drive;
    const auto run =
        host::run(headless(drive, after_startup("snapshot shell_panel.png\n")), editor::velko_main);
    ASSERT_EQ(run.error, "");
    EXPECT_FALSE(run.exited);
    const auto lines = lines_of(run.output);
    // Twelve lines: the title, one line per check, then "Status:", the verdict and the checksum.
    ASSERT_EQ(lines.size(), 12u) << run.output;
    EXPECT_NE(lines[0].find("ORVANTIS VELKO ver 1.13"), std::string::npos);
    EXPECT_TRUE(starts_then(lines[1], "Setting Memory at ", is_hex_address)) << lines[1];
    EXPECT_EQ(lines[2], "Memory Status: Ok");
    EXPECT_EQ(lines[3], "Detecting Video: VGA present");
    EXPECT_EQ(lines[4], "Mouse Driver: Present");
    EXPECT_EQ(lines[5], "32-Bit processor: Present");
    // The run options here don't fix the coprocessor, so either answer is accepted.
    EXPECT_TRUE(lines[6] == "Math coprocessor: Present" ||
                lines[6] == "Math coprocessor: Not found");
    EXPECT_EQ(lines[7], "Sound Blaster: Present. (Please set to Address=0x220, IRQ=5, DMA=1)");
    EXPECT_TRUE(starts_then(lines[8], "Current Drive: ", is_drive_figures)) << lines[8];
    EXPECT_EQ(lines[9], "Status:");
    EXPECT_EQ(lines[10], "No error detected. Proceding...");
    EXPECT_EQ(lines[11], "Checksum: Ok");
    // A missing configuration file is created with the defaults.
    EXPECT_EQ(drive.read("VELKO/VELKO.CFG"), kDefaultConfig);
    // The panel's own colours are faded in: DAC entries 1..255 hold the palette of menu.rz1.
    const auto menu = drive.read("VELKO/menu.rz1");
    ASSERT_GE(menu.size(), 768u);
    ASSERT_EQ(run.dac.size(), 768u);
    // File byte i is compared with DAC byte 3 + i, so DAC entry 0 (bytes 0..2) is left out. Only
    // the first 765 bytes of the file are compared.
    for (int i = 0; i < 765; ++i) ASSERT_EQ(run.dac[3 + i], menu[i]) << "DAC byte " << 3 + i;
    // The panel is up: the frame counter reads 01, the frame count 10.
    EXPECT_EQ(shell_test::read_counter(run.screen.data(), editor::layout::kCurrentFrameCounter), 1);
    EXPECT_EQ(shell_test::read_counter(run.screen.data(), editor::layout::kFrameCountCounter), 10);
}

TEST(ShellStartup, WithoutSoundCardTheCheckSaysSo) {
    TempDrive drive;
    auto options = headless(drive, after_startup(""));
    // Only the sound check changes; start-up still reaches "Checksum: Ok".
    options.soundPresent = false;
    const auto run = host::run(options, editor::velko_main);
    EXPECT_NE(run.output.find("Sound Blaster: Not found\n"), std::string::npos);
    EXPECT_NE(run.output.find("Checksum: Ok\n"), std::string::npos);
}

TEST(ShellStartup, StopsOnTheFirstMissingRequirement) {
    struct Case {
        const char* name;
        void (*change)(host::RunOptions&, const TempDrive&);
        const char* checkLine;
        const char* stopLine;
    };
    // Each case changes one option or removes one file. "286 without mouse" still prints the mouse
    // line as Not found, yet the processor stop is the one given. With a data file gone, every
    // check passes and the checksum is what stops the run.
    const Case cases[] = {
        {"no mouse", [](host::RunOptions& o, const TempDrive&) { o.mousePresent = false; },
         "Mouse Driver: Not found", "Error: Mouse driver not found!"},
        {"no display", [](host::RunOptions& o, const TempDrive&) { o.displayPresent = false; },
         "Detecting Video: Error", "Error: 256Kbyte VGA card not found!"},
        {"286", [](host::RunOptions& o, const TempDrive&) { o.cpu386 = false; },
         "32-Bit processor: Not found", "Error: 32-bit processor not found!"},
        {"286 without mouse",
         [](host::RunOptions& o, const TempDrive&) {
             o.cpu386 = false;
             o.mousePresent = false;
         },
         "Mouse Driver: Not found", "Error: 32-bit processor not found!"},
        {"missing data file",
         [](host::RunOptions&, const TempDrive& d) {
             // Only this test's copy loses the file; the copy made by TempDrive leaves the source
             // drive alone.
             std::filesystem::remove(d.velko() / "menu.rz1");
         },
         "No error detected. Proceding...", "Checksum: Error! Corrupted files."},
        {"missing jingle",
         [](host::RunOptions&, const TempDrive& d) {
             std::filesystem::remove(d.velko() / "orvantis.wav");
         },
         "No error detected. Proceding...", "Checksum: Error! Corrupted files."},
    };
    for (const auto& c : cases) {
        TempDrive drive;
        auto options = headless(drive, after_startup(""));
        // The change is applied after the drive is copied and before the run starts, so both
        // option changes and file removals are in force from the first check on.
        c.change(options, drive);
        const auto run = host::run(options, editor::velko_main);
        // Each stop ends the program with status 0, the same as a normal exit.
        EXPECT_TRUE(run.exited) << c.name;
        EXPECT_EQ(run.exitCode, 0) << c.name;
        const auto lines = lines_of(run.output);
        ASSERT_FALSE(lines.empty()) << c.name;
        EXPECT_EQ(lines.back(), c.stopLine) << c.name;
        EXPECT_NE(run.output.find(std::string(c.checkLine) + "\n"), std::string::npos) << c.name;
        EXPECT_NE(run.output.find("Status:\n"), std::string::npos) << c.name;
        // Only one stop message, and no configuration was read or written.
        EXPECT_EQ(run.output.find("Error: "), run.output.rfind("Error: ")) << c.name;
        EXPECT_FALSE(drive.exists("VELKO/VELKO.CFG")) << c.name;
    }
}

TEST(ShellStartup, TitleBarAndCheckLinesOnTheTextScreen) {
    TempDrive drive;
    // A machine is built without running the program, and the checks are called alone on a bare
    // scope, so the text screen can be read cell by cell afterwards. The next test calls them with
    // false, and the memory check then fails.
    host::TestMachine machine(headless(drive, ""));
    editor::EditorScope scope(editor::EditorStart::bare);
    editor::run_machine_checks(true);
    for (int column = 0; column < 80; ++column)
        EXPECT_EQ(host::text::cell_attribute(column, 0), 0x71) << column;
    const std::string title = "ORVANTIS VELKO ver 1.13";
    for (size_t i = 0; i < title.size(); ++i)
        EXPECT_EQ(host::text::cell_character(static_cast<int>(22 + i), 0), title[i]);
    EXPECT_EQ(host::text::cell_character(21, 0), ' ');
    const std::string first = "Setting Memory at ";
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(host::text::cell_character(static_cast<int>(i), 2), first[i]);
    // Check lines start at row 2, column 0, with attribute 0x07 instead of the title bar's.
    EXPECT_EQ(host::text::cell_attribute(0, 2), 0x07);
}

// The text of row `row` of the text screen, without trailing spaces.
std::string text_row(int row) {
    // Reads all 80 cells of the row and trims trailing spaces. On an all-blank row
    // find_last_not_of gives npos, npos + 1 wraps to 0 and the result is "", which the row 12
    // check below relies on.
    std::string text;
    for (int column = 0; column < 80; ++column)
        text += static_cast<char>(host::text::cell_character(column, row));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(ShellStartup, MemoryErrorStopsAfterProcessorAndMouse) {
    struct Case {
        bool cpu386;
        const char* stop;
    };
    // The memory check fails in both cases. With a 386 the memory message is the stop; with a 286
    // the processor stop is given instead.
    for (const Case& c : {Case{true, "Error: Not enough conventional memory!"},
                          Case{false, "Error: 32-bit processor not found!"}}) {
        TempDrive drive;
        auto options = headless(drive, "");
        options.cpu386 = c.cpu386;
        host::TestMachine machine(options);
        editor::EditorScope scope(editor::EditorStart::bare);
        int status = -1;
        // The checks end the program by throwing host::ProgramExit. Catching it gives the status;
        // if they returned normally, status would stay -1 and fail the check.
        try {
            editor::run_machine_checks(false);
        } catch (const host::ProgramExit& e) {
            status = e.status;
        }
        EXPECT_EQ(status, 0);
        // Memory status is on row 3, "Status:" on row 10 and the stop on row 11, and row 12 is
        // blank, so nothing is printed after the stop.
        EXPECT_EQ(text_row(3), "Memory Status: Error");
        EXPECT_EQ(text_row(10), "Status:");
        EXPECT_EQ(text_row(11), c.stop);
        EXPECT_EQ(text_row(12), "");
    }
}

TEST(ShellQuit, YesWritesTheConfigurationAndPrintsTheClosingBox) {
    TempDrive drive;
    // An existing file whose palette directory is "C:\OLD\" must end up as "C:\OLD\X\". This shows
    // the editor read the file and saved the edited value on Yes.
    drive.write("VELKO/VELKO.CFG",
                config_bytes("C:\\OLD\\", "\\VELKO\\ANIM\\", "\\VELKO\\PCX\\", 50));
    const auto run = host::run(
        headless(drive, after_startup(kSettings +
                                      "click settings.palette_dir\nwait 100\ntype x\nkey enter\n"
                                      "wait 100\nclick settings.close\nwait 300\n" +
                                      kQuit + "snapshot shell_quit_box.png\n" + kYes)),
        editor::velko_main);
    ASSERT_EQ(run.error, "");
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(drive.read("VELKO/VELKO.CFG"),
              config_bytes("C:\\OLD\\X\\", "\\VELKO\\ANIM\\", "\\VELKO\\PCX\\", 50));
    // A box 42 columns wide: 40 horizontal strokes between the corners, printed as UTF-8 box
    // characters on the output.
    std::string top = "┌", bottom = "└";
    for (int i = 0; i < 40; ++i) {
        top += "─";
        bottom += "─";
    }
    top += "┐";
    bottom += "┘";
    // The 13 skipped characters are "Checksum: Ok\n", so the tail is everything printed after
    // start-up, which must be exactly the four box lines.
    const std::string tail = run.output.substr(run.output.find("Checksum: Ok\n") + 13);
    const auto lines = lines_of(tail);
    ASSERT_EQ(lines.size(), 4u) << tail;
    EXPECT_EQ(lines[0], top);
    EXPECT_EQ(lines[1], "│" + std::string(40, ' ') + "│");
    // The message is padded to the box's inner width: 2 spaces + 35 characters + 3 spaces = 40.
    EXPECT_EQ(lines[2], "│  Thank you for using ORVANTIS VELKO!   │");
    EXPECT_EQ(lines[3], bottom);
    // On the text screen itself the box stands in code page 437 from the top-left corner.
    ASSERT_GE(run.textRows.size(), 4u);
    // Only the first 42 columns of each row are compared, and the message row 2 isn't checked
    // here.
    EXPECT_EQ(run.textRows[0].substr(0, 42), "\xDA" + std::string(40, '\xC4') + "\xBF");
    EXPECT_EQ(run.textRows[1].substr(0, 42), "\xB3" + std::string(40, ' ') + "\xB3");
    EXPECT_EQ(run.textRows[3].substr(0, 42), "\xC0" + std::string(40, '\xC4') + "\xD9");
}

TEST(ShellQuit, NoWritesNothingAndGoesOn) {
    TempDrive drive;
    // A changed directory is not written when the answer is No.
    const auto run = host::run(
        headless(drive, after_startup(kSettings +
                                      "click settings.palette_dir\nwait 100\ntype x\nkey enter\n"
                                      "wait 100\nclick settings.close\nwait 300\n" +
                                      kQuit + kNo + "snapshot shell_after_no.png\n")),
        editor::velko_main);
    EXPECT_FALSE(run.exited);
    // The configuration was created with the defaults at start-up, and after No it still holds
    // them, without the edited palette directory.
    EXPECT_EQ(drive.read("VELKO/VELKO.CFG"), kDefaultConfig);
    // The panel is back after No: the frame count counter still reads 10.
    EXPECT_EQ(shell_test::read_counter(run.screen.data(), editor::layout::kFrameCountCounter), 10);
}

TEST(ShellQuit, CloseButtonAsksTheQuitQuestion) {
    struct Case {
        std::string answer;
        bool exits;
    };
    // "close" is the window's close request. Yes ends the run and prints the closing box; No keeps
    // it running.
    for (const Case& c : {Case{kYes, true}, Case{kNo, false}}) {
        TempDrive drive;
        const auto run = host::run(
            headless(drive, after_startup("close\nwait 300\nsnapshot shell_close_box.png\n" +
                                          c.answer + "wait 200\n")),
            editor::velko_main);
        EXPECT_EQ(run.exited, c.exits);
        if (c.exits) {
            EXPECT_NE(run.output.find("Thank you"), std::string::npos);
        }
    }
}

TEST(ShellSettings, AWidePathStopsAtTheFieldsEndAndLeavesNothingOutsideTheBox) {
    // The palette directory emptied, then 19 wide letters typed and confirmed.
    const std::string typed =
        "click settings.palette_dir\nwait 100\n"
        "key Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace "
        "Backspace Backspace Backspace\n"
        "type WWWWWWWWWWWWWWWWWWW\nkey enter\nwait 100\n";
    const std::string close = "click settings.close\nwait 300\n";
    // Closing the box gives back exactly the screen it covered, as after a box left alone.
    TempDrive plain, wide, quitting;
    const auto untouched =
        host::run(headless(plain, after_startup(kSettings + close)), editor::velko_main);
    const auto edited =
        host::run(headless(wide, after_startup(kSettings + typed + close)), editor::velko_main);
    ASSERT_FALSE(untouched.exited);
    ASSERT_FALSE(edited.exited);
    int differing = 0;
    // Counts differing pixels, adding each comparison as 0 or 1.
    for (size_t i = 0; i < edited.screen.size(); ++i)
        differing += edited.screen[i] != untouched.screen[i];
    EXPECT_EQ(differing, 0);
    // The field kept the wide letters that fit, and the closing backslash.
    const auto run =
        host::run(headless(quitting, after_startup(kSettings + typed + close + kQuit + kYes)),
                  editor::velko_main);
    ASSERT_TRUE(run.exited);
    const auto cfg = quitting.read("VELKO/VELKO.CFG");
    ASSERT_EQ(cfg.size(), 134u);
    // The palette field is bytes 12..51, read up to its first zero byte.
    const std::string pal(cfg.begin() + 12, cfg.begin() + 52);
    const std::string path = pal.substr(0, pal.find('\0'));
    // The number of letters that fit isn't fixed here, so only a range is asserted: every
    // character but the last is W, and the length 10..19 means 9 to 18 letters were kept out of
    // the 19 typed.
    EXPECT_EQ(path.find_first_not_of('W'), path.size() - 1) << path;
    EXPECT_EQ(path.back(), '\\');
    EXPECT_GE(path.size(), 10u) << path;
    EXPECT_LT(path.size(), 20u) << path;
}

TEST(ShellQuit, CloseDuringLoopingPlaybackAsksAtOnce) {
    // Loop on (button 20 at 283, 129), play (30, 42), close during the loop, answer Yes.
    TempDrive drive;
    const auto run =
        host::run(headless(drive, after_startup("click 290 135\nwait 200\nclick 30 42\nwait 2000\n"
                                                "close\nwait 300\n" +
                                                kYes)),
                  editor::velko_main);
    EXPECT_TRUE(run.exited);
    EXPECT_NE(run.output.find("Thank you"), std::string::npos);
}

TEST(ShellQuit, CloseDuringAnotherBoxWaitsForThePanel) {
    TempDrive drive;
    // The close request arrives while the settings box is open; the box keeps working,
    // and the question comes once it is closed.
    const auto run =
        host::run(headless(drive, after_startup(kSettings +
                                                "close\nwait 300\nclick 90 70\nwait 100\n"
                                                "type x\nkey enter\nwait 100\nclick 68 104\n"
                                                "wait 300\n" +
                                                kYes)),
                  editor::velko_main);
    EXPECT_TRUE(run.exited);
    // The palette directory is saved with the X typed after the close request came in, so the box
    // went on taking input until it was closed.
    EXPECT_EQ(drive.read("VELKO/VELKO.CFG"),
              config_bytes("\\VELKO\\PAL\\X\\", "\\VELKO\\ANIM\\", "\\VELKO\\PCX\\", 50));
}

}  // namespace
