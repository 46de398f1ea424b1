/*
 * Prints the start-up report in text mode under a blue-on-grey title bar: the BIOS data area
 * address, then memory, video, mouse, 386, coprocessor, Sound Blaster and drive space. Every line
 * is printed before any requirement stops the program, so the user sees the whole report. Only the
 * 386, mouse driver, memory and VGA can end the run; the coprocessor, Sound Blaster and drive
 * lines are informational. check_data_files then opens each data file but checks nothing of its
 * content.
 */
#include "editor/startup/startup_checks.h"

#include <charconv>
#include <cstdint>

#include "editor/editor_state.h"
#include "editor/layout.h"
#include "editor/sound/sound_blaster.h"
#include "editor/startup/intro.h"
#include "host/bios.h"
#include "host/dos.h"
#include "host/text_screen.h"
#include "screen/video_mode.h"

namespace editor {

namespace {

constexpr uint8_t kTitleAttribute = 0x71;  // blue on light grey
constexpr int kTitleRow = 0;
constexpr int kTitleColumn = 22;  // the 23rd column
constexpr int kFirstCheckRow = 2;
constexpr uint8_t kNoVgaBit = 0x01;         // EGA/VGA control byte, bit 0
constexpr uint16_t kCoprocessorBit = 0x02;  // equipment word, bit 1
constexpr uint8_t kCurrentDrive = 0;
constexpr int kHexBase = 16;

void print(const char* text) {
    host::dos::print(text);
}

// The last byte of `digits` is kept out of to_chars, so it stays zero and ends the string; 23
// characters hold any int64 with its sign. Base 16 gives lowercase digits with no leading zeros,
// so segment 0x40 prints "40".
void print_number(int64_t value, int base = 10) {
    char digits[24] = {};
    std::to_chars(digits, digits + sizeof digits - 1, value, base);
    print(digits);
}

void print_line(const char* label, const char* value) {
    print(label);
    print(value);
    print("\n");
}

void stop(const char* message) {
    print(message);
    host::dos::exit(0);
}

void paint_title_bar() {
    host::text::clear();
    host::text::set_cursor_visible(false);
    // Fills the whole first row with spaces in the title attribute, so the bar spans the screen
    // width and not just the title text.
    for (int column = 0; column < host::text::kColumns; ++column)
        host::text::put_cell(column, kTitleRow, ' ', kTitleAttribute);
    host::text::set_cursor(kTitleColumn, kTitleRow);
    host::text::print("ORVANTIS VELKO ver 1.13");
    // Leaves row 1 blank; the check lines follow from row 2, column 0.
    host::text::set_cursor(0, kFirstCheckRow);
}

void print_data_area() {
    uint16_t segment = 0;
    uint16_t offset = 0;
    host::bios::data_area_address(segment, offset);
    print("Setting Memory at ");
    print_number(segment, kHexBase);
    print(":");
    print_number(offset, kHexBase);
    print("\n");
}

// Free and total bytes as DOS multiplies them: 32-bit products printed as signed numbers.
void print_drive() {
    print("Current Drive: ");
    host::dos::DiskSpace space;
    if (!host::dos::free_space(kCurrentDrive, space)) {
        print("Error\n");
        return;
    }
    // Example: 512 bytes per sector and 64 sectors per cluster give 32768 bytes per cluster, and
    // 1000 free clusters print as 32768000. A product of 2^31 or more prints as a negative number.
    const uint32_t cluster = uint32_t(space.bytesPerSector) * space.sectorsPerCluster;
    print_number(static_cast<int32_t>(uint32_t(space.availableClusters) * cluster));
    print(" bytes of ");
    print_number(static_cast<int32_t>(uint32_t(space.totalClusters) * cluster));
    print(" bytes.\n");
}

}  // namespace

void run_machine_checks(bool memoryOk) {
    paint_title_bar();
    print_data_area();
    print_line("Memory Status: ", memoryOk ? "Ok" : "Error");
    // A clear bit 0 in the EGA/VGA control byte counts as VGA present.
    const bool videoOk = (host::bios::ega_control_byte() & kNoVgaBit) == 0;
    print_line("Detecting Video: ", videoOk ? "VGA present" : "Error");
    // The mouse state comes from the reset done when the EditorScope was opened, before these
    // checks run; nothing here probes the mouse again.
    const bool mouseOk = state().panelUi.mouseState.present != 0;
    print_line("Mouse Driver: ", mouseOk ? "Present" : "Not found");
    print_line("32-Bit processor: ", screen::has_386() == 1 ? "Present" : "Not found");
    const bool coprocessor = (host::bios::equipment_word() & kCoprocessorBit) != 0;
    print_line("Math coprocessor: ", coprocessor ? "Present" : "Not found");
    // The Sound Blaster line never stops the program; the intro's jingle only checks the card's
    // IRQ and DMA later.
    print_line("Sound Blaster: ", detect_sound_blaster() != 0
                                      ? "Present. (Please set to Address=0x220, IRQ=5, DMA=1)"
                                      : "Not found");
    print_drive();
    print("Status:\n");

    // The stops run in this fixed order, so when several requirements are missing only the first
    // error line is printed.
    if (screen::has_386() != 1) stop("Error: 32-bit processor not found!\n");
    if (!mouseOk) stop("Error: Mouse driver not found!\n");
    if (!memoryOk) stop("Error: Not enough conventional memory!\n");
    if (!videoOk) stop("Error: 256Kbyte VGA card not found!\n");
    print("No error detected. Proceding...\n");
}

void check_data_files() {
    static const char* const kDataFiles[] = {layout::kZoominFile, layout::kPanelFile,
                                             layout::kMenuFile,   kFontFile,
                                             kIntroJingleFile,    kIntroPictureFile};
    bool allOpen = true;
    // Every file is tried even after one fails, so a single error message follows the loop; each
    // handle that opens is closed at once.
    for (const char* name : kDataFiles) {
        uint16_t handle = 0;
        if (host::dos::open(name, host::dos::Access::read, handle) == host::dos::kOk)
            host::dos::close(handle);
        else
            allOpen = false;
    }
    if (!allOpen) stop("Checksum: Error! Corrupted files.\n");
    print("Checksum: Ok\n");
}

}  // namespace editor
