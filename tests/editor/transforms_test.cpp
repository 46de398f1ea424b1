// The frame transforms on a test machine: the mirrors, rolls and quarter turn against
// hand-made pictures, the free rotation's angle steps and mapping, insert and delete.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>

#include "editor/editor_state.h"
#include "editor/frames/transform_frame_list.h"
#include "editor/frames/transform_picture.h"
#include "editor/frames/transform_rotation.h"
#include "host/bios.h"
#include "host/test_machine.h"
#include "host/vga.h"
#include "screen/frame_views.h"

namespace {

// A frame is 28 × 28 = 784 pixels; each block is 800 bytes, and the 16 bytes after the picture
// must survive every transform.
constexpr int kSide = 28;
constexpr uint8_t kMarker = 7;  // a panel colour no test frame uses

// A ready editor state on a machine in mode 13h.
struct Bench {
    // Members are built in declaration order, so the machine exists before the editor scope is
    // built and is destroyed after it.
    host::TestMachine machine;
    editor::EditorScope scope;
    Bench() { host::bios::set_video_mode(0x13); }
    editor::Animation& anim() { return editor::state().animation; }
    uint8_t* block(int i) { return anim().frames[i]; }
    uint8_t* current() { return block(anim().currentFrame); }
    // Mode 13h has one byte per pixel and 320 bytes per row.
    static uint8_t screen(int x, int y) { return host::vga::linear_memory()[y * 320 + x]; }
    // The preview is drawn 1:1 with its top-left at x 10, y 8, so preview(0, 0) is byte 8 × 320 +
    // 10 = 2570.
    static uint8_t preview(int row, int column) { return screen(10 + column, 8 + row); }
    // The centre pixel of zoomed cell (row, column).
    static uint8_t zoomed(int row, int column) {
        // Zoomed cells are 6 pixels apart from (67, 9); the +2 lands inside the cell, so cell (1,
        // 2) is read at x 81, y 17.
        return screen(67 + 6 * column + 2, 9 + 6 * row + 2);
    }
    // The marker colour shows which preview pixels a drawing leaves untouched.
    static void fill_preview(uint8_t colour) {
        for (int r = 0; r < kSide; ++r)
            for (int c = 0; c < kSide; ++c)
                host::vga::linear_memory()[(8 + r) * 320 + 10 + c] = colour;
    }
};

using Block = std::array<uint8_t, 800>;

// All 800 bytes are copied, so comparing blocks also checks the 16-byte tail.
Block copy_of(const uint8_t* b) {
    Block out{};
    std::memcpy(out.data(), b, out.size());
    return out;
}

// A picture in which no two pixels of a row or of a column share a colour, with the 16
// bytes after the picture set to a fill that must survive.
void paint(uint8_t* b, uint8_t seed) {
    // Colours stay in 16–255; 3 and 31 share no factor with 240, so the 28 values along a row or a
    // column are all different; with seed 3, pixel (0, 1) is 16 + 6 = 22.
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c)
            b[r * kSide + c] = uint8_t(16 + (r * 31 + c * 3 + seed) % 240);
    std::memset(b + 784, 0xAA, 16);
}

// `run` takes no arguments and works on the current frame; `from` maps each destination pixel to
// its source.
struct Moved {
    const char* name;
    void (*run)();
    // Where new pixel (r, c) comes from.
    std::function<std::pair<int, int>(int, int)> from;
};

const Moved kMoves[] = {
    {"mirror_left_right", editor::mirror_left_right,
     [](int r, int c) {
         return std::pair{r, 27 - c};
     }},
    {"mirror_top_bottom", editor::mirror_top_bottom,
     [](int r, int c) {
         return std::pair{27 - r, c};
     }},
    {"roll_left", editor::roll_left,
     [](int r, int c) {
         return std::pair{r, (c + 1) % 28};
     }},
    {"roll_right", editor::roll_right,
     [](int r, int c) {
         return std::pair{r, (c + 27) % 28};
     }},
    {"roll_up", editor::roll_up,
     [](int r, int c) {
         return std::pair{(r + 1) % 28, c};
     }},
    {"roll_down", editor::roll_down,
     [](int r, int c) {
         return std::pair{(r + 27) % 28, c};
     }},
    {"turn_quarter", editor::turn_quarter,
     [](int r, int c) {
         // New (0, 0) comes from (27, 0): the bottom-left corner goes to the top-left, a clockwise
         // quarter turn.
         return std::pair{27 - c, r};
     }},
};

