// The .VKA and .PAL byte layouts: encoding, the checks a loaded file passes, decoding.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "anim_file_support.h"
#include "editor/anim_file_format.h"
#include "host/test_machine.h"

namespace {

const uint8_t kSignature[] = {'1', '9', '9', '5', ' ', '*', ' ', 'R', 'Z', ' ', '*', ' '};

struct AnimFileFormat : ::testing::Test {
    host::TestMachine machine;
    EditorScope scope;
    Animation& anim = editor().animation;
    std::array<uint8_t, 768> palette = files_test::sample_palette(3);

    std::vector<uint8_t> encoded() {
        std::vector<uint8_t> out(kMaxAnimFileBytes, 0xEE);
        out.resize(encode_animation(anim, palette.data(), out.data()));
        return out;
    }
};

TEST_F(AnimFileFormat, DefaultAnimationIsTenRecordsAfterTheHeader) {
    for (int i = 1; i <= kMaxFrames; ++i) {
        shell_test::paint_block(editor(), i, static_cast<uint8_t>(i));
        anim.frames[i][799] = static_cast<uint8_t>(i);  // a byte past the picture travels too
        anim.delays[i] = static_cast<uint16_t>(100 * i + 7);
    }
    anim.speed = 0x0203;
    const auto file = encoded();
    ASSERT_EQ(file.size(), 8757u);
    EXPECT_EQ(std::memcmp(file.data(), kSignature, 12), 0);
    EXPECT_EQ(std::memcmp(file.data() + 12, palette.data() + 45, 720), 0);
    EXPECT_EQ(file[732], 0x0A);
    EXPECT_EQ(file[733], 0x00);
    EXPECT_EQ(file[734], 0x03);
    EXPECT_EQ(file[735], 0x02);
    EXPECT_EQ(file[736], 0x01);
    for (int i = 1; i <= 10; ++i) {
        const uint8_t* record = file.data() + 737 + 802 * (i - 1);
        EXPECT_EQ(record[0] | record[1] << 8, 100 * i + 7) << i;
        EXPECT_EQ(std::memcmp(record + 2, anim.frames[i], 800), 0) << i;
    }
}

TEST_F(AnimFileFormat, LengthFollowsTheFrameCountAndTheLoopFlagIsOneByte) {
    struct Case {
        uint16_t count;
        int8_t loop;
        size_t bytes;
        uint8_t loopByte;
    };
    for (const Case c :
         {Case{1, 1, 1539, 0x01}, Case{30, -1, 24797, 0xFF}, Case{3, -1, 3143, 0xFF}}) {
        anim.frameCount = c.count;
        anim.loopFlag = c.loop;
        const auto file = encoded();
        EXPECT_EQ(file.size(), c.bytes) << c.count;
        EXPECT_EQ(file[736], c.loopByte) << c.count;
    }
}

TEST_F(AnimFileFormat, OnlyWholeFilesOfOneToThirtyFramesAreValid) {
    struct Case {
        uint16_t count;
        size_t length;
        bool valid;
    };
    const Case cases[] = {
        {1, 1539, true},   {1, 1538, false},      {10, 8757, true},   {10, 8756, false},
        {30, 24797, true}, {3, 3143 + 500, true},  // bytes after the last record are ignored
        {0, 737, false},   {0, 8757, false},      {31, 25599, false}, {65535, 24797, false},
        {1, 736, false},
    };
    std::vector<uint8_t> bytes(30000, 0);
    for (const Case& c : cases) {
        bytes[732] = static_cast<uint8_t>(c.count & 0xFF);
        bytes[733] = static_cast<uint8_t>(c.count >> 8);
        EXPECT_EQ(animation_file_valid(bytes.data(), c.length), c.valid)
            << c.count << " frames in " << c.length << " bytes";
    }
}

TEST_F(AnimFileFormat, DecodingGivesBackWhatWasEncoded) {
    for (int i = 1; i <= 4; ++i) {
        shell_test::paint_block(editor(), i, static_cast<uint8_t>(40 + i));
        anim.delays[i] = static_cast<uint16_t>(250 * i);
    }
    anim.frameCount = 4;
    anim.speed = 1000;
    anim.loopFlag = -1;
    const auto file = encoded();
    std::vector<std::vector<uint8_t>> sent;
    for (int i = 1; i <= 4; ++i) sent.emplace_back(anim.frames[i], anim.frames[i] + 800);

    // Start over from a different animation whose frames 5.. must survive.
    for (int i = 1; i <= kMaxFrames; ++i) shell_test::paint_block(editor(), i, 7);
    const std::vector<uint8_t> fifth(anim.frames[5], anim.frames[5] + 800);
    anim.frameCount = 10;
    anim.delays[5] = 77;
    anim.loopFlag = 1;
    std::array<uint8_t, 768> into = files_test::sample_palette(9);
    const auto before = into;
    ASSERT_TRUE(animation_file_valid(file.data(), file.size()));
    decode_animation(file.data(), anim, into.data());
    EXPECT_EQ(anim.frameCount, 4);
    EXPECT_EQ(anim.speed, 1000);
    EXPECT_EQ(anim.loopFlag, -1);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(anim.delays[i], 250 * i);
        EXPECT_EQ(std::vector<uint8_t>(anim.frames[i], anim.frames[i] + 800), sent[i - 1]);
    }
    EXPECT_EQ(std::vector<uint8_t>(anim.frames[5], anim.frames[5] + 800), fifth);
    EXPECT_EQ(anim.delays[5], 77);
    EXPECT_EQ(std::memcmp(into.data() + 45, palette.data() + 45, 720), 0);
    EXPECT_EQ(std::memcmp(into.data(), before.data(), 45), 0);  // entries 1..15 untouched
    EXPECT_EQ(std::memcmp(into.data() + 765, before.data() + 765, 3), 0);
}

