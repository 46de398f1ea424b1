// The text screen with its terminal mirror, and scenario scripts as the headless machine
// reads them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

#include "host/headless/script.h"
#include "host/rom_font.h"
#include "host/run.h"
#include "host/test_machine.h"
#include "host/text_screen.h"

namespace {

// Gathers the characters of the first `columns` cells of `row` into a string, so screen rows
// compare as text.
std::string row_text(int row, int columns) {
    std::string s;
    for (int c = 0; c < columns; ++c) s += static_cast<char>(host::text::cell_character(c, row));
    return s;
}

TEST(TextScreen, PrintWritesCellsKeepsAttributesAndMirrorsUtf8) {
    host::TestMachine m;
    // Cell 1 of row 0 gets attribute 0x1E first; printing 'b' over it keeps that attribute, while
    // cell 0 of row 1, which only print touched, reads 0x07.
    host::text::put_cell(1, 0, ' ', 0x1E);
    host::text::print("ab\ncd");
    EXPECT_EQ(row_text(0, 3), "ab ");
    EXPECT_EQ(row_text(1, 3), "cd ");
    EXPECT_EQ(host::text::cell_attribute(1, 0), 0x1E) << "a character keeps its cell's colours";
    EXPECT_EQ(host::text::cell_attribute(0, 1), 0x07);
    // Bytes above 0x7F reach the terminal mirror as the UTF-8 characters in the expected string,
    // while the cells keep the single bytes.
    host::text::print("\n\xC9\xCD\xBB \xB3\xC4\xDB\xB0 \x82t\x82");
    EXPECT_EQ(m->text.output, "ab\ncd\n╔═╗ │─█░ été");
}

TEST(TextScreen, LongLinesWrapAndTheBottomScrollsUp) {
    host::TestMachine m;
    host::text::print("top\n");
    // Eighty x's fill row 1 exactly, so the 'y' wraps to the start of row 2.
    host::text::print(std::string(80, 'x').append("y").c_str());
    EXPECT_EQ(row_text(1, 80), std::string(80, 'x'));
    EXPECT_EQ(row_text(2, 1), "y");
    // The cursor sits on row 2: 22 newlines bring it to row 24, the bottom, and the 23rd scrolls
    // once, so "top" leaves, the x's reach row 0 and row 24 is blank.
    for (int i = 0; i < 23; ++i) host::text::print("\n");
    EXPECT_EQ(row_text(0, 80), std::string(80, 'x')) << "the first row scrolled away";
    EXPECT_EQ(row_text(24, 1), " ");
}

TEST(TextScreen, CursorJumpsToAnotherRowStartANewTerminalLine) {
    host::TestMachine m;
    host::text::print("Checking");
    // Moving the cursor to another row starts a new terminal line; moving it to the column "done"
    // already ended at on the same row adds nothing.
    host::text::set_cursor(10, 5);
    host::text::print("done");
    host::text::set_cursor(14, 5);  // same row: no new line
    host::text::print("!");
    EXPECT_EQ(m->text.output, "Checking\ndone!");
    EXPECT_EQ(host::text::cell_character(10, 5), 'd');
}

TEST(RomFont, PrintableAsciiAndBoxPiecesAreDrawn) {
    auto lit = [](uint8_t code) {
        int n = 0;
        for (int r = 0; r < 8; ++r) n += __builtin_popcount(host::rom_glyph(code)[r]);
        return n;
    };
    EXPECT_EQ(lit(' '), 0);
    // Each printable ASCII character needs more than three lit pixels, so none can be blank or a
    // stray dot.
    for (int c = '!'; c <= '~'; ++c) EXPECT_GT(lit(static_cast<uint8_t>(c)), 3) << char(c);
    for (uint8_t c : {0xB3, 0xC4, 0xDA, 0xBF, 0xC0, 0xD9, 0xC3, 0xB4, 0xC2, 0xC1, 0xC5, 0xCD,
                      0xBA, 0xC9, 0xBB, 0xC8, 0xBC, 0xDB, 0xDC, 0xDF, 0xB0, 0xB1, 0xB2})
        EXPECT_GT(lit(c), 7) << int(c);
    EXPECT_EQ(lit(0xDB), 64);
    // Horizontal lines run to both cell edges so that neighbours join.
    EXPECT_EQ(host::rom_glyph(0xC4)[3], 0xFF);
    EXPECT_EQ(host::rom_glyph(0xCD)[2], 0xFF);
    EXPECT_EQ(host::rom_glyph(0xCD)[4], 0xFF);
    // Distinct letters look distinct.
    for (int a = 'A'; a <= 'Z'; ++a)
        for (int b = a + 1; b <= 'Z'; ++b)
            EXPECT_NE(std::string(reinterpret_cast<const char*>(host::rom_glyph(uint8_t(a))), 8),
                      std::string(reinterpret_cast<const char*>(host::rom_glyph(uint8_t(b))), 8))
                << char(a) << char(b);
}

TEST(Script, BadLinesAreReportedWithTheirNumbers) {
    struct Case {
        const char* text;
        const char* message;  // "script line N: ..." starts with this
    };
    for (const Case c :
         {Case{"wait\n", "script line 1: wait needs"}, Case{"wait -5\n", "script line 1: wait"},
          Case{"move 10 20\nmove 10\n", "script line 2: move needs x and y"},
          Case{"click 320 0\n", "script line 1: position outside"},
          Case{"move 0 200\n", "script line 1: position outside"},
          Case{"click 5 5 middle\n", "script line 1: click takes"},
          Case{"# comment\n\npress up\n", "script line 3: press takes"},
          Case{"key\n", "script line 1: key needs a key name"},
          Case{"wait 5\nkey enter nosuchkey\n", "script line 2: unknown key 'nosuchkey'"},
          Case{"type\n", "script line 1: type needs text"},
          Case{"snapshot\n", "script line 1: snapshot needs one file name"},
          Case{"textshot a b\n", "script line 1: textshot needs one file name"},
          Case{"close now\n", "script line 1: close takes nothing"},
          Case{"wait 1\nfly 3 4\n", "script line 2: unknown command 'fly'"}}) {
        host::Script script;
        std::string error;
        EXPECT_FALSE(host::parse_script(c.text, script, error)) << c.text;
        // rfind with position 0 returns 0 only when the error begins with the expected message.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.text << " gave: " << error;
    }
}

TEST(Script, ClicksKeysAndTypingTakeTheirTime) {
    host::Script script;
    std::string error;
    ASSERT_TRUE(host::parse_script("click 10 20 right  # a comment\nkey up\ntype A!\nwait 100\n",
                                   script, error))
        << error;
    using Kind = host::ScriptEvent::Kind;
    struct Expected {
        Kind kind;
        int64_t ms;
        bool down;
        uint8_t scan;
        bool extended;
    };
    // Traced from these times: a click presses at 0, releases at 40 and lets the next event start
    // at 80; a key is held 20 ms and the next follows 20 ms later; 'A' is typed with 0x2A held
    // around it, and '!' as 0x2A with 0x02.
    const std::vector<Expected> expected = {
        {Kind::move, 0, false, 0, false},     {Kind::button, 0, true, 0, false},
        {Kind::button, 40, false, 0, false},  {Kind::key, 80, true, 0x48, true},
        {Kind::key, 100, false, 0x48, true},  {Kind::key, 120, true, 0x2A, false},
        {Kind::key, 120, true, 0x1E, false},  {Kind::key, 140, false, 0x1E, false},
        {Kind::key, 140, false, 0x2A, false}, {Kind::key, 160, true, 0x2A, false},
        {Kind::key, 160, true, 0x02, false},  {Kind::key, 180, false, 0x02, false},
        {Kind::key, 180, false, 0x2A, false}};
    ASSERT_EQ(script.events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& e = script.events[i];
        EXPECT_EQ(e.kind, expected[i].kind) << i;
        EXPECT_EQ(e.timeUs, expected[i].ms * 1000) << i;
        if (e.kind == Kind::button) {
            EXPECT_EQ(e.button, 1) << i;
            EXPECT_EQ(e.down, expected[i].down) << i;
        }
        if (e.kind == Kind::key) {
            EXPECT_EQ(e.down, expected[i].down) << i;
            EXPECT_EQ(e.scan, expected[i].scan) << i;
            EXPECT_EQ(e.extended, expected[i].extended) << i;
        }
    }
    // The move that opens a click carries its position; the button events are only checked for
    // button and direction.
    EXPECT_EQ(script.events[0].x, 10);
    EXPECT_EQ(script.events[0].y, 20);
    // The last release at 180 ms, plus 20 ms, ends the typing at 200; wait 100 brings the script
    // to 300 ms.
    EXPECT_EQ(script.endUs, 300000);
}

// A named place stands for its x and y: the events are those of the numbers, and a name the
// program did not give, or words left over, are refused with the line.
TEST(Script, NamedPlacesActAsTheirPositions) {
    // 319 199 sits on the edge of the accepted range, so a place there must be taken as given.
    const host::ScriptPlaces places = {{"panel.save", 30, 130}, {"box.ok", 319, 199}};
    auto events_of = [&](const std::string& text) {
        host::Script script;
        std::string error;
        EXPECT_TRUE(host::parse_script(text, script, error, places)) << text << ": " << error;
        std::vector<std::tuple<int, int64_t, int, int, int, bool>> seen;
        for (const auto& e : script.events)
            seen.emplace_back(int(e.kind), e.timeUs, e.x, e.y, e.button, e.down);
        return seen;
    };
    // Each event is reduced to kind, time, position, button and direction, so the named and
    // numbered scripts must match field by field, "both" included.
    EXPECT_EQ(events_of("click panel.save right\nmove box.ok\nclick box.ok both\nwait 5\n"),
              events_of("click 30 130 right\nmove 319 199\nclick 319 199 both\nwait 5\n"));

    struct Case {
        const char* text;
        const char* message;  // "script line N: ..." starts with this
    };
    // Place names match case by case, as "Panel.save" is refused, and a place stands for both
    // coordinates, so words after it are refused.
    for (const Case c :
         {Case{"click panel.load\n", "script line 1: click names no known place 'panel.load'"},
          Case{"wait 1\nmove box.ok 3\n", "script line 2: move takes a position only"},
          Case{"click box.ok left 4\n", "script line 1: click takes"},
          Case{"click Panel.save\n", "script line 1: click names no known place"}}) {
        host::Script script;
        std::string error;
        EXPECT_FALSE(host::parse_script(c.text, script, error, places)) << c.text;
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.text << " gave: " << error;
    }
}

TEST(Script, PauseIsOnePressTakingAKeysTimeAndItsReleaseIsNothing) {
    host::Script script;
    std::string error;
    ASSERT_TRUE(host::parse_script("key pause\nkeydown Pause\nkeyup PAUSE\nkey a\n", script, error))
        << error;
    using Kind = host::ScriptEvent::Kind;
    // Key names are matched without regard to case; "key pause" takes a key's 40 ms, "keydown
    // Pause" adds a second pause event at 40 ms taking no time, and "keyup PAUSE" adds no event,
    // so the a key also starts at 40 ms.
    ASSERT_EQ(script.events.size(), 4u);
    EXPECT_EQ(script.events[0].kind, Kind::pause);
    EXPECT_EQ(script.events[0].timeUs, 0);
    EXPECT_EQ(script.events[1].kind, Kind::pause);
    EXPECT_EQ(script.events[1].timeUs, 40000);
    EXPECT_EQ(script.events[2].kind, Kind::key);  // the a key, 40 ms after the first Pause
    EXPECT_EQ(script.events[2].timeUs, 40000);
}

TEST(Script, CrlfLineEndingsAreNotTyped) {
    host::Script script;
    std::string error;
    ASSERT_TRUE(host::parse_script("wait 10\r\ntype ab\r\n", script, error)) << error;
    // The carriage returns are dropped with the line ends, so only a and b make events.
    EXPECT_EQ(script.events.size(), 4u);  // a and b, each pressed and released
}

TEST(Script, TheDocumentedExampleIsAValidScript) {
    // VELKO_SOURCE_DIR must name the source tree for the file to open.
    std::ifstream in(std::string(VELKO_SOURCE_DIR) + "/docs/host.md");
    ASSERT_TRUE(in);
    std::stringstream all;
    all << in.rdbuf();
    const std::string doc = all.str();
    const size_t example = doc.find("### Example");
    ASSERT_NE(example, std::string::npos);
    // The block starts after the first fence following the "### Example" heading; adding 4 skips
    // that fence and its newline, so the search for the closing fence cannot match the opening
    // one.
    const size_t open = doc.find("```\n", example);
    const size_t close = doc.find("```", open + 4);
    ASSERT_NE(close, std::string::npos);
    host::Script script;
    std::string error;
    EXPECT_TRUE(host::parse_script(doc.substr(open + 4, close - open - 4), script, error)) << error;
    EXPECT_GT(script.events.size(), 10u);
}

}  // namespace
