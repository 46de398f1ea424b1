// The panel object's construction, panel text in the glyph font and the digit counters.
#include "editor/panel/panel_text.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "editor/panel/panel_ui.h"
#include "host/machine.h"
#include "host/mouse.h"
#include "host/test_machine.h"
#include "host/vga.h"
#include "screen/video_mode.h"

namespace {

namespace fs = std::filesystem;

using Pixels = std::map<std::pair<int, int>, uint8_t>;  // (x, y) -> colour

// A small hand-made font: a few glyphs with known shapes and advances, the rest empty.
std::vector<uint8_t> fixture_font() {
    // Records are 9 bytes, one per character from '!' (33) through 127: eight row bytes, then a
    // signed advance. The 95 records fill 855 bytes.
    std::vector<uint8_t> font(editor::kGlyphFileBytes, 0);
    auto set = [&](unsigned char ch, std::array<uint8_t, 8> rows, int8_t advance) {
        // For example, 'A' (65) starts at (65 - 33) * 9 = 288, and 127 starts at 846 and ends at
        // byte 855.
        const size_t at = size_t(ch - 33) * 9;
        for (size_t i = 0; i < 8; ++i) font[at + i] = rows[i];
        font[at + 8] = uint8_t(advance);
    };
    set('A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11, 0x00}, 6);
    set('B', {0x0F, 0x11, 0x0F, 0x11, 0x11, 0x11, 0x0F, 0x00}, 6);
    set('i', {0x01, 0x00, 0x01, 0x01, 0x01, 0x01, 0x01, 0x00}, 2);
    set('!', {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 8);
    set('~', {0x06, 0x09, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, -3);  // backs the pen up
    set(127, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}, 1);   // last record of the file
    return font;
}

// A machine whose drive C: is a fresh temporary folder, optionally holding a font file.
class PanelFixture : public ::testing::Test {
   protected:
    // Each root is unique to the test name and process id, and leftovers from an earlier run are
    // removed first.
    static fs::path make_root() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        fs::path root = fs::temp_directory_path() / ("velko_panel_" + std::string(info->name()) +
                                                     "_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        return root;
    }
    static host::RunOptions options(const fs::path& root, bool mouse = true) {
        host::RunOptions o;
        o.driveRoot = root.string();
        o.mousePresent = mouse;
        return o;
    }
    // Writes GLYPH.RZ2 at the root of drive C:.
    void write_font(const std::vector<uint8_t>& bytes) {
        std::ofstream out(root_ / "GLYPH.RZ2", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    ~PanelFixture() override { fs::remove_all(root_); }

    // Created when the fixture is constructed, so the folder exists before SetUp and before any
    // test body runs.
    fs::path root_ = make_root();
};

// ---------------------------------------------------------------------------------------
// Construction and teardown

using PanelUiTest = PanelFixture;

// The expected digitMasks for digits 0..9. The mask for 8 (0x7F) has all seven low bits set.
constexpr uint8_t kMasks[10] = {0x5F, 0x06, 0x3B, 0x2F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Covers every font file size case. Exactly 855 bytes load whole. A short file leaves the rest
// zero, a longer one is cut at 855, and an empty or missing file leaves all zeros. Masks load and
// the file is closed in every case.
TEST_F(PanelUiTest, ConstructionWithADriverLoadsTheFontAndTheMasks) {
    struct Case {
        const char* name;
        size_t fileBytes;  // SIZE_MAX: no file
    };
    const Case cases[] = {{"whole file", 855},
                          {"short file", 100},
                          {"long file", 900},
                          {"empty file", 0},
                          {"no file", SIZE_MAX}};
    for (const auto& c : cases) {
        fs::remove(root_ / "GLYPH.RZ2");
        std::vector<uint8_t> file(c.fileBytes == SIZE_MAX ? 0 : c.fileBytes);
        // The pattern 1 + i % 251 never yields 0, so any zero in the font shows a byte that was
        // not read.
        for (size_t i = 0; i < file.size(); ++i) file[i] = uint8_t(1 + i % 251);
        if (c.fileBytes != SIZE_MAX) write_font(file);

        host::TestMachine machine(options(root_));
        editor::PanelUi ui;
        EXPECT_EQ(ui.mouseState.present, 0xFFFF) << c.name;
        for (size_t i = 0; i < sizeof ui.glyphFont.bytes; ++i) {
            // Only bytes below both the file length and 855 come from the file. Every other byte
            // must stay 0.
            const uint8_t expected = i < file.size() && i < 855 ? file[i] : 0;
            ASSERT_EQ(ui.glyphFont.bytes[i], expected) << c.name << " byte " << i;
        }
        for (int d = 0; d < 10; ++d) EXPECT_EQ(ui.digitMasks[d], kMasks[d]) << c.name;
        EXPECT_EQ(ui.textBuffer[0], 0);
        EXPECT_EQ(machine->files.open_count(), 0u) << c.name << ": the font file was left open";
    }
}

// With no mouse driver, present is 0 and neither the font nor the masks load, even though a valid
// font file exists.
TEST_F(PanelUiTest, WithoutADriverNothingIsLoaded) {
    write_font(fixture_font());
    host::TestMachine machine(options(root_, false));
    editor::PanelUi ui;
    EXPECT_EQ(ui.mouseState.present, 0);
    for (uint8_t b : ui.glyphFont.bytes) ASSERT_EQ(b, 0);
    for (uint8_t m : ui.digitMasks) ASSERT_EQ(m, 0);
}

// Showing the pointer raises the driver counter. Building a PanelUi must reset the driver, which
// sets the counter to -1 and x to 320. Destroying it must hide the pointer again.
TEST_F(PanelUiTest, ConstructionResetsTheDriverAndTeardownHidesThePointer) {
    host::TestMachine machine(options(root_));
    host::mouse::show();
    // Moving the pointer to 100 first makes the re-centring to 320 visible.
    machine->mouse.x = 100;
    {
        editor::PanelUi ui;
        EXPECT_EQ(machine->mouse.counter, -1);  // the reset hides the pointer again
        EXPECT_EQ(machine->mouse.x, 320);       // and centres it
        host::mouse::show();
        EXPECT_TRUE(host::mouse::pointer_visible());
    }
    EXPECT_FALSE(host::mouse::pointer_visible());
    EXPECT_EQ(machine->mouse.counter, -1);
}

// ---------------------------------------------------------------------------------------
// Text

// Builds a PanelUi from the fixture font on a mode-13h screen.
class PanelTextTest : public PanelFixture {
   protected:
    // The font file and machine must exist before the PanelUi, because its constructor reads the
    // font through the machine's drive.
    void SetUp() override {
        write_font(fixture_font());
        machine_ = std::make_unique<host::TestMachine>(options(root_));
        screen::set_mode_13h();
        ui_ = std::make_unique<editor::PanelUi>();
    }
    // The PanelUi goes first, because its teardown hides the pointer through the machine's driver.
    void TearDown() override {
        ui_.reset();
        machine_.reset();
    }
    static uint8_t* vram() { return host::vga::linear_memory(); }
    static uint8_t at(int x, int y) { return vram()[y * 320 + x]; }
    // 64000 bytes is the whole 320 x 200 mode-13h screen.
    static void fill_screen(uint8_t colour) { std::memset(vram(), colour, 64000); }
    // Collects every pixel that differs from the background. Comparing two such maps checks both
    // the pixels that were set and that nothing else was written.
    static Pixels pixels_not(uint8_t background) {
        Pixels out;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x)
                if (at(x, y) != background) out[{x, y}] = at(x, y);
        return out;
    }
    // The pixels of the fixture glyph `ch` drawn at pen (x, y) in `colour`, added to `out`.
    static void add_glyph(Pixels& out, unsigned char ch, int x, int y, uint8_t colour) {
        const auto font = fixture_font();
        for (int i = 0; i < 8; ++i)
            for (int k = 0; k < 8; ++k)
                if (font[size_t(ch - 33) * 9 + size_t(i)] & (1 << k)) out[{x + k, y + i}] = colour;
    }

    std::unique_ptr<host::TestMachine> machine_;
    std::unique_ptr<editor::PanelUi> ui_;
};

struct Placed {
    unsigned char ch;
    int pen;
};

TEST_F(PanelTextTest, DrawTextPlacesEachGlyphAtThePenAndAdvancesIt) {
    struct Case {
        std::string text;
        std::vector<Placed> glyphs;  // text drawn at x = 20
    };
    // Pen arithmetic from x = 20: glyph advances are A and B 6, i 2, ~ -3. A space draws nothing
    // but moves the pen 6, so "A  B" puts B at 20 + 6 + 6 + 6 = 38. Character codes with no record
    // (below 33, or above 127) move nothing.
    const Case cases[] = {
        {"A B", {{'A', 20}, {'B', 32}}},
        {"A  B", {{'A', 20}, {'B', 38}}},
        {"AB ", {{'A', 20}, {'B', 26}}},
        {"   ", {}},
        {" A", {{'A', 26}}},
        {"", {}},
        {"iA", {{'i', 20}, {'A', 22}}},
        {"~A", {{'~', 20}, {'A', 17}}},  // negative advance
        {"\x7f", {{127, 20}}},
        {"CA", {{'A', 20}}},  // an empty record draws nothing and advances 0
        {"\x01\x1f\x80\xff"
         "A",
         {{'A', 20}}},  // no record: nothing drawn, pen stays
    };
    for (const auto& c : cases) {
        fill_screen(0);
        editor::draw_text(*ui_, c.text.c_str(), 20, 30, 1);
        Pixels expected;
        for (const auto& g : c.glyphs) add_glyph(expected, g.ch, g.pen, 30, 1);
        EXPECT_EQ(pixels_not(0), expected) << '"' << c.text << '"';
    }
}

// y = 296 draws at row 40 (296 - 256).
TEST_F(PanelTextTest, OnlyTheLowByteOfYReachesTheScreen) {
    fill_screen(0);
    editor::draw_text(*ui_, "A", 5, 256 + 40, 2);
    Pixels expected;
    add_glyph(expected, 'A', 5, 40, 2);
    EXPECT_EQ(pixels_not(0), expected);
}

// Only set glyph bits are written, so a second pass in another colour recolours the same pixels
// and leaves the rest as they were. Pens: A 60, B 66, space to 78, i 78, ~ 80, A 77, where ~ and A
// overlap.
TEST_F(PanelTextTest, RedrawingInTheBackgroundColourErasesOnlyTheGlyphs) {
    for (int i = 0; i < 64000; ++i) vram()[i] = uint8_t(16 + i % 200);
    const std::vector<uint8_t> before(vram(), vram() + 64000);
    editor::draw_text(*ui_, "AB i~A", 60, 100, 1);
    editor::draw_text(*ui_, "AB i~A", 60, 100, 4);
    Pixels glyphs;
    for (const auto& g : std::vector<Placed>{{'A', 60}, {'B', 66}, {'i', 78}, {'~', 80}, {'A', 77}})
        add_glyph(glyphs, g.ch, g.pen, 100, 4);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const auto g = glyphs.find({x, y});
            ASSERT_EQ(at(x, y), g != glyphs.end() ? 4 : before[size_t(y * 320 + x)])
                << x << "," << y;
        }
}

// In masked drawing, each glyph row is drawn only if the screen pixel under that row's left column
// is 0.
TEST_F(PanelTextTest, MaskedTextSkipsEveryRowWhoseLeftPixelIsNotZero) {
    fill_screen(0);
    vram()[(50 + 3) * 320 + 100] = 9;  // left column of row 3 of a glyph at (100, 50)
    vram()[(50 + 5) * 320 + 102] = 9;  // row 5 is set elsewhere: the row is still drawn
    editor::draw_text_masked(*ui_, "!", 100, 50, 1);
    for (int i = 0; i < 8; ++i)
        for (int k = 0; k < 8; ++k) {
            uint8_t expected = 1;
            if (i == 3) expected = k == 0 ? 9 : 0;  // whole row left alone
            ASSERT_EQ(at(100 + k, 50 + i), expected) << "row " << i << " column " << k;
        }
}

// 'A' at 10 and at 14 both start inside the '!' block, where every row's left pixel is 7, so all
// of their rows are skipped.
TEST_F(PanelTextTest, MaskedTextLeavesAnEarlierNameAloneButDrawsBesideIt) {
    fill_screen(0);
    editor::draw_text_masked(*ui_, "!", 10, 20, 7);  // an 8 x 8 block at x 10..17
    const auto block = pixels_not(0);
    editor::draw_text_masked(*ui_, "A", 10, 20, 3);
    editor::draw_text_masked(*ui_, "A", 14, 20, 3);  // its left column lies inside the block
    EXPECT_EQ(pixels_not(0), block);
    // Spaces move the pen as in draw_text: "  A" at 6 puts A at 18, clear of the block.
    editor::draw_text_masked(*ui_, "  A", 6, 20, 3);
    Pixels expected = block;
    add_glyph(expected, 'A', 18, 20, 3);
    EXPECT_EQ(pixels_not(0), expected);
}

// ---------------------------------------------------------------------------------------
// Counters

// Digit pictures of a 4 x 5 cell: '#' lit.
const char* const kDigitArt[10][5] = {
    {"####", "#..#", "#..#", "#..#", "####"}, {"...#", "...#", "...#", "...#", "...#"},
    {"####", "...#", "####", "#...", "####"}, {"####", "...#", "####", "...#", "####"},
    {"#..#", "#..#", "####", "...#", "...#"}, {"####", "#...", "####", "...#", "####"},
    {"####", "#...", "####", "#..#", "####"}, {"####", "...#", "...#", "...#", "...#"},
    {"####", "#..#", "####", "#..#", "####"}, {"####", "#..#", "####", "...#", "####"},
};

// The expected screen of a counter field: `places` has one character per cell place,
// '-' untouched, ' ' unlit (all segments in colour - 1), a digit lit in colour.
void expect_field(int x, int y, const std::string& places, uint8_t colour, uint8_t background,
                  const std::string& label) {
    // Colour 0 wraps the unlit colour to 255.
    const uint8_t unlit = uint8_t(colour - 1);
    // A field is always five places, each 5 pixels wide, starting at x. Column 4 and the four
    // interior pixels (columns 1..2 of rows 1 and 3) are never written, leaving 16 pixels per
    // place.
    for (int p = 0; p < 5; ++p)
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 5; ++col) {
                const int px = x + 5 * p + col, py = y + row;
                const bool interior =
                    col == 4 || ((col == 1 || col == 2) && (row == 1 || row == 3));
                uint8_t expected = background;
                if (places[size_t(p)] == ' ' && !interior) expected = unlit;
                if (places[size_t(p)] >= '0' && places[size_t(p)] <= '9' && !interior) {
                    const int d = places[size_t(p)] - '0';
                    expected = kDigitArt[d][row][col] == '#' ? colour : unlit;
                }
                ASSERT_EQ(host::vga::linear_memory()[py * 320 + px], expected)
                    << label << " place " << p << " at (" << col << "," << row << ")";
            }
}

// The counter uses the rightmost `cells` places of the five. Lit segments take the colour, the
// other segments of a used place take colour - 1, and unused places stay untouched. The places
// strings list each case's exact result.
TEST_F(PanelTextTest, DrawCounterLightsTheUsedPlacesAsListed) {
    struct Case {
        int value, cells, x;
        const char* places;
        uint8_t colour;
    };
    const Case cases[] = {
        {0, 5, 100, "    0", 8},
        {1000, 5, 100, " 1000", 8},
        {5, 2, 34, "---05", 8},
        {30, 2, 34, "---30", 8},
        {255, 3, 60, "--255", 8},
        {16, 3, 60, "--016", 8},
        {12345, 5, 10, "12345", 8},
        {32767, 5, 10, "32767", 8},
        {9, 1, 200, "----9", 8},
        {42, 5, 100, "   42", 8},
        {42, 4, 100, "- 042", 8},
        {7, 4, 100, "-  07", 8},  // only the places from cells - digits on get digits
        {3, 1, 100, "----3", 0},  // colour 0: unlit is 255
        {6789, 4, 100, "-6789", 8},
    };
    for (const auto& c : cases) {
        fill_screen(0xEE);
        editor::draw_counter(*ui_, int16_t(c.value), uint16_t(c.x), 150, c.colour,
                             int16_t(c.cells));
        const std::string label = std::to_string(c.value) + " in " + std::to_string(c.cells);
        expect_field(c.x, 150, c.places, c.colour, 0xEE, label);
        // Nothing outside the five places (25 x 5 pixels) is touched.
        for (const auto& [xy, colour] : pixels_not(0xEE)) {
            ASSERT_TRUE(xy.first >= c.x && xy.first < c.x + 25 && xy.second >= 150 &&
                        xy.second < 155)
                << label << " wrote (" << xy.first << "," << xy.second << ")";
        }
    }
}

// Draws each digit alone in a one-cell counter, which lands in place 4 at the origin.
TEST_F(PanelTextTest, DrawCounterDrawsEveryDigit) {
    for (int d = 0; d <= 9; ++d) {
        fill_screen(0);
        editor::draw_counter(*ui_, int16_t(d), 0, 0, 2, 1);
        expect_field(0, 0, std::string("----") + char('0' + d), 2, 0, "digit " + std::to_string(d));
    }
}

// Out-of-range values and cell counts must stay inside the five-place field. Negative values show
// every used place unlit, values too large keep their last digits, more than five cells counts as
// five, and zero or negative cells draw nothing.
TEST_F(PanelTextTest, DrawCounterOutOfRangeArgumentsStayInTheirField) {
    struct Case {
        int value, cells;
        const char* places;
    };
    const Case cases[] = {
        {-1, 3, "--   "},                         // negative: every used place unlit
        {-32768, 5, "     "}, {255, 2, "---55"},  // too large: the last digits
        {32767, 1, "----7"},  {12, 9, "   12"},   // more than five cells counts as five
        {12, 0, "-----"},                         // no cells: nothing
        {12, -4, "-----"},
    };
    for (const auto& c : cases) {
        fill_screen(0xEE);
        editor::draw_counter(*ui_, int16_t(c.value), 100, 150, 8, int16_t(c.cells));
        const std::string label = std::to_string(c.value) + " in " + std::to_string(c.cells);
        expect_field(100, 150, c.places, 8, 0xEE, label);
        // Each used place writes exactly 16 pixels, so the total number changed is the number of
        // non-'-' places times 16.
        EXPECT_EQ(
            pixels_not(0xEE).size(),
            size_t(std::count_if(c.places, c.places + 5, [](char ch) { return ch != '-'; })) * 16)
            << label;
    }
}

}  // namespace