TEST(Transforms, EachMovesEveryPixelWhereItBelongsAndShowsTheBlock) {
    for (const auto& m : kMoves) {
        // Two pictures, one coding the row and one the column, pin each source exactly.
        for (int coding = 0; coding < 2; ++coding) {
            Bench bench;
            bench.anim().currentFrame = 4;
            bench.anim().delays[4] = 77;
            bench.anim().rotationAngle = 40;
            uint8_t* b = bench.current();
            for (int r = 0; r < kSide; ++r)
                for (int c = 0; c < kSide; ++c) b[r * kSide + c] = uint8_t(100 + (coding ? c : r));
            std::memset(b + 784, 0xAA, 16);
            // Delay, rotation angle and undo block are set to odd values so that a transform
            // touching them shows.
            std::memset(bench.anim().undoBlock, 9, 800);
            const Block old = copy_of(b);
            m.run();
            for (int r = 0; r < kSide; ++r)
                for (int c = 0; c < kSide; ++c) {
                    const auto [fr, fc] = m.from(r, c);
                    ASSERT_EQ(b[r * kSide + c], old[fr * kSide + fc])
                        << m.name << " " << r << "," << c;
                    ASSERT_EQ(Bench::preview(r, c), b[r * kSide + c]) << m.name;
                    ASSERT_EQ(Bench::zoomed(r, c), b[r * kSide + c]) << m.name;
                }
            for (int i = 784; i < 800; ++i) EXPECT_EQ(b[i], 0xAA) << m.name;
            EXPECT_EQ(bench.anim().delays[4], 77) << m.name;
            EXPECT_EQ(bench.anim().rotationAngle, 40) << m.name;
            EXPECT_EQ(bench.anim().undoBlock[0], 9) << m.name;
            EXPECT_EQ(bench.anim().undoBlock[783], 9) << m.name;
        }
    }
}

TEST(Transforms, MirrorsTwiceOppositeRollsAndFourQuarterTurnsGiveThePictureBack) {
    struct Case {
        const char* name;
        std::vector<void (*)()> steps;
    };
    const Case cases[] = {
        {"mirror lr twice", {editor::mirror_left_right, editor::mirror_left_right}},
        {"mirror tb twice", {editor::mirror_top_bottom, editor::mirror_top_bottom}},
        {"left then right", {editor::roll_left, editor::roll_right}},
        {"right then left", {editor::roll_right, editor::roll_left}},
        {"up then down", {editor::roll_up, editor::roll_down}},
        {"down then up", {editor::roll_down, editor::roll_up}},
        {"four quarter turns",
         {editor::turn_quarter, editor::turn_quarter, editor::turn_quarter, editor::turn_quarter}},
    };
    for (const auto& c : cases) {
        Bench bench;
        paint(bench.current(), 3);
        const Block old = copy_of(bench.current());
        c.steps.front()();
        // paint repeats no colour within a row or a column, so any of these steps must change the
        // block.
        EXPECT_NE(copy_of(bench.current()), old) << c.name << ": the first step changes it";
        for (size_t i = 1; i < c.steps.size(); ++i) c.steps[i]();
        EXPECT_EQ(copy_of(bench.current()), old) << c.name;
    }
}

TEST(Transforms, RollDownMovesAColouredTopRowToRowOne) {
    Bench bench;
    uint8_t* b = bench.current();
    // The block starts all zero, so only row 0 is coloured and every other row must come out 0.
    std::memset(b, 5, 28);
    editor::roll_down();
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c)
            ASSERT_EQ(b[r * kSide + c], r == 1 ? 5 : 0) << r << "," << c;
}

TEST(Transforms, QuarterTurnIsClockwise) {
    Bench bench;
    uint8_t* b = bench.current();
    b[0] = 20;        // top-left goes to top-right
    b[27] = 21;       // top-right goes to bottom-right
    b[27 * 28] = 22;  // bottom-left goes to top-left
    editor::turn_quarter();
    EXPECT_EQ(b[27], 20);
    EXPECT_EQ(b[27 * 28 + 27], 21);
    EXPECT_EQ(b[0], 22);
    // Bottom-left now comes from the bottom-right corner, which was blank.
    EXPECT_EQ(b[27 * 28], 0);
}

