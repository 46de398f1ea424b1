// The keyboard: the scan codes it sends (with the PC's typematic repeat), the interrupt-9
// path of a program's own handler, and the BIOS handler that turns the codes into the key
// buffer's characters. Programs use the host::keyboard port functions (and the DOS console
// services in dos.h); the host uses class Keyboard.
#pragma once

#include <cstdint>
#include <deque>

namespace host {

namespace keyboard {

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

}  // namespace keyboard

// The keyboard device and the BIOS keyboard handler's state.
class Keyboard {
   public:
    // A key went down or up on the host at `now_us`: queues its set-1 code (with the E0h
    // prefix for a grey key) and starts or stops its typematic repeat.
    void host_key(uint8_t scan, bool extended, bool down, int64_t now_us);
    // The Pause key went down on the host: queues its whole sequence (kPauseSequence). It has
    // no typematic repeat and, being the key pressed last, ends the repeat of a held key.
    void host_pause();
    // Queues the typematic repeats of the held key that are due by `now_us` (first after
    // 0.5 s, then about 10.9 a second), as the keyboard itself sends them.
    void repeat_until(int64_t now_us);
    // Sends every queued byte through port 60h: to the program's interrupt-9 handler when one
    // is installed, else to the BIOS handler. True when a key reached the BIOS key buffer.
    bool deliver();
    // The BIOS key buffer: takes its oldest code (a character, or 00h then a scan code for an
    // extended key); empty() tells whether one waits.
    bool key_waiting() const { return !buffer_.empty(); }
    uint8_t take_key();
    void flush_keys() { buffer_.clear(); }

    keyboard::InterruptHandler int9 = nullptr;  // the program's handler; nullptr: the BIOS's
    uint8_t port60 = 0;                         // byte sent last
    uint8_t port61 = 0;                         // control port as last written

   private:
    // The BIOS interrupt-9 handler for one byte: shift states, and characters into the buffer.
    // True when it put a key into the buffer.
    bool bios_translate(uint8_t byte);

    std::deque<uint8_t> raw_;     // bytes waiting to be sent by the keyboard
    std::deque<uint8_t> buffer_;  // BIOS key buffer (00h, scan for extended keys)
    bool leftShift_ = false, rightShift_ = false, ctrl_ = false, alt_ = false, capsLock_ = false;
    bool e0Pending_ = false;    // the BIOS handler saw an E0h prefix
    int e1Skip_ = 0;            // bytes of a Pause sequence the BIOS handler still passes over
    int repeatScan_ = -1;       // key that repeats (scan | 0x100 when E0-prefixed)
    int64_t nextRepeatUs_ = 0;  // when it next repeats
};

}  // namespace host
