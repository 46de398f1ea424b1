// The panel font against the file list: every name the browser can show fits in the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "drive_files.h"
#include "editor/layout.h"

namespace {

using data_test::glyph_size;
using data_test::GlyphSize;
using data_test::kGlyphRecord;
using data_test::read_drive_file;

constexpr int kNameCharacters = 8;  // a listed base name has at most eight characters

// Names come from files the editor saved through its name entry: digits and the codes
// 3Fh..60h ("?", "@", the capitals, "[", "\", "]", "^", "_", "`").
std::vector<int> name_characters() {
    std::vector<int> codes;
    for (int c = '0'; c <= '9'; ++c) codes.push_back(c);
    for (int c = 0x3F; c <= 0x60; ++c) codes.push_back(c);
    return codes;
}

// A name of eight wide letters scrolls into the list with masked drawing, which does not
// stop ink that starts inside the list and runs past its right edge: such ink was cut off in
// the list and left marks on the page-down button. Every name must end inside the list.
TEST(QaListNamesFit, TheWidestEightCharacterNameEndsInsideTheFileList) {
    const std::vector<uint8_t> font = read_drive_file("glyph.rz2");
    ASSERT_EQ(font.size(), static_cast<size_t>(95 * kGlyphRecord));
    int widestAdvance = 0;
    int widestInk = 0;
    for (int c : name_characters()) {
        const GlyphSize g = glyph_size(font, c);
        widestAdvance = std::max(widestAdvance, g.advance);
        widestInk = std::max(widestInk, g.inkWidth);
    }
    const int rightmostInk =
        editor::layout::kListNameX + (kNameCharacters - 1) * widestAdvance + widestInk - 1;
    EXPECT_LE(rightmostInk, editor::layout::kFileListArea.right);
    for (const char letter : {'M', 'W'}) {
        const GlyphSize g = glyph_size(font, letter);
        EXPECT_LE(editor::layout::kListNameX + (kNameCharacters - 1) * g.advance + g.inkWidth - 1,
                  editor::layout::kFileListArea.right)
            << "eight of " << letter;
    }
}

}  // namespace
