/*
 * Plays the sound card's 8-bit unsigned mono samples on the default output device through SDL's
 * queue API. The constructor requests 22050 Hz mono U8, accepts any format the device substitutes
 * and records it in spec_, then unpauses at once. queue converts each batch with a fresh
 * SDL_AudioStream from its own rate to spec_ and appends the result to what is still playing.
 */
#include "sdl_audio.h"

#include <vector>

namespace host {

namespace {
constexpr int kPreferredRate = 22050;      // the card's usual rate: little to convert
constexpr Uint16 kPreferredFrames = 1024;  // short enough to start promptly
}  // namespace

SdlAudio::SdlAudio() {
    SDL_AudioSpec want{};
    want.freq = kPreferredRate;
    want.format = AUDIO_U8;
    want.channels = 1;
    want.samples = kPreferredFrames;
    want.callback = nullptr;  // samples are queued, not pulled
    // device_ stays 0 when no device opens; every method checks for that.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SdlAudio::queue(const uint8_t* samples, uint32_t count, uint32_t rate) {
    if (device_ == 0 || count == 0 || rate == 0) return;
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_U8, 1, static_cast<int>(rate), spec_.format,
                                                 spec_.channels, spec_.freq);
    if (!stream) return;
    // Flushing pushes out the tail the converter would otherwise hold back for the next batch,
    // which this one-shot stream never receives.
    if (SDL_AudioStreamPut(stream, samples, static_cast<int>(count)) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        std::vector<uint8_t> converted(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
        const int got =
            SDL_AudioStreamGet(stream, converted.data(), static_cast<int>(converted.size()));
        if (got > 0) SDL_QueueAudio(device_, converted.data(), static_cast<Uint32>(got));
    }
    SDL_FreeAudioStream(stream);
}

}  // namespace host