TEST(FreeRotation, AngleStepsWrapToTheOppositeEnd) {
    struct Case {
        int16_t angle;
        int8_t step;
        int16_t next;
    };
    // A result outside 0–359 is replaced by the opposite end rather than wrapped by 360: 359 + 2
    // gives 0, not 1, and 1 - 2 gives 359.
    const Case cases[] = {{0, -2, 359},   {358, 2, 0},   {359, 2, 0}, {1, -2, 359},
                          {359, -2, 357}, {100, 2, 102}, {2, -2, 0},  {357, 2, 359}};
    for (const auto& c : cases)
        EXPECT_EQ(editor::step_angle(c.angle, c.step), c.next) << c.angle << " " << int(c.step);
}

TEST(FreeRotation, AngleZeroCopiesTheFrameUnchanged) {
    Bench bench;
    paint(bench.current(), 9);
    // The marker shows that every preview pixel was rewritten by draw_rotated.
    Bench::fill_preview(kMarker);
    editor::draw_rotated(bench.current(), 0);
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c)
            ASSERT_EQ(Bench::preview(r, c), bench.current()[r * kSide + c]);
}

// A frame all in colour 40 must cover the whole preview except row keptRow and column keptColumn,
// which keep the marker.
TEST(FreeRotation, AtQuarterAnglesOnlyTheListedEdgesKeepTheirColours) {
    struct Case {
        int16_t angle;
        int keptRow, keptColumn;
    };
    const Case cases[] = {{90, 27, 0}, {180, 0, 0}, {270, 0, 27}};
    for (const auto& c : cases) {
        Bench bench;
        std::memset(bench.current(), 40, 784);
        Bench::fill_preview(kMarker);
        editor::draw_rotated(bench.current(), c.angle);
        for (int r = 0; r < kSide; ++r)
            for (int col = 0; col < kSide; ++col) {
                const bool kept = r == c.keptRow || col == c.keptColumn;
                ASSERT_EQ(Bench::preview(r, col), kept ? kMarker : 40)
                    << c.angle << ": " << r << "," << col;
            }
    }
}

TEST(FreeRotation, PositiveAnglesTurnClockwise) {
    // The top-left pixel lands top-right at 90, bottom-right at 180, bottom-left at 270.
    struct Case {
        int16_t angle;
        int row, column;
    };
    const Case cases[] = {{90, 0, 27}, {180, 27, 27}, {270, 27, 0}};
    for (const auto& c : cases) {
        Bench bench;
        bench.current()[0] = 50;
        Bench::fill_preview(kMarker);
        editor::draw_rotated(bench.current(), c.angle);
        EXPECT_EQ(Bench::preview(c.row, c.column), 50) << c.angle;
    }
}

// The frame fills 784 pixels with 60, and preview pixel (14, 14) must get it for each of the 360
// angles.
TEST(FreeRotation, TheCentreIsReachedAtEveryAngle) {
    Bench bench;
    std::memset(bench.current(), 60, 784);
    for (int16_t angle = 0; angle < 360; ++angle) {
        Bench::fill_preview(kMarker);
        editor::draw_rotated(bench.current(), angle);
        ASSERT_EQ(Bench::preview(14, 14), 60) << angle;
    }
}

// One call takes one step, moving the angle from 88 to 90; the turned picture goes to block 0, the
// preview and the zoom, while the frame, the undo block and the delays stay.
TEST(FreeRotation, AStepLeavesTheFrameAndKeepsItsResultInTheClipboard) {
    Bench bench;
    editor::Animation& a = bench.anim();
    a.currentFrame = 2;
    a.delays[2] = 30;
    a.delays[0] = 12;
    a.rotationAngle = 88;
    paint(a.frames[2], 1);
    std::memset(a.undoBlock, 9, 800);
    screen::show_frame(a.frames[2]);
    const Block frame = copy_of(a.frames[2]);
    editor::rotate_free(2);  // no button is down on the test machine: exactly one step
    EXPECT_EQ(a.rotationAngle, 90);
    EXPECT_EQ(copy_of(a.frames[2]), frame);
    EXPECT_EQ(a.undoBlock[100], 9);
    EXPECT_EQ(a.delays[2], 30);
    EXPECT_EQ(a.delays[0], 12);
    bool turned = false;
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c) {
            const uint8_t shown = Bench::preview(r, c);
            ASSERT_EQ(a.frames[0][r * kSide + c], shown);
            ASSERT_EQ(Bench::zoomed(r, c), shown);
            turned = turned || shown != frame[r * kSide + c];
        }
    EXPECT_TRUE(turned);
    // Two steps of -2 from 90 end at 86.
    editor::rotate_free(-2);
    editor::rotate_free(-2);
    EXPECT_EQ(a.rotationAngle, 86);
}

