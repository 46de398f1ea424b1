/*
 * Drives the unchained 256-colour mode through host::vga register writes and plane-addressed reads
 * and writes. Pixel (x, y) lives in plane x & 3 at byte (y & 0xFF) * 320 + x / 4, so single-pixel
 * and sprite routines pick a plane with the map mask and then write bytes. Block and page moves
 * instead use latch copies: between begin_latch_copy and end_latch_copy, each read fills the
 * latches of all four planes and each write stores them, moving four pixels per byte. Sprites are
 * four groups of 28 rows of 7 bytes, one group per pixel phase. Picture files go through
 * host::dos: palette first, then the planes.
 */
#include "planar.h"

#include "formats/blocks.h"
#include "formats/screen_pictures.h"
#include "host/bios.h"
#include "host/dos.h"
#include "host/vga.h"

namespace planar {

namespace {

constexpr uint8_t kSeqReset = 0x00;
using host::vga::kCrtcStartHigh;
using host::vga::kCrtcStartLow;
using host::vga::kGcBitMask;
using host::vga::kGcReadMap;
using host::vga::kSeqMapMask;
using host::vga::kSeqMemoryMode;
// Register 11h holds the protect bit that locks CRTC registers 0..7 against writes.
constexpr uint8_t kCrtcVerticalRetraceEnd = 0x11;
constexpr uint8_t kCrtcProtectBit = 0x80;
constexpr uint8_t kAllPlanes = 0x0F;

// CRTC values for 320-byte rows with byte addressing and double scanning, written in order.
struct CrtcValue {
    uint8_t index;
    uint8_t value;
};
// The entries for 00h..07h precede the 11h entry, whose value sets the protect bit again.
constexpr CrtcValue kUnchainedCrtc[] = {
    {0x00, 0x5F}, {0x01, 0x4F}, {0x02, 0x50}, {0x03, 0x82}, {0x04, 0x54},
    {0x05, 0x80}, {0x06, 0xBF}, {0x07, 0x1F}, {0x09, 0xC0}, {0x0C, 0x00},
    {0x0D, 0x00}, {0x10, 0x9C}, {0x11, 0x8E}, {0x12, 0x8F}, {0x13, 0xA0},
    {0x14, 0x00}, {0x15, 0x96}, {0x16, 0xB9}, {0x17, 0xE3},
};

constexpr uint16_t kClearWords = 32767;  // bytes 0..65533 of every plane
constexpr int kSpriteSide = 28;
constexpr int kSpriteGroupBytes = 196;
constexpr int kSpriteRowBytes = 7;
// 7 bytes written plus 313 skipped is 320, so the address lands on the next row's first sprite
// byte.
constexpr uint16_t kSpriteRowSkip = kPlanarRowBytes - kSpriteRowBytes;  // 313
// After 28 rows the address has moved 28 * 320 = 8960, and subtracting this returns it to the
// sprite's top row.
constexpr uint16_t kSpriteGroupBack = kSpriteSide * kPlanarRowBytes;    // 8960
constexpr int kLastRow = 199;
constexpr int kRestoreColumns = 9;  // 36 pixels
constexpr int kRestoreRows = 32;
constexpr int kCopyBlockRows = 34;
constexpr int kPageBytes = 80;
constexpr int kPageRows = 200;
constexpr uint16_t kBackgroundPixel = 640;  // first pixel column of the background store
constexpr uint16_t kPageAOffset = 160;      // store byte column minus page A's
constexpr uint16_t kPageBOffset = 80;       // store byte column minus page B's

// The & 3 keeps the result to one of the four plane bits, 1, 2, 4 or 8.
uint8_t plane_bit(int plane) {
    return static_cast<uint8_t>(1 << (plane & 3));
}

// With the bit mask at 0, a write stores the latches and ignores the CPU byte; all planes are
// enabled so all four latch bytes land.
void begin_latch_copy() {
    host::vga::write_graphics(kGcBitMask, 0x00);
    host::vga::write_sequencer(kSeqMapMask, kAllPlanes);
}

// Restores the full bit mask, or later ordinary pixel writes would keep storing the latches.
void end_latch_copy() {
    host::vga::write_graphics(kGcBitMask, 0xFF);
}

// Copies `rows` rows of `columns` bytes, moving both addresses one virtual row per row.
void latch_copy_rows(uint16_t destination, uint16_t source, int columns, int rows) {
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            host::vga::planar_read(static_cast<uint16_t>(source + c));
            host::vga::planar_write(static_cast<uint16_t>(destination + c), 0);
        }
        source = static_cast<uint16_t>(source + kPlanarRowBytes);
        destination = static_cast<uint16_t>(destination + kPlanarRowBytes);
    }
}

