// How the editor's Animation and Palette blocks map onto an animation file's content: what
// goes out, and how out-of-range fields come in tamed.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "anim_file_support.h"
#include "editor/files/anim_file_format.h"
#include "host/test_machine.h"

namespace {

// Each test gets its own machine and editor scope; `anim` refers to the editor state's animation,
// and `palette` is a fixed sample.
struct AnimFileAdapter : ::testing::Test {
    host::TestMachine machine;
    editor::EditorScope scope;
    editor::Animation& anim = editor::state().animation;
    std::array<uint8_t, 768> palette = files_test::sample_palette(3);
};

// All slots are painted and given delays, but only frames 1 to 4 go out, landing at file indexes 0
// to 3. The colours are the 720 bytes from byte 45 of the palette.
TEST_F(AnimFileAdapter, FramesOneToCountAndTheUserColoursGoOut) {
    for (int i = 1; i <= editor::kMaxFrames; ++i) {
        shell_test::paint_block(editor::state(), i, static_cast<uint8_t>(i));
        anim.delays[i] = static_cast<uint16_t>(100 * i + 7);
    }
    anim.frameCount = 4;
    anim.speed = 250;
    anim.loopFlag = -1;
    const formats::AnimationFile file = editor::to_animation_file(anim, palette.data());
    EXPECT_EQ(file.frameCount, 4);
    EXPECT_EQ(file.speed, 250);
    EXPECT_EQ(file.loopByte, 0xFF);
    EXPECT_EQ(std::memcmp(file.colours.data(), palette.data() + 45, 720), 0);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(file.delays[i - 1], 100 * i + 7);
        EXPECT_EQ(std::memcmp(file.frames[i - 1].data(), anim.frames[i], 800), 0) << i;
    }
}

TEST_F(AnimFileAdapter, ComingInTakesCountFramesAndTamesOutOfRangeFields) {
    // The file carries only two frames, with delays 10000 and 1000. Frame 3's pixels and delay are
    // set beforehand so that it can be checked to stay untouched.
    formats::AnimationFile file = editor::to_animation_file(anim, palette.data());
    file.frameCount = 2;
    file.frames[0].fill(41);
    file.frames[1].fill(42);
    file.delays[0] = 10000;
    file.delays[1] = 1000;
    shell_test::paint_block(editor::state(), 3, 7);
    const std::vector<uint8_t> third(anim.frames[3], anim.frames[3] + 800);
    anim.delays[3] = 77;
    struct Case {
        uint8_t loopByte;
        uint16_t speed;
        int8_t loop;
        uint16_t tamedSpeed;
    };
    // By these cases, bytes 0x00, 0x01 and 0x7F become loop flag 1, while 0x80 and 0xFF become -1.
    // Speeds above 1000 come in as 1000 (65535 and 1001 alike), and 0 and 999 stay as they are.
    for (const Case c :
         {Case{0x01, 0, 1, 0}, Case{0xFF, 65535, -1, 1000}, Case{0x80, 1001, -1, 1000},
          Case{0x00, 999, 1, 999}, Case{0x7F, 1000, 1, 1000}}) {
        file.loopByte = c.loopByte;
        file.speed = c.speed;
        std::array<uint8_t, 768> into = files_test::sample_palette(9);
        const auto before = into;
        editor::take_animation_file(file, anim, into.data());
        EXPECT_EQ(anim.loopFlag, c.loop) << int(c.loopByte);
        EXPECT_EQ(anim.speed, c.tamedSpeed) << c.speed;
        EXPECT_EQ(anim.frameCount, 2);
        // The delay of 10000 is brought down to 1000, the same limit the speed gets.
        EXPECT_EQ(anim.delays[1], 1000);
        EXPECT_EQ(anim.delays[2], 1000);
        EXPECT_EQ(anim.frames[1][0], 41);
        EXPECT_EQ(anim.frames[2][799], 42);
        EXPECT_EQ(std::vector<uint8_t>(anim.frames[3], anim.frames[3] + 800), third);
        EXPECT_EQ(anim.delays[3], 77);
        EXPECT_EQ(std::memcmp(into.data() + 45, file.colours.data(), 720), 0);
        EXPECT_EQ(std::memcmp(into.data(), before.data(), 45), 0);  // entries 1..15 untouched
        EXPECT_EQ(std::memcmp(into.data() + 765, before.data() + 765, 3), 0);
    }
}

}  // namespace
