#include "keyboard.h"

#include "machine.h"

namespace host::keyboard {

InterruptHandler get_int9_vector() {
    return machine().keyboard.int9;
}

void set_int9_vector(InterruptHandler handler) {
    machine().keyboard.int9 = handler;
}

uint8_t read_data_port() {
    return machine().keyboard.port60;
}

uint8_t read_control_port() {
    return machine().keyboard.port61;
}

void write_control_port(uint8_t value) {
    machine().keyboard.port61 = value;
}

void end_of_interrupt() {}

}  // namespace host::keyboard