// The restores' store address: ((x + 640) div 4) + y * 320 in 16-bit arithmetic.
uint16_t restore_source(uint16_t x, uint16_t y) {
    // Example x = 10, y = 5: 650 / 4 = 162, plus 1600 gives 1762. Page A is then 1762 - 160 =
    // 1602, byte column 2, which holds pixels 8..11.
    return static_cast<uint16_t>(static_cast<uint16_t>(x + kBackgroundPixel) / 4 +
                                 (y & 0xFF) * kPlanarRowBytes);
}

// Latch-copies the 36 x 32 restore block from the store to the page `pageOffset` bytes
// to its left.
void restore_block(uint16_t x, uint16_t y, uint16_t pageOffset) {
    begin_latch_copy();
    const uint16_t source = restore_source(x, y);
    latch_copy_rows(static_cast<uint16_t>(source - pageOffset), source, kRestoreColumns,
                    kRestoreRows);
    end_latch_copy();
}

// v / 4 rounded towards minus infinity.
int floor_div4(int v) {
    return v >= 0 ? v / 4 : -((-v + 3) / 4);
}

}  // namespace

// Order matters: the BIOS mode set comes first, the misc output write sits between two sequencer
// reset writes, and the protect bit is cleared before the CRTC table is written.
void set_planar_mode() {
    host::bios::set_video_mode(host::kGraphicsMode);
    host::vga::write_sequencer(kSeqMemoryMode, 0x06);
    host::vga::write_sequencer(kSeqMapMask, kAllPlanes);
    host::vga::write_sequencer(kSeqReset, 0x01);
    host::vga::write_misc_output(0x63);
    host::vga::write_sequencer(kSeqReset, 0x03);
    const uint8_t retraceEnd = host::vga::read_crtc(kCrtcVerticalRetraceEnd);
    host::vga::write_crtc(kCrtcVerticalRetraceEnd, retraceEnd & ~kCrtcProtectBit);
    for (const CrtcValue& v : kUnchainedCrtc) host::vga::write_crtc(v.index, v.value);
    // All planes enabled, so each clearing write zeroes four pixels; 32767 passes of two bytes
    // cover bytes 0..65533.
    host::vga::write_sequencer(kSeqMapMask, kAllPlanes);
    for (uint16_t w = 0; w < kClearWords; ++w) {
        host::vga::planar_write(static_cast<uint16_t>(2 * w), 0);
        host::vga::planar_write(static_cast<uint16_t>(2 * w + 1), 0);
    }
}

void put_planar_pixel(uint16_t x, uint16_t y, uint8_t colour) {
    // Example x = 13, y = 2: plane 1, byte 2 * 320 + 3 = 643. A y of 300 acts as 44.
    host::vga::write_sequencer(kSeqMapMask, plane_bit(x & 3));
    host::vga::planar_write(static_cast<uint16_t>((y & 0xFF) * kPlanarRowBytes + x / 4), colour);
}

void put_planar_byte(uint16_t offset, uint8_t colour) {
    // The plane comes from the byte offset itself, not from a pixel column.
    host::vga::write_sequencer(kSeqMapMask, plane_bit(offset & 3));
    host::vga::planar_write(offset, colour);
}

void draw_planar_sprite(uint16_t x, uint16_t y, const uint8_t* sprite) {
    uint16_t a = static_cast<uint16_t>((y & 0xFF) * kPlanarRowBytes + x / 4);
    int p = x & 3;
    // Group g, byte j of a row covers pixel x + 4j + g. For x = 6 the groups go to planes 2, 3, 0
    // and 1, and the address steps one byte when the plane wraps to 0.
    host::vga::write_sequencer(kSeqMapMask, plane_bit(p));
    for (int group = 0; group < 4; ++group) {
        for (int r = 0; r < kSpriteSide; ++r) {
            for (int j = 0; j < kSpriteRowBytes; ++j) {
                const uint8_t b = *sprite++;
                // Zero bytes are transparent: they are skipped, but the address still advances.
                if (b != 0) host::vga::planar_write(a, b);
                ++a;
            }
            a = static_cast<uint16_t>(a + kSpriteRowSkip);
        }
        a = static_cast<uint16_t>(a - kSpriteGroupBack);
        p = (p + 1) & 3;
        if (p == 0) ++a;
        host::vga::write_sequencer(kSeqMapMask, plane_bit(p));
    }
}

