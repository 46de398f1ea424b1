/*
 * Builds the 855-byte image of the panel font from the text art above and hands out the same bytes
 * on every call. build_font reads the art line by line: a line with a space is a header that opens
 * the record of its character and stores its advance, and the lines after it fill that record's
 * rows. A malformed line, a repeated character or a character left without art aborts the program
 * through bad_art. glyph_font builds the bytes once and keeps them.
 */
#include "glyph_font.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace datagen {
namespace {

// Each glyph: a line "<character> <advance>", then up to eight rows, top first ('#' = ink).
// Capitals stand on rows 0..5, small letters on rows 2..5, descenders reach rows 6..7.
constexpr const char* kGlyphArt = R"(
! 2
#
#
#
#
.
#
" 4
#.#
#.#
# 6
.#.#.
#####
.#.#.
#####
.#.#.
$ 6
..#..
.####
#.#..
.###.
..#.#
####.
..#..
% 6
##..#
##.#.
..#..
.#.##
#..##
& 6
.##..
#..#.
.##..
#.#.#
#..#.
.##.#
' 2
#
#
( 3
.#
#.
#.
#.
#.
.#
) 3
#.
.#
.#
.#
.#
#.
* 6
.....
#.#.#
.###.
#.#.#
+ 6
.....
..#..
..#..
#####
..#..
..#..
, 3
..
..
..
..
..
.#
#.
- 5
....
....
....
####
. 2
.
.
.
.
.
#
/ 5
...#
..#.
..#.
.#..
.#..
#...
0 5
.##.
#..#
#.##
##.#
#..#
.##.
1 5
.#..
##..
.#..
.#..
.#..
###.
2 5
.##.
#..#
...#
..#.
.#..
####
3 5
###.
...#
.##.
...#
...#
###.
4 5
..#.
.##.
#.#.
####
..#.
..#.
5 5
####
#...
###.
...#
...#
###.
6 5
.##.
#...
###.
#..#
#..#
.##.
7 5
####
...#
..#.
..#.
.#..
.#..
8 5
.##.
#..#
.##.
#..#
#..#
.##.
9 5
.##.
#..#
#..#
.###
...#
.##.
: 2
.
.
#
.
.
#
; 3
..
..
.#
..
..
.#
#.
< 4
...
..#
.#.
#..
.#.
..#
= 5
....
....
####
....
####
> 4
...
#..
.#.
..#
.#.
#..
? 5
.##.
#..#
..#.
.#..
....
.#..
@ 6
.###.
#...#
#.###
#.#.#
#.###
#....
.####
A 6
.###.
#...#
#...#
#####
#...#
#...#
B 6
####.
#...#
####.
#...#
#...#
####.
C 6
.###.
#...#
#....
#....
#...#
.###.
D 6
####.
#...#
#...#
#...#
#...#
####.
E 6
#####
#....
####.
#....
#....
#####
F 6
#####
#....
####.
#....
#....
#....
G 6
.###.
#...#
#....
#..##
#...#
.####
H 6
#...#
#...#
#####
#...#
#...#
#...#
I 4
###
.#.
.#.
.#.
.#.
###
J 5
..##
...#
...#
...#
#..#
.##.
K 6
#...#
#..#.
###..
#.#..
#..#.
#...#
L 5
#...
#...
#...
#...
#...
####
M 7
#....#
##..##
#.##.#
#....#
#....#
#....#
N 6
#...#
##..#
#.#.#
#..##
#...#
#...#
O 6
.###.
#...#
#...#
#...#
#...#
.###.
P 6
####.
#...#
#...#
####.
#....
#....
Q 6
.###.
#...#
#...#
#.#.#
#..#.
.##.#
R 6
####.
#...#
#...#
####.
#..#.
#...#
S 6
.####
#....
.###.
....#
....#
####.
T 6
#####
..#..
..#..
..#..
..#..
..#..
U 6
#...#
#...#
#...#
#...#
#...#
.###.
V 6
#...#
#...#
#...#
.#.#.
.#.#.
..#..
W 7
#....#
#....#
#....#
#.##.#
##..##
#....#
X 6
#...#
.#.#.
..#..
..#..
.#.#.
#...#
Y 6
#...#
.#.#.
..#..
..#..
..#..
..#..
Z 6
#####
...#.
..#..
.#...
#....
#####
[ 3
##
#.
#.
#.
#.
##
\ 5
#...
.#..
.#..
..#.
..#.
...#
] 3
##
.#
.#
.#
.#
##
^ 6
..#..
.#.#.
#...#
_ 5
....
....
....
....
....
....
####
` 3
#.
.#
a 5
....
....
.###
#..#
#..#
.###
b 5
#...
#...
###.
#..#
#..#
###.
c 5
....
....
.###
#...
#...
.###
d 5
...#
...#
.###
#..#
#..#
.###
e 5
....
....
.##.
####
#...
.###
f 4
.##
#..
###
#..
#..
#..
g 5
....
....
.###
#..#
#..#
.###
...#
.##.
h 5
#...
#...
###.
#..#
#..#
#..#
i 2
#
.
#
#
#
#
j 3
.#
..
.#
.#
.#
.#
.#
#.
k 4
#..
#..
#.#
##.
#.#
#.#
l 2
#
#
#
#
#
#
m 6
.....
.....
####.
#.#.#
#.#.#
#.#.#
n 5
....
....
###.
#..#
#..#
#..#
o 5
....
....
.##.
#..#
#..#
.##.
p 5
....
....
###.
#..#
#..#
###.
#...
#...
q 5
....
....
.###
#..#
#..#
.###
...#
...#
r 4
...
...
#.#
##.
#..
#..
s 5
....
....
.###
##..
..##
###.
t 4
.#.
.#.
###
.#.
.#.
..#
u 5
....
....
#..#
#..#
#..#
.###
v 6
.....
.....
#...#
#...#
.#.#.
..#..
w 6
.....
.....
#...#
#...#
#.#.#
.#.#.
x 5
....
....
#..#
.##.
.##.
#..#
y 5
....
....
#..#
#..#
#..#
.###
...#
.##.
z 5
....
....
####
..#.
.#..
####
{ 4
.##
.#.
#..
.#.
.#.
.##
| 2
#
#
#
#
#
#
#
} 4
##.
.#.
..#
.#.
.#.
##.
~ 6
.....
.....
.##.#
#.##.
)"
                                  "\x7f"
                                  R"( 6
#.#.#
.#.#.
#.#.#
.#.#.
#.#.#
.#.#.
)";

// Prints the offending line and aborts; being noreturn, callers need no path after it.
[[noreturn]] void bad_art(const std::string& line) {
    std::fprintf(stderr, "datagen: bad glyph art near \"%s\"\n", line.c_str());
    std::abort();
}

std::vector<uint8_t> build_font() {
    // 127 - 33 + 1 = 95 records, so 95 * 9 = 855 bytes in all.
    constexpr int kRecords = kLastGlyph - kFirstGlyph + 1;
    // Zero-filled, so rows a glyph's art leaves out stay blank: '-' gives four rows, and bytes
    // 4..7 of its record stay 0.
    std::vector<uint8_t> bytes(kRecords * kGlyphRecordSize, 0);
    std::vector<bool> seen(kRecords, false);
    std::istringstream art(kGlyphArt);
    std::string line;
    // -1 until the first header; a row line before any header aborts at the check below.
    int record = -1;
    int row = 0;
    while (std::getline(art, line)) {
        if (line.empty()) continue;
        // Row lines hold only '#' and '.', so a space can only mean a header.
        if (line.find(' ') != std::string::npos) {  // "<character> <advance>"
            // Going through unsigned char keeps codes above 127 positive, so the range check
            // rejects them.
            const int ch = static_cast<unsigned char>(line[0]);
            if (line.size() < 3 || line[1] != ' ' || ch < kFirstGlyph || ch > kLastGlyph)
                bad_art(line);
            // For example 'A' (65) gives record 32, whose bytes start at 32 * 9 = 288.
            record = ch - kFirstGlyph;
            if (seen[record]) bad_art(line);
            seen[record] = true;
            bytes[record * kGlyphRecordSize + kGlyphAdvanceAt] =
                static_cast<uint8_t>(std::stoi(line.substr(2)));
            // The next row line is written to byte 0 of the new record.
            row = 0;
            continue;
        }
        // A ninth row or a ninth column would not fit in the record or in a row byte.
        if (record < 0 || row >= kGlyphRows || line.size() > kGlyphColumns) bad_art(line);
        uint8_t bits = 0;
        for (size_t k = 0; k < line.size(); ++k) {
            // Column k sets bit k, so the leftmost column is bit 0: ".#.#." gives bits 1 and 3,
            // 0x0A.
            if (line[k] == '#')
                bits |= static_cast<uint8_t>(1u << k);
            else if (line[k] != '.')
                bad_art(line);
        }
        bytes[record * kGlyphRecordSize + row] = bits;
        ++row;
    }
    // Every code 33..127 needs art, 127 included, whose header is spliced in as "\x7f" between the
    // two raw strings.
    for (int r = 0; r < kRecords; ++r)
        if (!seen[r]) bad_art(std::string(1, static_cast<char>(r + kFirstGlyph)));
    return bytes;
}

}  // namespace

const std::vector<uint8_t>& glyph_font() {
    // Built on the first call only; every caller gets a reference to the same vector.
    static const std::vector<uint8_t> font = build_font();
    return font;
}

}  // namespace datagen
