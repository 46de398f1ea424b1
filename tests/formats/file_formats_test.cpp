// The .VKA and .PAL byte layouts, the PCX palette tail and the configuration file: encoding,
// the checks a loaded file passes, decoding.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "formats/animation_file.h"
#include "formats/blocks.h"
#include "formats/config_file.h"
#include "formats/palette_file.h"
#include "formats/pcx_palette.h"
#include "formats/screen_pictures.h"

namespace {

// The twelve signature bytes that open both the animation file and the configuration file.
const uint8_t kSignature[] = {'1', '9', '9', '5', ' ', '*', ' ', 'R', 'Z', ' ', '*', ' '};

// Fills a colour table with values 0..63, the range decode_pcx_colours yields; seed shifts the
// pattern so that two tables made with different seeds differ.
formats::UserColours sample_colours(int seed) {
    formats::UserColours c;
    for (size_t i = 0; i < c.size(); ++i) c[i] = static_cast<uint8_t>((i * 7 + size_t(seed)) % 64);
    return c;
}

// An animation whose every field and frame differs from the next one's.
formats::AnimationFile sample_animation(uint16_t count) {
    formats::AnimationFile a;
    a.colours = sample_colours(3);
    a.frameCount = count;
    a.speed = 0x0203;
    a.loopByte = formats::kPlayOnce;
    // Every one of the kMaxAnimationFrames slots is filled, not only the first count, so a decoder
    // that touches slots past the count would show it. Frame i's byte k is (3k + i) mod 256 and
    // its delay is 100(i + 1) + 7, e.g. 107 for frame 0 and 1007 for frame 9.
    for (int i = 0; i < formats::kMaxAnimationFrames; ++i) {
        for (size_t k = 0; k < formats::kFrameBytes; ++k)
            a.frames[i][k] = static_cast<uint8_t>(k * 3 + size_t(i));
        a.delays[i] = static_cast<uint16_t>(100 * (i + 1) + 7);
    }
    return a;
}

std::vector<uint8_t> encoded(const formats::AnimationFile& a) {
    // The buffer starts as 0xEE rather than zero, so a byte the encoder skips inside the returned
    // length shows up as 0xEE; it is then cut to the length encode_animation returns.
    std::vector<uint8_t> out(formats::kMaxAnimFileBytes, 0xEE);
    out.resize(formats::encode_animation(a, out.data()));
    return out;
}

TEST(AnimationFile, HeaderThenOneRecordPerFrame) {
    const formats::AnimationFile a = sample_animation(10);
    const auto file = encoded(a);
    // 737 header bytes (12 signature, 720 colours, 2 frame count, 2 speed, 1 loop) plus 10 records
    // of 802 bytes: 737 + 8020 = 8757.
    ASSERT_EQ(file.size(), 8757u);
    EXPECT_EQ(std::memcmp(file.data(), kSignature, 12), 0);
    EXPECT_EQ(std::memcmp(file.data() + 12, a.colours.data(), 720), 0);
    // The count 10 and the speed 0x0203 are little-endian words, and kPlayOnce is stored as the
    // byte 0x01.
    EXPECT_EQ(file[732], 0x0A);
    EXPECT_EQ(file[733], 0x00);
    EXPECT_EQ(file[734], 0x03);
    EXPECT_EQ(file[735], 0x02);
    EXPECT_EQ(file[736], 0x01);
    for (int i = 0; i < 10; ++i) {
        // Record i starts at 737 + 802i: a little-endian delay word, then the 800-byte frame
        // block.
        const uint8_t* record = file.data() + 737 + 802 * i;
        EXPECT_EQ(record[0] | record[1] << 8, 100 * (i + 1) + 7) << i;
        // All 800 bytes of the block travel, the ones past the picture too.
        EXPECT_EQ(std::memcmp(record + 2, a.frames[i].data(), 800), 0) << i;
    }
}

TEST(AnimationFile, LengthFollowsTheFrameCountAndTheLoopFlagIsOneByte) {
    struct Case {
        uint16_t count;
        uint8_t loop;
        size_t bytes;
    };
    // Each length is 737 + 802 × count, e.g. 1539 for one frame and 24797 for thirty; the loop
    // values 0xFF and 0x80 show that the whole byte is stored.
    for (const Case c : {Case{1, 0x01, 1539}, Case{30, 0xFF, 24797}, Case{3, 0x80, 3143}}) {
        formats::AnimationFile a = sample_animation(c.count);
        a.loopByte = c.loop;
        const auto file = encoded(a);
        EXPECT_EQ(file.size(), c.bytes) << c.count;
        EXPECT_EQ(file.size(), formats::animation_file_bytes(c.count));
        EXPECT_EQ(file[736], c.loop) << c.count;
    }
}

TEST(AnimationFile, OnlyWholeFilesOfOneToThirtyFramesAreValid) {
    struct Case {
        uint16_t count;
        size_t length;
        bool valid;
    };
    // A file is valid only when the count word at 732 is 1..30 and the length reaches 737 + 802 ×
    // count. Thirty-one frames fail even at their exact length 25599, and 736 bytes fall short of
    // the loop byte.
    const Case cases[] = {
        {1, 1539, true},   {1, 1538, false},      {10, 8757, true},   {10, 8756, false},
        {30, 24797, true}, {3, 3143 + 500, true},  // bytes after the last record are ignored
        {0, 737, false},   {0, 8757, false},      {31, 25599, false}, {65535, 24797, false},
        {1, 736, false},
    };
    // Only the count bytes are set and the signature stays zero, so these cases show validity does
    // not depend on the signature bytes.
    std::vector<uint8_t> bytes(30000, 0);
    for (const Case& c : cases) {
        bytes[732] = static_cast<uint8_t>(c.count & 0xFF);
        bytes[733] = static_cast<uint8_t>(c.count >> 8);
        EXPECT_EQ(formats::animation_file_valid(bytes.data(), c.length), c.valid)
            << c.count << " frames in " << c.length << " bytes";
    }
}

TEST(AnimationFile, DecodingGivesBackWhatWasEncodedAndLeavesLaterFramesAlone) {
    formats::AnimationFile sent = sample_animation(4);
    sent.speed = 65535;  // stored as it is: taming is the reader's business
    sent.loopByte = 0x80;
    sent.delays[0] = 10000;
    const auto file = encoded(sent);
    ASSERT_TRUE(formats::animation_file_valid(file.data(), file.size()));

    formats::AnimationFile got;
    // Slot 4 lies past the four decoded frames; its preset bytes and delay must survive decoding.
    got.frames[4].fill(0x5A);
    got.delays[4] = 77;
    formats::decode_animation(file.data(), got);
    EXPECT_EQ(got.colours, sent.colours);
    EXPECT_EQ(got.frameCount, 4);
    EXPECT_EQ(got.speed, 65535);
    EXPECT_EQ(got.loopByte, 0x80);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(got.delays[i], sent.delays[i]) << i;
        EXPECT_EQ(got.frames[i], sent.frames[i]) << i;
    }
    EXPECT_EQ(got.delays[4], 77);
    EXPECT_EQ(got.frames[4][0], 0x5A);
}

