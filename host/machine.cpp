/*
 * Runs the emulated PC's devices against one clock. sync() advances the clock, lets the backend
 * deliver host input, repeats and delivers keys, and on each new display tick latches the VGA
 * start address and presents when due. The host_* handlers pass backend input to the devices and
 * wake the clock through note_input(). render() builds the shown picture from the text screen or
 * from graphics coloured through the DAC.
 */
#include "machine.h"

#include "current_record.h"

namespace host {

Machine& machine() {
    return CurrentRecord<Machine>::get("machine");
}

Machine::Machine(const RunOptions& options, std::unique_ptr<Backend> backend)
    : clock(*this, options.maxVirtualMs),
      text(options.echoText),
      options_(options),
      backend_(std::move(backend)) {
    mouse.installed = options.mousePresent;
}

void Machine::sync(int64_t waitingUntil) {
    clock.advance(waitingUntil);
    backend_->pump(*this);
    keyboard.repeat_until(clock.now_us());
    if (keyboard.deliver()) clock.note_input();
    if (clock.tick_began()) {
        vga.latch_start_address();
        // A present that would hold the program up further waits for a tick that has caught
        // up; it then shows the newest picture.
        if (clock.present_due()) {
            backend_->present(*this);
            clock.presented();
        }
    }
}

void Machine::host_pointer_moved(double x, double y) {
    mouse.host_pointer_moved(x, y);
    clock.note_input();
}

void Machine::host_button(int button, bool down) {
    // Only a press or release that changes the button mask counts as input, so a second down for a
    // button already held wakes nothing.
    if (mouse.host_button(button, down)) clock.note_input();
}

void Machine::host_key(uint8_t scan, bool extended, bool down) {
    keyboard.host_key(scan, extended, down, clock.now_us());
    clock.note_input();
}

void Machine::host_pause() {
    keyboard.host_pause();
    clock.note_input();
}

Picture Machine::render(bool withPointer) {
    if (vga.mode != kGraphicsMode) return text.render(tick_of(clock.now_us()));
    Picture picture = dac.colour(vga.displayed_indices(), vga::kWidth, vga::kHeight);
    if (withPointer) mouse.draw_pointer(picture);
    return picture;
}

}  // namespace host
