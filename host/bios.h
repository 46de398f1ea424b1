// The BIOS services and data area the programs read (interrupt 10h, segment 40h).
#pragma once

#include <cstdint>

#include "vga.h"

namespace host::bios {

// Interrupt 10h function 00h (mode numbers in vga.h). Mode 13h: chained 320 x 200 x 256, video
// memory cleared, the standard VGA default palette loaded, start address 0. Modes 2 and 3: 80 x 25
// text, screen cleared, cursor at the top left. Other modes are ignored.
void set_video_mode(uint8_t mode);
// Current BIOS video mode (03h at power-on).
uint8_t video_mode();

// Interrupt 10h 1010h: sets one DAC register at once, no retrace wait.
void set_dac_register(uint8_t index, uint8_t red, uint8_t green, uint8_t blue);
// Interrupt 10h 1015h: reads one DAC register.
void read_dac_register(uint8_t index, uint8_t& red, uint8_t& green, uint8_t& blue);
// Interrupt 10h 1017h: reads `count` registers from `first` into out (3 bytes each).
void read_dac_block(uint8_t first, int count, uint8_t* out);

// Byte at 0040:0087h, the EGA/VGA control byte; bit 0 set means no active VGA.
uint8_t ega_control_byte();
// Word at 0040:0010h, the equipment word; bit 1 set means a maths coprocessor.
uint16_t equipment_word();

// The FLAGS test of a 386: true when bits 12..14 of FLAGS can be set in real mode.
bool cpu_is_386_or_better();

// The 16-bit real-mode address (segment, offset) the host gives a program's data area.
void data_area_address(uint16_t& segment, uint16_t& offset);

}  // namespace host::bios