TEST_F(AnimFileFormat, OutOfRangeFieldsComeInTamed) {
    anim.frameCount = 1;
    auto file = encoded();
    struct Case {
        uint8_t loopByte;
        int8_t loop;
    };
    for (const Case c :
         {Case{0x01, 1}, Case{0xFF, -1}, Case{0x80, -1}, Case{0x00, 1}, Case{0x7F, 1}}) {
        file[736] = c.loopByte;
        file[734] = 0xFF;  // speed 65535
        file[735] = 0xFF;
        file[737] = 0x10;  // delay 10000
        file[738] = 0x27;
        decode_animation(file.data(), anim, palette.data());
        EXPECT_EQ(anim.loopFlag, c.loop) << int(c.loopByte);
        EXPECT_EQ(anim.speed, 1000);
        EXPECT_EQ(anim.delays[1], 1000);
    }
}

TEST_F(AnimFileFormat, PaletteFileIsTheAnimationHeaderColours) {
    std::vector<uint8_t> pal(kPaletteFileBytes);
    ASSERT_EQ(encode_palette(palette.data(), pal.data()), 732u);
    const auto file = encoded();
    EXPECT_EQ(std::memcmp(pal.data(), kSignature, 12), 0);
    EXPECT_TRUE(std::equal(pal.begin() + 12, pal.end(), file.begin() + 12));

    std::array<uint8_t, 768> into{};
    decode_palette(pal.data(), into.data());
    EXPECT_EQ(std::memcmp(into.data() + 45, palette.data() + 45, 720), 0);
    EXPECT_EQ(into[44], 0);
}

TEST_F(AnimFileFormat, PcxComponentsLoseTheirLowTwoBits) {
    std::vector<uint8_t> tail(720);
    for (size_t i = 0; i < tail.size(); ++i) tail[i] = static_cast<uint8_t>(i * 37);
    tail[0] = 255;
    tail[1] = 128;
    tail[2] = 3;
    std::array<uint8_t, 768> into{};
    into[44] = 9;
    decode_pcx_colours(tail.data(), into.data());
    EXPECT_EQ(into[45], 63);
    EXPECT_EQ(into[46], 32);
    EXPECT_EQ(into[47], 0);
    for (size_t i = 0; i < tail.size(); ++i) ASSERT_EQ(into[45 + i], tail[i] >> 2) << i;
    EXPECT_EQ(into[44], 9);
}

}  // namespace
