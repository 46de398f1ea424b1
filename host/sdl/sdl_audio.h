// The host's audio device, fed with the sound card's 8-bit unsigned mono samples.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace host {

class SdlAudio {
   public:
    // Opens the default output device in whatever format it offers; the audio subsystem
    // must be initialised. Leaves the object unavailable when no device opens.
    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // True when a device is open.
    bool available() const { return device_ != 0; }
    // Converts `count` samples at `rate` Hz to the device's format and queues them after
    // what is still playing; returns at once.
    void queue(const uint8_t* samples, uint32_t count, uint32_t rate);

   private:
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
};

}  // namespace host