void grab_planar_sprite(uint16_t x, uint16_t y, uint8_t* sprite) {
    uint16_t a = static_cast<uint16_t>((y & 0xFF) * kPlanarRowBytes + x / 4);
    int p = x & 3;
    // Reading picks its plane with the read map register, not the map mask, and copies every byte,
    // zeros too, filling all 784 bytes.
    host::vga::write_graphics(kGcReadMap, static_cast<uint8_t>(p));
    for (int group = 0; group < 4; ++group) {
        for (int r = 0; r < kSpriteSide; ++r) {
            for (int j = 0; j < kSpriteRowBytes; ++j) *sprite++ = host::vga::planar_read(a++);
            a = static_cast<uint16_t>(a + kSpriteRowSkip);
        }
        a = static_cast<uint16_t>(a - kSpriteGroupBack);
        p = (p + 1) & 3;
        if (p == 0) ++a;
        host::vga::write_graphics(kGcReadMap, static_cast<uint8_t>(p));
    }
}

void draw_planar_sprite_window(int x, int y, const uint8_t* sprite, int left, int right) {
    // -1 matches no plane, so the first written pixel always sets the map mask; after that the
    // mask changes only when the plane does.
    int lastPlane = -1;
    for (int group = 0; group < 4; ++group) {
        for (int r = 0; r < kSpriteSide; ++r) {
            const int row = y + r;
            // Computed before the row test, so skipping a row never loses the sprite position.
            const uint8_t* bytes = sprite + group * kSpriteGroupBytes + r * kSpriteRowBytes;
            if (row < 0 || row > kLastRow) continue;
            for (int j = 0; j < kSpriteRowBytes; ++j) {
                const int column = x + 4 * j + group;
                if (bytes[j] == 0 || column < left || column > right) continue;
                if ((column & 3) != lastPlane) {
                    lastPlane = column & 3;
                    host::vga::write_sequencer(kSeqMapMask, plane_bit(lastPlane));
                }
                host::vga::planar_write(static_cast<uint16_t>(row * kPlanarRowBytes + column / 4),
                                        bytes[j]);
            }
        }
    }
}

void draw_planar_sprite_clipped(uint16_t x, uint16_t y, const uint8_t* sprite) {
    // The int16_t casts make values of 32768 and up negative, so 65534 is drawn at -2 with only
    // its visible part written.
    draw_planar_sprite_window(static_cast<int16_t>(x), static_cast<int16_t>(y), sprite, 0,
                              kVirtualLastColumnClipped);
}

void draw_planar_sprite_clipped_b(uint16_t x, uint16_t y, const uint8_t* sprite) {
    // The sum wraps at 16 bits before the signed cast; x = 10 draws at column 330.
    draw_planar_sprite_window(static_cast<int16_t>(x + kPageWidth), static_cast<int16_t>(y), sprite,
                              0, kPageBLastColumn);
}

void set_start_address(uint16_t offset) {
    // High byte first, then low; both are needed before the new start address is whole.
    host::vga::write_crtc(kCrtcStartHigh, static_cast<uint8_t>(offset >> 8));
    host::vga::write_crtc(kCrtcStartLow, static_cast<uint8_t>(offset & 0xFF));
}

void restore_block_a(uint16_t x, uint16_t y) {
    restore_block(x, y, kPageAOffset);
}

void restore_block_b(uint16_t x, uint16_t y) {
    restore_block(x, y, kPageBOffset);
}

