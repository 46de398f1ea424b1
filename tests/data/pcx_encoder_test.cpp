// The PCX writer: what it encodes decodes back to the same picture and palette.
#include "data/pcx_encoder.h"

#include <gtest/gtest.h>

#include <string>

#include "pcx_decoder.h"

namespace data_test {
namespace {

struct Case {
    const char* name;
    int width;
    int height;
    std::vector<uint8_t> pixels;
};

std::vector<uint8_t> counting(int n, int step) {
    std::vector<uint8_t> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = static_cast<uint8_t>(i * step);
    return v;
}

TEST(PcxEncoder, DecodesBackToThePictureAndPalette) {
    const Case cases[] = {
        {"single pixel", 1, 1, {7}},
        {"run-flag values alone", 3, 2, {0xC0, 0xFF, 0xC1, 0x3F, 0xC0, 0x00}},
        {"runs longer than 63", 200, 2, std::vector<uint8_t>(400, 0xD5)},
        {"run of exactly 63 then 64", 127, 1, std::vector<uint8_t>(127, 9)},
        {"odd width rows", 5, 3, {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3}},
        {"every value", 256, 3, counting(768, 1)},
        {"no two alike", 320, 200, counting(64000, 7)},
    };
    const std::vector<uint8_t> palette = counting(768, 3);
    for (const Case& c : cases) {
        const std::vector<uint8_t> file = datagen::encode_pcx(c.width, c.height, c.pixels, palette);
        const PcxPicture p = decode_pcx(file);
        ASSERT_TRUE(p.ok) << c.name;
        EXPECT_EQ(p.width, c.width) << c.name;
        EXPECT_EQ(p.height, c.height) << c.name;
        EXPECT_EQ(p.bytesPerLine % 2, 0) << c.name;
        EXPECT_GE(p.bytesPerLine, c.width) << c.name;
        EXPECT_EQ(p.pixels, c.pixels) << c.name;
        EXPECT_EQ(p.padding, std::vector<uint8_t>(p.padding.size(), 0)) << c.name;
        EXPECT_EQ(p.palette, palette) << c.name;
        EXPECT_EQ(file[1], 5) << c.name;  // the version that carries a 256-colour palette
    }
}

TEST(PcxEncoder, RunsKeepTheFileSmall) {
    const std::vector<uint8_t> flat(64000, 3);
    const std::vector<uint8_t> file =
        datagen::encode_pcx(320, 200, flat, std::vector<uint8_t>(768));
    // Twelve bytes a row: 320 pixels are six runs (five of 63 and one of 5) of two bytes.
    EXPECT_EQ(file.size(), 128u + 200u * 12u + 769u);
}

}  // namespace
}  // namespace data_test
