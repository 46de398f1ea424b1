// Game controllers through SDL's game controller API, delivered to the machine as the keys
// GamepadKeys makes of them. Controllers may come and go while the program runs.
#pragma once

#include <SDL.h>

#include <map>

#include "../gamepad_keys.h"

namespace host {

class Machine;

class SdlGamepads {
   public:
    SdlGamepads() = default;
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;
    // Closes the controllers still open.
    ~SdlGamepads();
    // Takes a controller event (plugged in, unplugged, button, axis) and delivers the keys it
    // means to `machine`; false for any other event, which it leaves alone.
    bool handle(const SDL_Event& event, Machine& machine);

   private:
    void deliver(const std::vector<PadKey>& keys, Machine& machine);

    std::map<SDL_JoystickID, SDL_GameController*> open_;  // by instance id
    GamepadKeys keys_;
};

}  // namespace host