TEST(PaletteFile, IsTheAnimationHeaderColours) {
    const formats::AnimationFile a = sample_animation(1);
    std::vector<uint8_t> pal(formats::kPaletteFileBytes);
    // encode_palette writes 732 bytes, the signature then the 720 colour bytes, which match the
    // first 732 bytes of an animation file with the same colours.
    ASSERT_EQ(formats::encode_palette(a.colours, pal.data()), 732u);
    const auto file = encoded(a);
    EXPECT_TRUE(std::equal(pal.begin(), pal.end(), file.begin()));
    EXPECT_EQ(formats::decode_palette(pal.data()), a.colours);
}

TEST(PaletteFile, UserColoursAreBytes45To764OfAPaletteBlock) {
    std::array<uint8_t, formats::kPaletteBytes> block{};
    // Filling with 9 lets bytes 44 and 765, just outside the 720 copied ones, show that
    // put_user_colours writes nothing around them.
    block.fill(9);
    const formats::UserColours colours = sample_colours(5);
    formats::put_user_colours(colours, block.data());
    EXPECT_EQ(block[44], 9);
    EXPECT_EQ(std::memcmp(block.data() + 45, colours.data(), 720), 0);
    EXPECT_EQ(block[765], 9);
    EXPECT_EQ(formats::user_colours_of(block.data()), colours);
}

TEST(PcxPalette, ComponentsLoseTheirLowTwoBits) {
    std::vector<uint8_t> tail(formats::kPcxUserTailBytes);
    for (size_t i = 0; i < tail.size(); ++i) tail[i] = static_cast<uint8_t>(i * 37);
    // Components shift right by two: 255 → 63, 128 → 32, 3 → 0. The rest of the tail is i × 37 mod
    // 256, which covers many other values.
    tail[0] = 255;
    tail[1] = 128;
    tail[2] = 3;
    const formats::UserColours got = formats::decode_pcx_colours(tail.data());
    EXPECT_EQ(got[0], 63);
    EXPECT_EQ(got[1], 32);
    EXPECT_EQ(got[2], 0);
    for (size_t i = 0; i < tail.size(); ++i) ASSERT_EQ(got[i], tail[i] >> 2) << i;
}

