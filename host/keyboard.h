// The keyboard: the DOS console services and the raw scan-code port for an own handler.
#pragma once

#include <cstdint>

namespace host::keyboard {

// An interrupt-9 handler: called by the host for every byte the keyboard sends while it
// is installed, in the program's own flow (at its next host call), never concurrently.
using InterruptHandler = void (*)();

// DOS 35h for interrupt 9: the handler installed now (nullptr stands for the BIOS one).
InterruptHandler get_int9_vector();
// DOS 25h for interrupt 9: nullptr puts the BIOS handler back. While a program handler is
// installed no key reaches the BIOS key buffer.
void set_int9_vector(InterruptHandler handler);

// Port 60h: the byte the keyboard sent last (set-1 make/break code or E0h/E1h prefix).
uint8_t read_data_port();
// Port 61h read and write (the acknowledge pulse on bit 7); stored, no other effect.
uint8_t read_control_port();
void write_control_port(uint8_t value);
// Port 20h write of 20h: end of interrupt to the interrupt controller.
void end_of_interrupt();

}  // namespace host::keyboard