void restore_block_window(int x, int y, uint16_t pageColumn) {
    // Example x = -6: firstByte is -2, so passes c = 0 and 1 are skipped and c = 2..8 copy byte
    // columns 0..6 of the page.
    const int firstByte = floor_div4(x);
    begin_latch_copy();
    for (int r = 0; r < kRestoreRows; ++r) {
        const int row = y + r;
        // Unlike restore_block, rows are neither masked to 8 bits nor wrapped; rows outside 0..199
        // are skipped.
        if (row < 0 || row > kLastRow) continue;
        for (int c = 0; c < kRestoreColumns; ++c) {
            const int byteColumn = firstByte + c;
            if (byteColumn < 0 || byteColumn >= kPageBytes) continue;
            const int rowStart = row * kPlanarRowBytes;
            host::vga::planar_read(
                static_cast<uint16_t>(rowStart + kBackgroundPixel / 4 + byteColumn));
            // pageColumn / 4 gives byte column 0 for page A and 80 for page B; the source is the
            // background store's byte column 160 on the same row.
            host::vga::planar_write(static_cast<uint16_t>(rowStart + pageColumn / 4 + byteColumn),
                                    0);
        }
    }
    end_latch_copy();
}

void copy_block(uint16_t destinationX, uint16_t y, uint16_t sourceX) {
    // The block starts two rows above y and three pixels left of each x; the row wraps within
    // 0..255 like the other routines.
    const uint16_t top = static_cast<uint16_t>(((y - 2) & 0xFF) * kPlanarRowBytes);
    const uint16_t source = static_cast<uint16_t>(top + static_cast<uint16_t>(sourceX - 3) / 4);
    const uint16_t destination =
        static_cast<uint16_t>(top + static_cast<uint16_t>(destinationX - 3) / 4);
    begin_latch_copy();
    latch_copy_rows(destination, source, kRestoreColumns, kCopyBlockRows);
    end_latch_copy();
}

void copy_page(uint16_t destination, uint16_t source) {
    begin_latch_copy();
    // 80 bytes is one 320-pixel strip; rows stay 320 bytes apart, so only that strip moves.
    latch_copy_rows(destination, source, kPageBytes, kPageRows);
    end_latch_copy();
}

uint16_t load_planar_picture(const char* name, uint8_t* palette) {
    uint16_t handle = 0;
    const uint16_t openError = host::dos::open(name, host::dos::Access::read, handle);
    // Returns before anything is read, so the palette and screen stay untouched.
    if (openError != host::dos::kOk) return openError;
    uint16_t done = 0;
    const uint16_t paletteError = host::dos::read(handle, palette, formats::kPaletteBytes, done);
    if (paletteError != host::dos::kOk) {
        host::dos::close(handle);
        return paletteError;
    }
    uint8_t row[kPageBytes];
    // Each plane carries 200 rows of 80 bytes, written to byte columns 0..79 of rows 0..199.
    for (const int plane : formats::kPlaneFileOrder) {
        host::vga::write_sequencer(kSeqMapMask, plane_bit(plane));
        for (int r = 0; r < kPageRows; ++r) {
            // A short read leaves the rest of the plane as it was.
            host::dos::read(handle, row, kPageBytes, done);
            // The second bound keeps a reported count above 80 from running past row.
            for (uint16_t i = 0; i < done && i < kPageBytes; ++i)
                host::vga::planar_write(static_cast<uint16_t>(r * kPlanarRowBytes + i), row[i]);
        }
    }
    host::dos::close(handle);
    return host::dos::kOk;
}

uint16_t save_planar_picture(const char* name, const uint8_t* palette) {
    uint16_t handle = 0;
    const uint16_t createError = host::dos::create(name, handle);
    if (createError != host::dos::kOk) return createError;
    uint16_t done = 0;
    const uint16_t paletteError = host::dos::write(handle, palette, formats::kPaletteBytes, done);
    if (paletteError != host::dos::kOk) {
        host::dos::close(handle);
        return paletteError;
    }
    // Reads the chain-4 layout, where byte i of plane p sits at kPicturePlanes * i + p. It writes
    // one byte per call.
    const uint8_t* screen = host::vga::linear_memory();
    for (const int plane : formats::kPlaneFileOrder)
        for (size_t i = 0; i < formats::kPicturePlaneBytes; ++i)
            host::dos::write(handle, screen + formats::kPicturePlanes * i + size_t(plane), 1, done);
    host::dos::close(handle);
    // The result reflects only the create and the palette write; later write results are not
    // checked.
    return host::dos::kOk;
}

}  // namespace planar
