// The VGA card: video memory, the registers the programs program, the retrace, and the
// palette indices the display shows. Programs use the host::vga functions; the host uses
// class Vga.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace host {

// BIOS video modes (interrupt 10h function 00h) the card can be in.
constexpr uint8_t kTextMode40 = 0x00;      // 40 x 25 text (shown as the 80 x 25 screen here)
constexpr uint8_t kTextMode80Grey = 0x02;  // 80 x 25 text, grey
constexpr uint8_t kTextMode80 = 0x03;      // 80 x 25 text, colour: the power-on mode
constexpr uint8_t kGraphicsMode = 0x13;    // 320 x 200 x 256; every other mode shows text

namespace vga {

constexpr int kWidth = 320;         // displayed pixels per row in both 256-colour modes
constexpr int kHeight = 200;        // displayed rows
constexpr int kPlaneSize = 65536;   // bytes per plane in the unchained layout
constexpr int kLinearSize = 64000;  // bytes of the mode-13h frame buffer

// Register indices (write_sequencer, write_graphics, write_crtc).
constexpr uint8_t kSeqMapMask = 0x02;     // sequencer: the planes a write reaches
constexpr uint8_t kSeqMemoryMode = 0x04;  // sequencer: bit 3 chain-4
constexpr uint8_t kGcReadMap = 0x04;      // graphics: the plane a read returns
constexpr uint8_t kGcBitMask = 0x08;      // graphics: value bits a write takes (rest: latches)
constexpr uint8_t kCrtcStartHigh = 0x0C;  // CRTC: start address, high byte
constexpr uint8_t kCrtcStartLow = 0x0D;   // CRTC: start address, low byte
constexpr uint8_t kCrtcOffset = 0x13;     // CRTC: row pitch in words

// Pointer to the 64000-byte frame buffer of mode 13h (segment A000h, chained). Valid while
// the card is in mode 13h; pixel (x, y) is byte y * 320 + x. Callers keep within 64000 bytes.
uint8_t* linear_memory();

// Sequencer register write (index 0..4): 02h is the map mask, 04h bit 3 chain-4.
void write_sequencer(uint8_t index, uint8_t value);
// Graphics controller register write: 04h read map select, 08h bit mask.
void write_graphics(uint8_t index, uint8_t value);
// CRTC register write and read (index 0..18h): 0Ch/0Dh start address, 13h offset.
void write_crtc(uint8_t index, uint8_t value);
uint8_t read_crtc(uint8_t index);
// Miscellaneous output register (port 3C2h); stored, no visible effect here.
void write_misc_output(uint8_t value);

// Unchained (planar) memory access at byte address `address` of segment A000h.
// A write stores `value` into each plane enabled by the map mask, or the four latches
// instead while the bit mask is 00h (bits of the mask select value bits, the rest come
// from the latches). A read loads all four latches and returns the read-map plane's byte.
void planar_write(uint16_t address, uint8_t value);
uint8_t planar_read(uint16_t address);
// Direct look at one plane byte without touching the latches (tests and the display).
uint8_t plane_byte(int plane, uint16_t address);

// True while the card is in the unchained layout (chain-4 off).
bool unchained();

// Input status register 1, bit 3: true while a vertical retrace is in progress.
bool in_retrace();
// Sleeps until the current vertical retrace, if any, has ended.
void wait_while_retrace();
// Sleeps until a vertical retrace is in progress; returns at once when one already is.
void wait_until_retrace();

// The start address the display latched at the last retrace (CRTC 0Ch/0Dh are taken there).
uint16_t displayed_start_address();

}  // namespace vga

// The card's memory and registers.
class Vga {
   public:
    // Sequencer memory mode bit: chained (mode 13h) memory.
    static constexpr uint8_t kChain4Bit = 0x08;

    // The card at power-on: text mode, planes and chain-4 per the text layout, all planes
    // enabled for writes, bit mask FFh, row pitch 28h words.
    Vga();

    bool chain4() const { return (sequencer[vga::kSeqMemoryMode] & kChain4Bit) != 0; }
    // The 320 x 200 palette indices the display shows, row by row, before the DAC's pel
    // mask: chained memory, or the planes read from the start address taken at the last
    // retrace with CRTC 13h's row pitch.
    std::vector<uint8_t> displayed_indices() const;
    // The display takes the CRTC start address at the retrace of every tick.
    void latch_start_address();

    std::array<uint8_t, 65536> linear{};                           // chained mode-13h memory
    std::array<std::array<uint8_t, vga::kPlaneSize>, 4> planes{};  // unchained memory
    std::array<uint8_t, 4> latches{};
    std::array<uint8_t, 8> sequencer{};
    std::array<uint8_t, 9> graphics{};
    std::array<uint8_t, 0x19> crtc{};
    uint8_t misc = 0x63;
    uint8_t mode = kTextMode80;
    uint16_t displayedStart = 0;
};

}  // namespace host
