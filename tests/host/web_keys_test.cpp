// The browser's physical key names to PC scan codes, and the stored-deflate stand-in the
// browser build writes its PNG files with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/web/web_keys.h"
#include "host/web/zlib/zlib.h"

// The system zlib, to read back what the stand-in wrote (C linkage, so no clash with the
// stand-in's C++ names).
extern "C" int uncompress(unsigned char* dest, unsigned long* destLen, const unsigned char* source,
                          unsigned long sourceLen);

namespace host {
namespace {

TEST(WebKeys, PhysicalKeysGiveSetOneCodesWithE0ForTheGreyKeys) {
    struct Case {
        const char* code;
        uint8_t scan;
        bool extended;
    };
    const Case cases[] = {
        {"Escape", 0x01, false},      {"Digit1", 0x02, false},        {"Digit0", 0x0B, false},
        {"KeyQ", 0x10, false},        {"KeyA", 0x1E, false},          {"KeyZ", 0x2C, false},
        {"KeyM", 0x32, false},        {"Enter", 0x1C, false},         {"NumpadEnter", 0x1C, true},
        {"ControlLeft", 0x1D, false}, {"ControlRight", 0x1D, true},   {"AltLeft", 0x38, false},
        {"AltRight", 0x38, true},     {"ShiftLeft", 0x2A, false},     {"ShiftRight", 0x36, false},
        {"ArrowUp", 0x48, true},      {"Numpad8", 0x48, false},       {"ArrowLeft", 0x4B, true},
        {"ArrowRight", 0x4D, true},   {"ArrowDown", 0x50, true},      {"NumpadDivide", 0x35, true},
        {"Slash", 0x35, false},       {"F10", 0x44, false},           {"F11", 0x57, false},
        {"Delete", 0x53, true},       {"NumpadDecimal", 0x53, false}, {"Space", 0x39, false},
    };
    for (const Case& c : cases) {
        uint8_t scan = 0;
        // extended starts as the opposite of the expected value, so a call that left it unset
        // would fail the check below.
        bool extended = !c.extended;
        // Several codes share a scan and differ only in the extended flag, such as Enter and
        // NumpadEnter, or ArrowUp and Numpad8.
        ASSERT_TRUE(web_scan_code(c.code, scan, extended)) << c.code;
        EXPECT_EQ(scan, c.scan) << c.code;
        EXPECT_EQ(extended, c.extended) << c.code;
    }
}

TEST(WebKeys, KeysThePcLacksAreRefused) {
    uint8_t scan = 0x77;
    bool extended = false;
    // Codes are matched exactly, so "keya" is refused like the empty code and keys outside the PC
    // layout.
    for (const char* code : {"", "F13", "MediaPlayPause", "Lang1", "keya"})
        EXPECT_FALSE(web_scan_code(code, scan, extended)) << code;
    // A refused code leaves the output untouched, so the 0x77 put in before the loop is still
    // there.
    EXPECT_EQ(scan, 0x77);
}

TEST(StoredDeflate, Crc32MatchesTheStandardCheckValue) {
    const std::string text = "123456789";
    // 0xCBF43926 is the standard CRC-32 check value of "123456789".
    EXPECT_EQ(crc32(0, reinterpret_cast<const Bytef*>(text.data()), 9), 0xCBF43926UL);
    // Continuing a CRC over a split input gives the same value.
    const uLong first = crc32(0, reinterpret_cast<const Bytef*>(text.data()), 4);
    EXPECT_EQ(crc32(first, reinterpret_cast<const Bytef*>(text.data()) + 4, 5), 0xCBF43926UL);
}

TEST(StoredDeflate, ZlibReadsBackEveryLengthAroundTheBlockSize) {
    // A stored deflate block holds at most 65535 bytes, so these lengths cover an empty input, a
    // single byte, one block just under, at and over the limit, and several blocks.
    for (const unsigned long length : {0UL, 1UL, 65534UL, 65535UL, 65536UL, 200000UL}) {
        std::vector<Bytef> input(length);
        // The pattern changes its step every 251 bytes, so a block written at the wrong place
        // gives different bytes.
        for (unsigned long i = 0; i < length; ++i) input[i] = static_cast<Bytef>(i * 7 + i / 251);
        uLongf packedSize = compressBound(length);
        std::vector<Bytef> packed(packedSize);
        ASSERT_EQ(compress2(packed.data(), &packedSize, input.data(), length, 6), Z_OK) << length;
        // One byte more than needed lets the system zlib write a longer result, which would then
        // show as a size mismatch.
        std::vector<Bytef> back(length + 1);
        unsigned long backSize = back.size();
        // The system uncompress returns 0 (Z_OK) only for a complete, checked stream.
        ASSERT_EQ(uncompress(back.data(), &backSize, packed.data(), packedSize), 0) << length;
        back.resize(backSize);
        EXPECT_EQ(back, input) << length;
    }
}

TEST(StoredDeflate, RefusesAnOutputBufferTooSmall) {
    std::vector<Bytef> input(1000, 42);
    // One byte below compressBound must be refused with Z_BUF_ERROR.
    uLongf size = compressBound(1000) - 1;
    std::vector<Bytef> out(size);
    EXPECT_EQ(compress2(out.data(), &size, input.data(), 1000, 6), Z_BUF_ERROR);
}

}  // namespace
}  // namespace host