// Frames get their own number as picture (pixel 0) and ten times it as delay.
void number_frames(editor::Animation& a, int count) {
    // All 30 blocks are numbered whatever the count, so blocks past the count can be seen to stay
    // untouched.
    for (int i = 1; i <= 30; ++i) {
        std::memset(a.frames[i], i, 784);
        a.delays[i] = uint16_t(10 * i);
    }
    a.frameCount = uint16_t(count);
}

// Inserting at 3 of 5 blanks block 3, moves old 3–5 into 4–6 and leaves 7 on; at 8 of 5, block 8
// is blanked with nothing moved and the count still rises to 6.
TEST(FrameList, InsertOpensABlankFrameAtTheCurrentOne) {
    struct Case {
        int current, count;
    };
    const Case cases[] = {{3, 5}, {1, 1}, {5, 5}, {1, 29}, {8, 5}};
    for (const auto& c : cases) {
        Bench bench;
        editor::Animation& a = bench.anim();
        number_frames(a, c.count);
        a.currentFrame = uint16_t(c.current);
        editor::insert_frame();
        EXPECT_EQ(a.frameCount, c.count + 1);
        EXPECT_EQ(a.currentFrame, c.current);
        for (int i = 1; i <= 30; ++i) {
            // Frames from the current one up to the old count moved up one place.
            int expected = i;
            if (i > c.current && i <= c.count + 1) expected = i - 1;
            if (i == c.current) expected = 0;
            EXPECT_EQ(a.frames[i][0], expected) << c.current << "/" << c.count << " block " << i;
            EXPECT_EQ(a.frames[i][783], expected);
            EXPECT_EQ(a.delays[i], 10 * expected) << c.current << "/" << c.count << " block " << i;
        }
        EXPECT_EQ(Bench::preview(0, 0), 0);
        EXPECT_EQ(Bench::zoomed(27, 27), 0);
    }
}

// Deleting at 2 of 5 moves old 3–5 into 2–4 and leaves block 5 as it was; at 9 of 5 nothing moves
// but the count still drops to 4.
TEST(FrameList, DeleteClosesTheGapAndLeavesTheLastBlock) {
    struct Case {
        int current, count;
    };
    const Case cases[] = {{2, 5}, {5, 5}, {1, 2}, {1, 30}, {9, 5}};
    for (const auto& c : cases) {
        Bench bench;
        editor::Animation& a = bench.anim();
        number_frames(a, c.count);
        a.currentFrame = uint16_t(c.current);
        editor::delete_frame();
        EXPECT_EQ(a.frameCount, c.count - 1);
        EXPECT_EQ(a.currentFrame, c.current);
        for (int i = 1; i <= 30; ++i) {
            const int expected = i >= c.current && i < c.count ? i + 1 : i;
            EXPECT_EQ(a.frames[i][0], expected) << c.current << "/" << c.count << " block " << i;
            EXPECT_EQ(a.delays[i], 10 * expected) << c.current << "/" << c.count << " block " << i;
        }
        EXPECT_EQ(Bench::preview(5, 5), a.frames[c.current][0]);
    }
}

// Insert with 30 frames and delete with a single frame both leave the count and the blocks as they
// were.
TEST(FrameList, CallsPastTheCountBoundsChangeNothing) {
    Bench bench;
    editor::Animation& a = bench.anim();
    number_frames(a, 30);
    a.currentFrame = 4;
    editor::insert_frame();
    EXPECT_EQ(a.frameCount, 30);
    EXPECT_EQ(a.frames[4][0], 4);
    number_frames(a, 1);
    a.currentFrame = 1;
    editor::delete_frame();
    EXPECT_EQ(a.frameCount, 1);
    EXPECT_EQ(a.frames[1][0], 1);
}

}  // namespace