TEST(ConfigFile, FieldsInFileOrderAndAShortFileFillsWhatItCovers) {
    formats::ConfigFile c;
    std::strcpy(c.palDir, "\\P\\");
    std::strcpy(c.animDir, "\\A\\");
    std::strcpy(c.pcxDir, "\\X\\");
    c.mouseSpeed = 0x1234;
    std::vector<uint8_t> bytes(formats::kConfigBytes);
    // The file is 134 bytes: the signature, three 40-byte directory fields at 12, 52 and 92, then
    // mouseSpeed as a little-endian word at 132.
    ASSERT_EQ(formats::encode_config(c, bytes.data()), 134u);
    EXPECT_EQ(std::memcmp(bytes.data(), kSignature, 12), 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes.data() + 12), "\\P\\");
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes.data() + 52), "\\A\\");
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes.data() + 92), "\\X\\");
    EXPECT_EQ(bytes[132], 0x34);
    EXPECT_EQ(bytes[133], 0x12);

    struct Case {
        size_t length;
        const char* pal;
        const char* anim;
        int16_t speed;
    };
    // A field the file ends inside takes the bytes it covers (byte 52 is animDir's first).
    for (const Case k : {Case{134, "\\P\\", "\\A\\", 0x1234}, Case{133, "\\P\\", "\\A\\", 0x1034},
                         Case{53, "\\P\\", "\\Z\\", 0x1011}, Case{5, "\\Y\\", "?Z\\", 0x1011}}) {
        // got is preset so that each field the short file does not reach keeps a known value. With
        // 133 bytes only the low byte 0x34 of mouseSpeed is read, giving 0x1034. With 53 bytes
        // only byte 52, a backslash, replaces the '?', giving "\Z\". With 5 bytes nothing past the
        // signature is read.
        formats::ConfigFile got;
        std::strcpy(got.palDir, "\\Y\\");
        std::strcpy(got.animDir, "?Z\\");
        got.mouseSpeed = 0x1011;
        formats::decode_config(bytes.data(), k.length, got);
        EXPECT_STREQ(got.palDir, k.pal) << k.length;
        EXPECT_STREQ(got.animDir, k.anim) << k.length;
        EXPECT_EQ(got.mouseSpeed, k.speed) << k.length;
    }
}

TEST(ScreenPictures, RawIsPaletteThenRowsAndPlanarIsPlaneThreeFirst) {
    std::vector<uint8_t> palette(formats::kPaletteBytes);
    for (size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint8_t>(i % 64);
    std::vector<uint8_t> pixels(formats::kPicturePixels);
    // Adding i / 320 makes each row's pattern differ from the row above.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 13 + i / 320);

    const auto raw = formats::encode_raw_screen(palette.data(), pixels.data());
    // The raw screen is the 768 palette bytes, then the 64000 pixels row by row: 64768 bytes.
    ASSERT_EQ(raw.size(), 64768u);
    EXPECT_TRUE(std::equal(palette.begin(), palette.end(), raw.begin()));
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), raw.begin() + 768));

    const auto planar = formats::encode_planar_picture(palette.data(), pixels.data());
    ASSERT_EQ(planar.size(), 64768u);
    EXPECT_TRUE(std::equal(palette.begin(), palette.end(), planar.begin()));
    // Byte 80r + j of plane p is pixel (4j + p, r); planes stand 3, 2, 1, 0.
    for (int p = 0; p < 4; ++p)
        for (const auto& [x4, r] :
             {std::pair{0, 0}, std::pair{79, 0}, std::pair{13, 57}, std::pair{79, 199}}) {
            // Plane p starts at 768 + (3 − p) × 16000. For example, p = 0, x4 = 79, r = 199 gives
            // 768 + 48000 + 15920 + 79 = 64767, the last byte, which holds pixel 199 × 320 + 316.
            const size_t at = 768 + size_t(3 - p) * 16000 + size_t(r) * 80 + size_t(x4);
            ASSERT_EQ(planar[at], pixels[size_t(r) * 320 + size_t(4 * x4 + p)]) << p;
        }
}

}  // namespace
