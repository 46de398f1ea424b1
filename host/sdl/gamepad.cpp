/*
 * Turns SDL game-controller events into PC keys for the machine. SdlGamepads keeps one open handle
 * per joystick instance id: an added event opens by device index, and a removal first delivers the
 * keys GamepadKeys gives for that instance, then closes the handle. D-pad, A, B, Start and the
 * left stick's two axes go through GamepadKeys, which returns PadKey lists; deliver passes each
 * one to Machine::host_key in order. handle claims every controller event, including those that
 * make no key, so the caller does no more with them.
 */
#include "gamepad.h"

#include "../machine.h"

namespace host {

namespace {

// The controls that press keys; false for the others.
bool pad_control(Uint8 button, PadControl& control) {
    // Only these seven buttons press keys. Any other button returns false and leaves `control`
    // untouched.
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            control = PadControl::up;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            control = PadControl::down;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            control = PadControl::left;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            control = PadControl::right;
            return true;
        case SDL_CONTROLLER_BUTTON_A:
            control = PadControl::a;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            control = PadControl::b;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            control = PadControl::start;
            return true;
        default:
            return false;
    }
}

}  // namespace

SdlGamepads::~SdlGamepads() {
    // Removed controllers were already erased from open_, so each handle is closed exactly once.
    for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
}

void SdlGamepads::deliver(const std::vector<PadKey>& keys, Machine& machine) {
    for (const PadKey& k : keys) machine.host_key(k.scan, k.extended, k.down);
}

bool SdlGamepads::handle(const SDL_Event& event, Machine& machine) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // `which` is a device index here; the other events name the instance.
            SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
            // A controller that fails to open is still reported as handled; it simply yields no
            // keys.
            if (!controller) return true;
            const SDL_JoystickID id =
                SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            // Keeping one handle per instance means the single close on removal, or in the
            // destructor, releases it.
            if (open_.count(id))
                SDL_GameControllerClose(controller);  // already open: SDL counts the opens
            else
                open_[id] = controller;
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            // A removal for an instance that is not in open_, such as one whose open failed, is
            // ignored.
            const auto it = open_.find(event.cdevice.which);
            if (it == open_.end()) return true;
            // The keys for the vanished instance reach the machine before its handle is closed and
            // forgotten.
            deliver(keys_.removed(it->first), machine);
            SDL_GameControllerClose(it->second);
            open_.erase(it);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            PadControl control{};
            if (pad_control(event.cbutton.button, control))
                deliver(keys_.control(event.cbutton.which, control,
                                      event.type == SDL_CONTROLLERBUTTONDOWN),
                        machine);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            // Only the left stick makes keys. SDL's signed axis value (-32768..32767) is passed on
            // unchanged, and other axes are claimed without effect.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                deliver(keys_.axis(event.caxis.which, PadAxis::leftX, event.caxis.value), machine);
            else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                deliver(keys_.axis(event.caxis.which, PadAxis::leftY, event.caxis.value), machine);
            return true;
        default:
            return false;
    }
}

}  // namespace host
